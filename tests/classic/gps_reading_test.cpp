#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "classic_gps_fixture.h"
#include "core/map/geometry/angle_units.h"
#include "support/manual_clock.h"
#include "support/nmea_text.h"

namespace mv {
namespace {

using test::WithChecksum;

constexpr f64 kRadians = 0.017453292519943295;

std::string Rmc(const char* latitude, const char* knots) {
    return WithChecksum(std::string("GPRMC,120000,A,") + latitude + ",N,00931.000,E," + knots +
                        ",90.0,010120,,") +
           "\r\n";
}

std::string Gga(const char* latitude, const char* hdop) {
    return WithChecksum(std::string("GPGGA,120000,") + latitude + ",N,00931.000,E,1,08," + hdop +
                        ",450.0,M,0,M,,") +
           "\r\n";
}

// The receiver read a window at a time, the clock moved by the port's read hook.
class ClassicGpsReading : public ::testing::Test {
protected:
    ClassicGpsReading() {
        // The port's configuration waits on the clock.
        clock.sleepMovesTime = true;
        EXPECT_EQ(context.OpenComPort(), 1);
        clock.ticks = 100000;
        context.running = true;
    }
    ~ClassicGpsReading() override { context.running = false; }

    // Every read moves the clock by `step` ms.
    void StepPerRead(u32 step) {
        context.port->SetReadHook([this, step] { clock.Advance(step); });
    }
    f64 FixLatitudeDegrees() const { return context.fixLatitude / kRadians; }

