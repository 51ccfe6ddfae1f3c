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

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (mv::test::RefuseThisNothrowNew()) return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// An array is taken by the array form, so that delete[] gives it back to where it came from.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (mv::test::RefuseThisNothrowNew()) return nullptr;
    try {
        return ::operator new[](size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
