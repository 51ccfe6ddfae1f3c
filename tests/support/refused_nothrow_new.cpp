#include "support/refused_nothrow_new.h"

#include <cstddef>
#include <new>

namespace mv::test {

int nothrowNewsToRefusal = 0;
int nothrowNews = 0;

}  // namespace mv::test

namespace {

// Counts the allocation and refuses it when its turn has come; otherwise `allocate` makes it,
// so that new[] takes its block from the form that delete[] gives it back to.
template <typename Allocate>
void* CountedNothrowNew(Allocate allocate) noexcept {
    using mv::test::nothrowNewsToRefusal;
    ++mv::test::nothrowNews;
    if (nothrowNewsToRefusal > 0 && --nothrowNewsToRefusal == 0) return nullptr;
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedNothrowNew([size] { return ::operator new(size); });
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedNothrowNew([size] { return ::operator new[](size); });
}
