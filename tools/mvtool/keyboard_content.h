#pragma once

#include <memory>
#include <string>

#include "search/content_index.h"

namespace mv::tool {

// A map opened and its content enumerated as mvtool search does, for a keyboard's list; its
// index lives as long as the object.
class KeyboardContent {
public:
    KeyboardContent();
    ~KeyboardContent();
    KeyboardContent(const KeyboardContent&) = delete;
    KeyboardContent& operator=(const KeyboardContent&) = delete;

    // Opens the archive and refreshes the enumerator: the index, or null when the map cannot be
    // opened.
    ContentIndex* Open(const std::string& archive);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace mv::tool