    test::ManualClock clock;
    test::RecordingGpsContext context;
};

TEST_F(ClassicGpsReading, TheNewestOfEachKindIsHandledTheOlderFirst) {
    StepPerRead(500);
    // Read in turn at the ticks 100000, 100500, 101000 and 101500.
    context.Send(100000, Rmc("4700.000", "1.0") + Gga("4701.000", "4.0"));
    context.Send(100500, Gga("4702.000", "2.0") + Rmc("4703.000", "10.0"));
    EXPECT_EQ(context.ReadGpsData(), 1);
    // The newer RMC went last: its position stands, with the newer GGA's quality.
    EXPECT_NEAR(FixLatitudeDegrees(), 47.05, 1e-9);
    EXPECT_NEAR(context.fixSpeed, 10.0 * 0.5144444444444445, 1e-12);
    EXPECT_EQ(context.fixQuality, 2.0f);
    EXPECT_EQ(context.fixState, 2);
    EXPECT_TRUE(context.dataSeen);

    // Sentences of one read share its tick: the GGA goes first, the RMC's position stands.
    context.Send(clock.ticks, Rmc("4704.000", "1.0") + Gga("4705.000", "3.0"));
    EXPECT_EQ(context.ReadGpsData(), 1);
    EXPECT_NEAR(FixLatitudeDegrees(), 47.0 + 4.0 / 60.0, 1e-9);
    EXPECT_EQ(context.fixQuality, 3.0f);
}

TEST_F(ClassicGpsReading, SentencesAsTheHandlerTakesThem) {
    struct Case {
        std::string text;
        i32 answer;
        f32 quality;
    };
    const Case cases[] = {
        // An RMC first after a reset gives quality 0.
        {Rmc("4710.000", "5.0"), 1, 0.0f},
        // A GGA takes any HDOP, even one no receiver gives.
        {Gga("4710.000", "75.0"), 1, 75.0f},
        // A GGA without a fix says so.
        {WithChecksum("GPGGA,120000,4709.000,N,00931.000,E,0,00,,,M,,M,,") + "\r\n", 1, -1.0f},
        // A bad checksum or a void RMC changes nothing.
        {"$GPRMC,120000,A,4709.000,N,00931.000,E,1.0,90.0,010120,,*00\r\n", 0, -1.0f},
        {WithChecksum("GPRMC,120000,V,,,,,,,010120,,") + "\r\n", 0, -1.0f},
    };
    context.fixQuality = -3.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::u16string sentence(c.text.begin(), c.text.end() - 2);
        EXPECT_EQ(context.HandleNmeaSentence(sentence), c.answer);
        EXPECT_EQ(context.fixQuality, c.quality);
    }
}

TEST_F(ClassicGpsReading, BytesWithoutASentenceAllWindowLongMeanNoFix) {
    StepPerRead(1000);
    for (u32 t = 0; t < 4; ++t)
        context.Send(100000 + 1000 * t, "$GPGSV,1,1,00*79\r\nnoise");
    EXPECT_EQ(context.ReadGpsData(), 1);
    EXPECT_EQ(context.fixQuality, -1.0f);
    EXPECT_EQ(context.fixState, 2);
    EXPECT_EQ(context.timeouts, 0);
}

TEST_F(ClassicGpsReading, SilenceTimesOutOncePer15Seconds) {
    context.dataSeen = true;
    context.fixTime = 100000;
    clock.ticks = 115000;
    // Nothing came: no answer until the silence limit has passed.
    EXPECT_EQ(context.ReadGpsData(), 0);
    EXPECT_EQ(context.timeouts, 0);
    clock.ticks = 115001;
    EXPECT_EQ(context.ReadGpsData(), 1);
    EXPECT_EQ(context.timeouts, 1);
    EXPECT_EQ(context.fixQuality, -1.5f);
    EXPECT_EQ(context.fixState, 2);
    clock.ticks = 130001;
    EXPECT_EQ(context.ReadGpsData(), 0);
    clock.ticks = 130002;
    EXPECT_EQ(context.ReadGpsData(), 1);
    EXPECT_EQ(context.timeouts, 2);
    // Without a sentence parsed since the reset there is no notice.
    context.dataSeen = false;
    clock.ticks = 150000;
    EXPECT_EQ(context.ReadGpsData(), 1);
    EXPECT_EQ(context.timeouts, 2);
}

TEST_F(ClassicGpsReading, ThePositionIsCarriedOnBetweenFixes) {
    const f64 latitude = 47.0 * kRadians;
    {
        const platform::LockGuard lock(context.PositionLock());
        context.position = {latitude, 9.5 * kRadians};
    }
    context.speed = 10.0;
    context.course = 90.0;
    context.fixTick = 100000;
    // The fix was taken then: the receiver has not been silent for long.
    context.fixTime = 100000;
    clock.ticks = 101000;
    context.ReadGpsData();
    ASSERT_EQ(context.fixState, 1);
    const f64 metres =
        (context.fixLongitude - 9.5 * kRadians) * std::cos(latitude) / 1.5706706731410453e-7;
    EXPECT_NEAR(metres, 10.0, 1e-6);
    EXPECT_NEAR(context.fixLatitude, latitude, 1e-12);
    // The next needs the fix taken and more than 250 ms.
    context.fixState = 0;
    clock.ticks = 101250;
    context.ReadGpsData();
    EXPECT_EQ(context.fixState, 0);
    clock.ticks = 101251;
    context.ReadGpsData();
    EXPECT_EQ(context.fixState, 1);
}

TEST_F(ClassicGpsReading, ThePositionIsCarriedOnFrom251MillisecondsAfterTheFixUntil6Seconds) {
    struct Case {
        u32 sinceFix;
        bool carried;
    };
    const Case cases[] = {{250, false}, {251, true}, {5999, true}, {6000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceFix);
        {
            const platform::LockGuard lock(context.PositionLock());
            context.position = {47.0 * kRadians, 9.5 * kRadians};
        }
        context.fixState = 0;
        context.extrapolationTick = 0;
        context.speed = 10.0;
        context.course = 90.0;
        context.fixTick = 100000;
        context.fixTime = 100000;
        clock.ticks = 100000 + c.sinceFix;
        context.ReadGpsData();
        EXPECT_EQ(context.fixState == 1, c.carried);
    }
}

TEST_F(ClassicGpsReading, NoDecelerationFromFixesAtOneTickNorAtAPole) {
    struct Case {
        f64 latitudeDegrees;
        u32 previousFixTime;
        bool carried;
        f64 metres;
    };
    // Slowing from 20 to 10 m/s over 1000 ms is 10 m/s^2: 10 - 10 = 0 m in the first second;
    // the same fixes at one tick, or in the wrong order, give no deceleration.
    const Case cases[] = {{47.0, 99000, true, 0.0},
                          {47.0, 100000, true, 10.0},
                          {47.0, 100500 + 1, true, 10.0},
                          {90.0, 99000, false, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previousFixTime);
        const f64 latitude = c.latitudeDegrees * kRadians;
        {
            const platform::LockGuard lock(context.PositionLock());
            context.position = {latitude, 0.0};
        }
        context.fixState = 0;
        context.extrapolationTick = 0;
        context.speed = 10.0;
        context.previousSpeed = 20.0;
        context.previousFixTime = c.previousFixTime;
        context.course = 0.0;
        context.fixTick = 100000;
        context.fixTime = 100000;
        clock.ticks = 101000;
        context.ReadGpsData();
        EXPECT_EQ(context.fixState == 1, c.carried);
        if (c.carried) {
            EXPECT_NEAR((context.fixLatitude - latitude) / 1.5706706731410453e-7, c.metres, 1e-6);
        }
    }
}

TEST_F(ClassicGpsReading, LongSentencesAreDroppedAndCrLfEndsOnce) {
    std::string text = "$GPGSV," + std::string(1100, 'x') + "\r\n" + Rmc("4709.000", "1.0");
    context.Send(clock.ticks, text);
    EXPECT_EQ(context.ReadGpsData(), 1);
    EXPECT_NEAR(FixLatitudeDegrees(), 47.15, 1e-9);
}

}  // namespace
}  // namespace mv
