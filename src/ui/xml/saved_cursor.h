#pragma once

#include <new>

#include "ui/xml/status_codes.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {

// Runs `read` with the document's cursor saved before and restored after, so that a reader of
// the packs leaves the cursor where it found it however it ends. A refusal of memory inside
// ends `read` with kStatusOutOfMemory rather than leaving as an exception. The result is the
// code of `read`, or the restore's when `read` succeeded.
template <typename Read>
StatusCode ReadWithSavedCursor(TinyXMLDocument& document, Read&& read) {
    if (const StatusCode code = document.PushCursor(); code != kStatusOk) return code;
    StatusCode code = kStatusOk;
    try {
        code = read();
    } catch (const std::bad_alloc&) {
        code = kStatusOutOfMemory;
    }
    const StatusCode restored = document.PopCursor();
    return code != kStatusOk ? code : restored;
}

}  // namespace mv
