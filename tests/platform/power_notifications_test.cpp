#include "platform/device/power_notifications.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace mv {
namespace {

using platform::Event;
using platform::EventReset;
using platform::PowerMessage;
using platform::PowerMessageType;
using platform::PowerNotifications;
using platform::PowerWait;

std::vector<PowerMessageType> ReadAll(PowerNotifications& queue) {
    std::vector<PowerMessageType> types;
    PowerMessage message;
    while (queue.Read(message))
        types.push_back(message.type);
    return types;
}

TEST(PowerNotifications, PostedMessagesAreReadInOrder) {
    PowerNotifications queue;
    Event stop(EventReset::kAuto);
    PowerMessage message;
    EXPECT_FALSE(queue.Read(message));
    PowerNotifications::Post(PowerMessageType::kTransition);
    PowerNotifications::Post(PowerMessageType::kResume);
    PowerNotifications::Post(PowerMessageType::kPowerInfoChange);
    PowerNotifications::Post(PowerMessageType::kResume);
    EXPECT_EQ(queue.Wait(stop), PowerWait::kMessageReady);
    EXPECT_EQ(ReadAll(queue),
              (std::vector{PowerMessageType::kTransition, PowerMessageType::kResume,
                           PowerMessageType::kPowerInfoChange, PowerMessageType::kResume}));
    EXPECT_FALSE(queue.Read(message));
}

TEST(PowerNotifications, DeviceNumbersAndUnknownTypesPassThrough) {
    EXPECT_EQ(static_cast<u32>(PowerMessageType::kTransition), 1u);
    EXPECT_EQ(static_cast<u32>(PowerMessageType::kResume), 2u);
    EXPECT_EQ(static_cast<u32>(PowerMessageType::kPowerInfoChange), 8u);
    PowerNotifications queue;
    PowerNotifications::Post(static_cast<PowerMessageType>(0x10000));
    EXPECT_EQ(ReadAll(queue), (std::vector{static_cast<PowerMessageType>(0x10000)}));
}

TEST(PowerNotifications, EveryOpenQueueHearsAPostAndAFullOneLosesTheRest) {
    PowerNotifications small(2);
    PowerNotifications large;
    for (int i = 0; i < 3; ++i)
        PowerNotifications::Post(PowerMessageType::kResume);
    EXPECT_EQ(ReadAll(small).size(), 2u);
    EXPECT_EQ(ReadAll(large).size(), 3u);
    // A queue opened later hears only what is posted after.
    PowerNotifications::Post(PowerMessageType::kTransition);
    PowerNotifications later;
    EXPECT_TRUE(ReadAll(later).empty());
    EXPECT_EQ(ReadAll(small).size(), 1u);
}

TEST(PowerNotifications, WaitEndsOnStopAndStopWinsOverMessages) {
    PowerNotifications queue;
    Event stop(EventReset::kAuto);
    std::thread stopper([stop]() mutable { stop.Set(); });
    EXPECT_EQ(queue.Wait(stop), PowerWait::kStopped);
    stopper.join();

    PowerNotifications::Post(PowerMessageType::kResume);
    stop.Set();
    EXPECT_EQ(queue.Wait(stop), PowerWait::kStopped);
    EXPECT_EQ(queue.Wait(stop), PowerWait::kMessageReady);  // the stop was taken
}

// The power thread's loop: wait, read every message, count the resumes, until stopped.
TEST(PowerNotifications, APowerThreadSeesScriptedResumes) {
    PowerNotifications queue;
    Event stop(EventReset::kAuto);
    Event resumed(EventReset::kAuto);
    int resumes = 0;
    std::thread power([&] {
        while (queue.Wait(stop) == PowerWait::kMessageReady) {
            PowerMessage message;
            while (queue.Read(message)) {
                if (message.type != PowerMessageType::kResume) continue;
                ++resumes;
                resumed.Set();
            }
        }
    });
    PowerNotifications::Post(PowerMessageType::kResume);
    resumed.Wait();
    PowerNotifications::Post(PowerMessageType::kTransition);
    PowerNotifications::Post(PowerMessageType::kResume);
    resumed.Wait();
    stop.Set();
    power.join();
    EXPECT_EQ(resumes, 2);
}

}  // namespace
}  // namespace mv
