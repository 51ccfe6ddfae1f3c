#include "keyboard_content.h"

#include "lists/list_file.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "search/content_enumerator.h"
#include "search/search_host.h"
#include "search/t9_key_map.h"
#include "tool_context.h"

namespace mv::tool {

struct KeyboardContent::Parts {
    platform::PowerNotifications power;
    ToolContext context{power};
};

KeyboardContent::KeyboardContent() : parts_(std::make_unique<Parts>()) {}

KeyboardContent::~KeyboardContent() {
    SearchHost::Instance().SetContext(nullptr);
}

ContentIndex* KeyboardContent::Open(const std::string& archive) {
    ToolContext& context = parts_->context;
    context.SetScreenSize(240, 320);
    if (context.OpenDocument(platform::Utf8ToUtf16(archive)) != 0 || !context.catalog.HasDocument())
        return nullptr;
    ReadListsBeside(context.catalog, archive);
    SearchHost::Instance().SetContext(&context);
    ContentEnumerator::Refresh();
    return &ContentEnumerator::Instance().GetContentIndex();
}

}  // namespace mv::tool
