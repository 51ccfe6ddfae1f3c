#include "support/refused_nothrow_new.h"

#include <cstddef>
#include <new>

namespace mv::test {

int nothrowNewsToRefusal = 0;
int nothrowNews = 0;

}  // namespace mv::test

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    using mv::test::nothrowNewsToRefusal;
    ++mv::test::nothrowNews;
    if (nothrowNewsToRefusal > 0 && --nothrowNewsToRefusal == 0) return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return ::operator new(size, nothrow);
}
