// The program's code keeps some state for the whole process, as the device does for every program
// on it: the interface's code page and the notification bubbles shown. After each test they are
// as the process began with them, so that no test passes or fails by the tests run before it.
#include <gtest/gtest.h>

#include "app/ui_code_page.h"
#include "platform/widgets/toasts.h"

namespace mv::test {
namespace {

class DeviceStateRestored : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        SetUiCodePage(0);
        for (const platform::Toast& toast : platform::DeviceToasts().Shown())
            platform::DeviceToasts().Remove(toast.number);
    }
};

[[maybe_unused]] const bool kRestoredAfterEachTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeviceStateRestored);
    return true;
}();

}  // namespace
}  // namespace mv::test
