#include "service_options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "net/edition_traits.h"
#include "net/history_log.h"
#include "platform/text/text.h"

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

OptionTable ServiceOptionTable(ServiceOptions& options, std::string_view map) {
    return {
        Valued(
            "--server", "HOST:PORT", "the service's server",
            [&options](std::string_view value) { SetServiceServer("--server", value, options); }),
        Valued("--map", map, "the map the exchange is about",
               [&options](std::string_view value) { options.map = value; }),
        Valued("--login", "L", "the user's login (the password comes from $MARAVEL_PASSWORD)",
               [&options](std::string_view value) {
                   options.login = platform::Utf8ToUtf16(value);
                   options.loginGiven = true;
               }),
        Valued("--timeout", "S", "the seconds a connection may take (default 60)",
               [&options](std::string_view value) {
                   options.timeoutSeconds = ParseNumber<u32>(value, "--timeout", 0, 3600);
               }),
        Valued("--attempts", "N", "the connect attempts (default 3)",
               [&options](std::string_view value) {
                   options.attempts = ParseNumber<i32>(value, "--attempts", -1000, 1000);
               }),
        Valued("--wait", "S", "the seconds between connect attempts (default 1)",
               [&options](std::string_view value) {
                   options.waitSeconds = ParseNumber<u32>(value, "--wait", 0, 3600);
               }),
        Valued("--hold", "0|1", "whether the connection is held after the exchange (default 1)",
               [&options](std::string_view value) {
                   options.hold = ParseNumber<u32>(value, "--hold", 0, 1) != 0;
               }),
        Switch("--no-log", "writes nothing to History.txt", [&options] { options.log = false; }),
    };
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
