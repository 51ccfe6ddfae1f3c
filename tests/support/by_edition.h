#pragma once

#include "edition_value.h"

namespace mv::test {

// The test program's edition: the tests that run on both builds of a library take their rows'
// expectations for it.
inline constexpr bool kOlderEdition = kEdition == Edition::Classic;

// A value for each edition; each build takes its own.
template <typename T>
struct ByEdition {
    T current;
    T older;
    const T& Get() const { return kOlderEdition ? older : current; }
};

}  // namespace mv::test
