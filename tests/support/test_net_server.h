#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_contents.h"
#include "support/wait_until_done.h"

extern char** environ;

namespace mv::test {

// tools/netserver on 127.0.0.1 for one test, with `login` ("user" unless said; the older
// edition's update check sends an empty one) and password "secret"; stopped when the object
// goes. `MARAVEL_NETSERVER` names the script.
class TestNetServer {
public:
    TestNetServer(const std::filesystem::path& folder, std::vector<std::string> options,
                  const std::string& login = "user")
        : folder_(folder) {
        WriteFile(folder / "password", "secret\n");
        std::vector<std::string> words{"python3",         MARAVEL_NETSERVER,
                                       "--port-file",     (folder / "port").string(),
                                       "--login",         login,
                                       "--password-file", (folder / "password").string(),
                                       "--record",        (folder / "record").string()};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&process_, "python3", nullptr, nullptr, argv.data(), environ) != 0)
            process_ = 0;
        if (process_ != 0) WaitUntilDone([&] { return std::filesystem::exists(folder / "port"); });
        port_ = std::atoi(ReadFile(folder / "port").c_str());
    }
    ~TestNetServer() {
        if (process_ == 0) return;
        kill(process_, SIGTERM);
        int status = 0;
        waitpid(process_, &status, 0);
    }
    TestNetServer(const TestNetServer&) = delete;
    TestNetServer& operator=(const TestNetServer&) = delete;

    int port() const { return port_; }
    // The recorded events that begin with `kind`, whole lines.
    std::vector<std::string> Events(const std::string& kind) const {
        std::vector<std::string> events;
        std::ifstream in(folder_ / "record");
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(kind + "\t")) events.push_back(line);
        return events;
    }

private:
    std::filesystem::path folder_;
    pid_t process_ = 0;
    int port_ = 0;
};

}  // namespace mv::test
