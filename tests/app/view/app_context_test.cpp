// The most derived context: its receiver running, and the map texts it shows.
#include "app/view/app_context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/device/power_notifications.h"
#include "platform/ports/scripted_serial_port.h"
#include "platform/time/clock.h"
#include "support/nmea_text.h"
#include "support/scoped_transliteration.h"

namespace mv {
namespace {

// Destroyed while fixes stream in, the context stops its receiver before any part of it goes:
// a thread that ran on meanwhile would reach the bases' operations instead of the context's
// own, which the thread sanitizer reports as a race on the object's type.
TEST(AppContextThreads, DestroyedWhileFixesArriveItStopsTheReceiverFirst) {
    platform::PowerNotifications power;
    const auto port = std::make_shared<platform::ScriptedSerialPort>();
    const u32 start = platform::TickCount();
    for (u32 i = 0; i < 3000; ++i) {
        const std::string minutes = std::to_string(10000 + i);
        const std::string rmc = test::WithChecksum("GPRMC,120000,A,4709." + minutes +
                                                   ",N,00931.0000,E,20,90,010613,,") +
                                "\r\n";
        port->AddChunk(start + i * 2, {reinterpret_cast<const u8*>(rmc.data()), rmc.size()});
    }
    auto context = std::make_unique<AppContext>(power);
    context->openPort = [port](std::string_view, int&) -> std::shared_ptr<platform::SerialPort> {
        return port;
    };
    context->comPort = 1;
    context->baudIndex = 0;
    context->pollInterval = 1;
    ASSERT_TRUE(context->GpsOn());
    const std::size_t whole = port->PendingBytes();
    while (port->PendingBytes() > whole * 9 / 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    context.reset();
    // The stop came while the stream still ran.
    EXPECT_GT(port->PendingBytes(), 0u);
}

// The program's context spells map texts by the language packs' transliteration, and the text
// drawing's limit on its length holds.
TEST(AppContextText, MapTextsAreTransliteratedByTheLanguagePacks) {
    platform::PowerNotifications power;
    AppContext context(power);
    context.displayCodePage = 1252;
    constexpr char16_t kLetter = test::kLetterNoPackTransliterates;
    const test::ScopedTransliteration spelledYa(kLetter, u"Ya");
    EXPECT_EQ(context.ConvertDisplayText(kLetter + std::u16string(u"ma")), u"Yama");
    const std::u16string tooLong(400, kLetter);
    EXPECT_EQ(context.ConvertDisplayText(tooLong), tooLong);
}

}  // namespace
}  // namespace mv
