#pragma once

#include "bench_context.h"
#include "lists/list_file.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "sample_map.h"
#include "search/content_enumerator.h"
#include "search/search_host.h"
#include "search/t9_key_map.h"
#include "ui/lang/lang_manager.h"

namespace mv::bench {

// The sample map with its lists and the shipped packs, enumerated under the Western code page.
struct SampleContent {
    SampleContent() {
        context.SetScreenSize(240, 320);
        context.OpenDocument(platform::Utf8ToUtf16(SampleMapPath().string()));
        ReadListsBeside(context.catalog, SampleMapPath());
        ConnectT9KeyMap();
        LangManager::Instance().ScanLangPacks();
        SearchHost::Instance().SetContext(&context);
        SearchHost::Instance().SetCodePage(1252);
        ContentEnumerator::Refresh();
    }
    platform::PowerNotifications power;
    BenchContext context{power};
};

inline SampleContent& Sample() {
    static SampleContent sample;
    return sample;
}

}  // namespace mv::bench
