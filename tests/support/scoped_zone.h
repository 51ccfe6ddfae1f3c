#pragma once

#include <ctime>
#include <optional>

#include "support/scoped_env.h"

namespace mv::test {

// Makes `zone` ($TZ) the system's time zone for the life of the object.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) : zone_(std::in_place, "TZ", zone) { tzset(); }
    ~ScopedZone() {
        zone_.reset();
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<ScopedEnv> zone_;
};

}  // namespace mv::test
