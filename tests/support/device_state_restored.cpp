// The program's code keeps its interface's code page for the whole process. After each test it is
// as the process began with it, so that no test passes or fails by the tests run before it.
#include <gtest/gtest.h>

#include "app/shell/ui_code_page.h"

namespace mv::test {
namespace {

class DeviceStateRestored : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { SetUiCodePage(0); }
};

[[maybe_unused]] const bool kRestoredAfterEachTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeviceStateRestored);
    return true;
}();

}  // namespace
}  // namespace mv::test
