#include "support/refused_nothrow_new.h"

#include <cstddef>
#include <new>

namespace mv::test {

int nothrowNewsToRefusal = 0;
int nothrowNews = 0;

namespace {

// Counts a nothrow new and says whether it is the one to refuse.
bool RefuseThisNothrowNew() {
    ++nothrowNews;
    return nothrowNewsToRefusal > 0 && --nothrowNewsToRefusal == 0;
}

}  // namespace
}  // namespace mv::test

// The link binds every call of the nothrow new (and new[]) to these (--wrap), and their
// __real_ names to the operator they stand for: the runtime's, whichever it is. Replacing the
// operator itself clashes with a sanitizer runtime that defines every form of it in one object.
extern "C" {
void* __real__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept;
void* __real__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept;

void* __wrap__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept {
    if (mv::test::RefuseThisNothrowNew()) return nullptr;
    return __real__ZnwmRKSt9nothrow_t(size, tag);
}

// An array is taken by the array form, so that delete[] gives it back to where it came from.
void* __wrap__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept {
    if (mv::test::RefuseThisNothrowNew()) return nullptr;
    return __real__ZnamRKSt9nothrow_t(size, tag);
}
}
