#pragma once

// The program's nothrow new (and new[]), bound to the test's own (refused_nothrow_new.cpp) in the
// test programs that maravel_refuses_nothrow_new names, so that a test can have the next
// allocations refused.
namespace mv::test {

// While positive, counts the nothrow allocations down; the one that reaches 0 is refused.
extern int nothrowNewsToRefusal;
// Every nothrow allocation, refused or not.
extern int nothrowNews;

}  // namespace mv::test
