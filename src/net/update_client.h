#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/update_check.h"
#include "platform/int_types.h"

namespace mv {

// What became of one item an update exchange received, as it happened.
struct UpdateItemEvent {
    enum class Kind { kSaved, kRefused, kNotification };
    Kind kind = Kind::kSaved;
    std::u16string text;  // the file's name, or the notification's text
    u64 size = 0;         // bytes saved
};
using UpdateItemObserver = std::function<void(const UpdateItemEvent& event)>;

// One exchange with the update server ("ZN01"): logs in, saves the files it hands out beside the
// program (each whole or not at all, stamped with the server's time) and appends its
// notifications to `notes`. The result's high half says how it ended, its low bits which files
// of the open map came (update_check.h). A second check while one runs returns 0 at once.
u32 RunUpdateExchange(const UpdateCheckRequest& request, std::vector<std::u16string>& notes,
                      const UpdateItemObserver& observer = {});

}  // namespace mv
