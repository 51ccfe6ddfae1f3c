// The overlay of the monitoring client: drawn only while monitoring runs, with its settings.
#include "app/monitoring/monitoring_client_overlay.h"

#include <gtest/gtest.h>

#include "app/monitoring/monitoring_overlay_view.h"
#include "platform/locks/lock_guard.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// No login and no network: the worker, once started without an interval, only waits.
class IdleHost final : public MonitoringHost {
public:
    void GetServiceLogin(std::u16string& login, std::u16string& password, bool& hold) override {
        login.clear();
        password.clear();
        hold = true;
    }
    bool SetNetworkBusy(bool) override { return true; }
};

TEST(MonitoringClientOverlay, OnlyARunningClientDrawsItsShownTracksWithItsTrackLength) {
    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::MonitoringOverlayView view;
    IdleHost host;
    MonitoringClient client;
    MonitoringSettings settings;
    settings.lengthMinutes = 60;
    client.LoadSettings(host, settings, folder.path() / "maravel.mon");
    {
        const platform::LockGuard guard(client.StoreLock());
        client.Store().push_back(
            test::ShownTrack(u"Car", {view.At(100, 100, 0), view.At(130, 100, 1)}));
    }
    const platform::Rect rect{0, 0, 240, 320};
    const auto draw = [&] {
        return DrawMonitoringClientTracks(client, view.dc(), rect, view.context());
    };
    EXPECT_EQ(draw().pieces, 0u);
    ASSERT_TRUE(client.Start(false));
    const MonitoringOverlayCounts running = draw();
    EXPECT_EQ(running.pieces, 1u);
    EXPECT_EQ(running.labels, 2u);
    settings.lengthMinutes = 0;
    client.SetSettings(settings);
    EXPECT_EQ(draw().markers, 1u);
    client.Stop(true);
    EXPECT_EQ(draw().labels, 0u);
}

}  // namespace
}  // namespace mv
