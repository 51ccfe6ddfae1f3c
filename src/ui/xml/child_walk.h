#pragma once

#include <string_view>

#include "ui/xml/status_codes.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {

// Walks the children named `name` of the cursor: enters each in turn, runs `visit` (which gives a
// status code) with the cursor on it, and goes back to the parent. Ends at the first code that
// is not kStatusOk, from the walk or from `visit`, and gives it, the cursor left where that
// happened.
template <typename Visit>
StatusCode ForEachChild(TinyXMLDocument& document, std::u16string_view name, Visit&& visit) {
    i32 count = 0;
    StatusCode code = document.CountChildren(name, &count);
    for (i32 i = 0; code == kStatusOk && i < count; ++i) {
        code = document.EnterPath(name, i);
        if (code == kStatusOk) code = visit();
        if (code == kStatusOk) code = document.CursorToParent();
    }
    return code;
}

}  // namespace mv
