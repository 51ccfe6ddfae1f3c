#pragma once

#include "core/map/context/ctx_chart.h"
#include "lists/list_file.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "search/content_enumerator.h"
#include "search/search_host.h"
#include "search/t9_key_map.h"
#include "support/routing_context.h"
#include "ui/lang/lang_manager.h"

namespace mv::test {

// The sample map opened as the program opens it, with its lists and the shipped packs, and its
// content enumerated under the Western code page.
class SampleSearch {
public:
    SampleSearch() {
        context.SetScreenSize(240, 320);
        const auto path = platform::ProgramRelativePath("liechtenstein.qmf");
        opened = context.OpenDocument(platform::Utf8ToUtf16(path.string())) == 0;
        ReadListsBeside(context.catalog, path);
        LangManager::Instance().Unload();
        GetT9KeyMap().Clear();
        ConnectT9KeyMap();
        LangManager::Instance().ScanLangPacks();
        SearchHost& host = SearchHost::Instance();
        host.SetContext(&context);
        host.SetCodePage(1252);
        ContentEnumerator::Refresh();
    }
    ~SampleSearch() {
        SearchHost& host = SearchHost::Instance();
        host.SetContext(nullptr);
        host.SetCodePage(0);
        ContentEnumerator::Instance().Clear();
        ShutdownSearchUi();
        LangManager::Instance().SetKeyMapBuilder(nullptr);
    }

    platform::PowerNotifications power;
    RoutingContext context{power};
    bool opened = false;
};

}  // namespace mv::test
