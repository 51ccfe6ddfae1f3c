#include "platform/ports/bluetooth_radio.h"

#include <linux/rfkill.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace mv {
namespace {

// A made-up switches folder: one folder per switch with its type and blocks.
void AddSwitch(const std::filesystem::path& folder, const std::string& name,
               const std::string& type, int soft, int hard) {
    const std::filesystem::path entry = folder / name;
    std::filesystem::create_directories(entry);
    std::ofstream(entry / "type") << type << "\n";
    std::ofstream(entry / "soft") << soft << "\n";
    std::ofstream(entry / "hard") << hard << "\n";
}

TEST(RfkillRadio, TheModeIsOnWhenABluetoothSwitchIsNotBlocked) {
    test::TempDir dir;
    platform::RfkillRadio radio(dir.path().string(), (dir.path() / "control").string());
    EXPECT_FALSE(radio.FindTray());
    EXPECT_EQ(radio.SendTrayMessage(platform::TrayMessage::kGetStackStatus), 0);
    u32 mode = 7;
    // No Bluetooth switch at all.
    AddSwitch(dir.path(), "rfkill0", "wlan", 0, 0);
    EXPECT_EQ(radio.GetRadioMode(mode), ENODEV);
    AddSwitch(dir.path(), "rfkill1", "bluetooth", 1, 0);
    EXPECT_EQ(radio.GetRadioMode(mode), 0);
    EXPECT_EQ(mode, 0u);
    AddSwitch(dir.path(), "rfkill1", "bluetooth", 0, 1);
    EXPECT_EQ(radio.GetRadioMode(mode), 0);
    EXPECT_EQ(mode, 0u);
    AddSwitch(dir.path(), "rfkill2", "bluetooth", 0, 0);
    EXPECT_EQ(radio.GetRadioMode(mode), 0);
    EXPECT_EQ(mode, 1u);

    platform::RfkillRadio missing((dir.path() / "none").string(), "/nonexistent/rfkill");
    EXPECT_EQ(missing.GetRadioMode(mode), ENOENT);
}

TEST(RfkillRadio, SwitchingWritesAChangeOfAllBluetoothSwitches) {
    test::TempDir dir;
    const std::filesystem::path control = dir.path() / "control";
    platform::RfkillRadio radio(dir.path().string(), control.string());
    EXPECT_EQ(radio.SetRadioMode(1), ENOENT);
    std::ofstream(control).flush();
    for (const u32 mode : {1u, 0u}) {
        std::filesystem::resize_file(control, 0);
        ASSERT_EQ(radio.SetRadioMode(mode), 0);
        std::ifstream in(control, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(RFKILL_EVENT_SIZE_V1));
        rfkill_event event{};
        std::memcpy(&event, bytes.data(), bytes.size());
        EXPECT_EQ(event.type, RFKILL_TYPE_BLUETOOTH);
        EXPECT_EQ(event.op, RFKILL_OP_CHANGE_ALL);
        EXPECT_EQ(event.soft, mode == 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace mv
