// mvtool update: one background update check against a server, printing what it saved, refused
// and was told, then the result.
#include <cstdio>
#include <vector>

#include "commands.h"
#include "net/edition_traits.h"
#include "net/update_check.h"
#include "net/update_client.h"
#include "platform/text/text.h"
#include "service_options.h"

namespace mv::tool {

int RunUpdate(Arguments& args) {
    ServiceOptions options;
    ReadOptions(args, ServiceOptionTable(options, "PATH"), ThrowUnexpected);
    FinishServiceOptions(options, "update");
    const UpdateCheckRequest request{.mapPath = platform::Utf8ToUtf16(options.map),
                                     .server = options.server,
                                     .port = static_cast<u16>(options.port),
                                     .login = options.login,
                                     .password = options.password,
                                     .log = options.log,
                                     .connectTimeoutSeconds = options.timeoutSeconds,
                                     .attempts = options.attempts,
                                     .attemptWaitSeconds = options.waitSeconds,
                                     .interactive = false,
                                     .holdConnection = options.hold};
    std::vector<std::u16string> notes;
    const u32 result = RunUpdateExchange(request, notes, [](const UpdateItemEvent& event) {
        switch (event.kind) {
            case UpdateItemEvent::Kind::kSaved:
                std::printf("saved %s %llu\n", platform::Utf16ToUtf8(event.text).c_str(),
                            static_cast<unsigned long long>(event.size));
                break;
            case UpdateItemEvent::Kind::kRefused:
                std::printf("refused %s\n", ServiceQuoted(event.text).c_str());
                break;
            case UpdateItemEvent::Kind::kNotification:
                std::printf("notification %s\n", ServiceQuoted(event.text).c_str());
                break;
        }
    });
    TellLostHistoryLines();
    if constexpr (NetEditionTraits::kOlder) {
        std::printf("result %d\n", OlderUpdateResult(result));
    } else {
        std::printf("result 0x%05X\n", result);
    }
    return (result >> 16) == 0 ? 0 : 1;
}

}  // namespace mv::tool
