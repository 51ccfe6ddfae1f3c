#include "service_options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "net/edition_traits.h"
#include "net/history_log.h"
#include "platform/text.h"

namespace mv::tool {

void SetServiceServer(std::string_view word, std::string_view value, ServiceOptions& options) {
    const std::string option(word);
    const std::size_t portAt = value.rfind(':');
    if (portAt == std::string_view::npos)
        throw UsageError{"bad " + option + " HOST:PORT: '" + std::string(value) + "'"};
    const std::string_view host = value.substr(0, portAt);
    if (host.empty()) throw UsageError{option + " takes HOST:PORT"};
    // The clients reach their servers over IPv4 alone: an IPv6 address, bracketed or not, names
    // no server they can reach.
    if (host.find_first_of("[]:") != std::string_view::npos) {
        throw UsageError{option + " takes a host name or an IPv4 address: '" + std::string(host) +
                         "'"};
    }
    options.server = platform::Utf8ToUtf16(host);
    options.port = ParseNumber<u32>(value.substr(portAt + 1), option + " PORT", 1, 65535);
}

bool TakeServiceOption(Arguments& args, std::string_view word, ServiceOptions& options) {
    if (word == "--server") {
        SetServiceServer(word, args.TakeValue(word), options);
    } else if (word == "--map") {
        options.map = args.TakeValue(word);
    } else if (word == "--login") {
        options.login = platform::Utf8ToUtf16(args.TakeValue(word));
        options.loginGiven = true;
    } else if (word == "--timeout") {
        options.timeoutSeconds = ParseNumber<u32>(args.TakeValue(word), word, 0, 3600);
    } else if (word == "--attempts") {
        options.attempts = ParseNumber<i32>(args.TakeValue(word), word, -1000, 1000);
    } else if (word == "--wait") {
        options.waitSeconds = ParseNumber<u32>(args.TakeValue(word), word, 0, 3600);
    } else if (word == "--hold") {
        options.hold = ParseNumber<u32>(args.TakeValue(word), word, 0, 1) != 0;
    } else if (word == "--no-log") {
        options.log = false;
    } else {
        return false;
    }
    return true;
}

void FinishServiceOptions(ServiceOptions& options, std::string_view command) {
    // The older edition's clients send an empty login as it is.
    const bool loginMissing =
        options.login.empty() && (!NetEditionTraits::kOlder || !options.loginGiven);
    if (options.server.empty() || options.map.empty() || loginMissing)
        throw UsageError{std::string(command) + " needs --server, --map and --login"};
    // Without it the server's refusal would be told only in the history; an empty one is sent.
    const char* password = std::getenv("MARAVEL_PASSWORD");
    if (password == nullptr)
        throw UsageError{std::string(command) + " needs the password in $MARAVEL_PASSWORD"};
    options.password = platform::Utf8ToUtf16(password);
}

std::string ServiceQuoted(std::u16string_view text) {
    std::string quoted = "\"";
    // Plain runs are converted whole, so that a surrogate pair stays one character.
    std::size_t plainFrom = 0;
    const auto takePlain = [&](std::size_t end) {
        quoted += platform::Utf16ToUtf8(text.substr(plainFrom, end - plainFrom));
        plainFrom = end + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\\' || unit == u'"') {
            takePlain(i);
            quoted += '\\';
            quoted += static_cast<char>(unit);
        } else if (unit == u'\r') {
            takePlain(i);
            quoted += "\\r";
        } else if (unit == u'\n') {
            takePlain(i);
            quoted += "\\n";
        } else if (unit == u'\t') {
            takePlain(i);
            quoted += "\\t";
        } else if (unit < 0x20 || unit == 0x7F) {
            takePlain(i);
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(unit));
            quoted += escaped;
        }
    }
    takePlain(text.size());
    return quoted + "\"";
}

void TellLostHistoryLines() {
    if (const std::optional<std::filesystem::path> lost = HistoryLog::TakeLostLines()) {
        std::fprintf(stderr, "%s: cannot write %s\n",
                     NetEditionTraits::kOlder ? "mvtool-classic" : "mvtool", lost->c_str());
    }
}

}  // namespace mv::tool
