#pragma once

#include <string>
#include <string_view>

#include "platform/int_types.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// The options the network commands share: where the service is, as whom, and how to connect.
// The password comes from $MARAVEL_PASSWORD, never from the command line.
struct ServiceOptions {
    std::u16string server;
    u32 port = 0;
    std::string map;
    std::u16string login;
    // --login came, even empty: the older edition sends an empty login as it is.
    bool loginGiven = false;
    std::u16string password;
    u32 timeoutSeconds = 60;
    i32 attempts = 3;
    u32 waitSeconds = 1;
    bool hold = true;
    bool log = true;
};

// Sets the server and port of `options` from the value "HOST:PORT" of the option `word`.
void SetServiceServer(std::string_view word, std::string_view value, ServiceOptions& options);
// The shared options, read into `options`; `map` is the placeholder of --map's value.
OptionTable ServiceOptionTable(ServiceOptions& options, std::string_view map);
// Throws the usage error of `command` when --server, --map or --login is missing; reads the
// password, and throws when $MARAVEL_PASSWORD is not set.
void FinishServiceOptions(ServiceOptions& options, std::string_view command);

// Says on stderr, "TOOL: cannot write PATH", that History.txt lost lines of the exchange: the
// exchange itself goes on without them.
void TellLostHistoryLines();

// A text as the network commands print it: double-quoted UTF-8, with '\', '"', CR, LF and tab
// escaped as in C and other controls as \xHH.
std::string ServiceQuoted(std::u16string_view text);

}  // namespace mv::tool
