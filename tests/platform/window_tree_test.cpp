#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "platform/window/shell_bar.h"
#include "platform/window/window.h"

namespace mv::platform {
namespace {

using K = MessageKind;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOwnHeap = false;
#else
constexpr bool kOwnHeap = true;
#endif
#else
constexpr bool kOwnHeap = true;
#endif

// The kilobytes of the C library's main heap that are resident.
long HeapResidentKb() {
    std::ifstream smaps("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's first line starts with its address; its fields with a capital.
        if (!line.empty() && std::isupper(static_cast<unsigned char>(line[0])) == 0)
            inHeap = line.ends_with("[heap]");
        else if (inHeap && line.starts_with("Rss:"))
            return std::stol(line.substr(4));
    }
    return 0;
}

// A message as a window of the tree was handed it.
struct Heard {
    std::string window;
    Message message;
};

// A headless 240 x 320 display with windows that write down what they are handed, by name.
struct Tree {
    Tree() : display(MakeHeadlessBackend(), Size{240, 320}) {
        Listen(display.MainWindow(), "main");
    }

    Window& Add(const std::string& name, Window* parent, const Rect& rect) {
        windows.push_back(std::make_unique<Window>(display, parent, rect));
        Window& window = *windows.back();
        Listen(window, name);
        window.Show(true);
        return window;
    }
    void Listen(Window& window, const std::string& name) {
        window.SetHandler([this, name](Window&, const Message& m) { heard.push_back({name, m}); });
    }
    void Tap(i32 x, i32 y) {
        display.InjectInput(Message{.kind = K::kStylusDown, .x = x, .y = y});
        display.InjectInput(Message{.kind = K::kStylusUp, .x = x, .y = y});
    }
    void Key(u32 code) { display.InjectInput(Message{.kind = K::kKeyDown, .key = code}); }
    // Who was handed messages of `kind`, in turn.
    std::vector<std::string> Takers(K kind) const {
        std::vector<std::string> takers;
        for (const Heard& h : heard) {
            if (h.message.kind == kind) takers.push_back(h.window);
        }
        return takers;
    }
    u16 ScreenPixel(i32 x, i32 y) {
        const Bitmap16& screen = display.GetScreen().Pixels();
        return screen.pixels[y * screen.width + x];
    }

    Display display;
    std::vector<std::unique_ptr<Window>> windows;
    std::vector<Heard> heard;
};

TEST(WindowTree, TheStylusReachesTheTopmostWindowUnderItInItsOwnPixels) {
    Tree t;
    Window& low = t.Add("low", nullptr, {20, 20, 120, 120});
    t.Add("high", nullptr, {60, 60, 160, 160});
    t.Add("child", &low, {10, 10, 30, 30});
    t.display.PumpMessages();
    t.heard.clear();
    const struct {
        Point at;
        std::string taker;
        Point client;
    } taps[] = {
        {{5, 5}, "main", {5, 5}},     {{30, 30}, "child", {0, 0}},    {{25, 25}, "low", {5, 5}},
        {{70, 70}, "high", {10, 10}}, {{150, 150}, "high", {90, 90}},
    };
    for (const auto& tap : taps) {
        t.heard.clear();
        t.Tap(tap.at.x, tap.at.y);
        t.display.PumpMessages();
        ASSERT_EQ(t.Takers(K::kStylusDown), std::vector<std::string>{tap.taker}) << tap.at.x;
        EXPECT_EQ(t.heard.front().message.x, tap.client.x);
        EXPECT_EQ(t.heard.front().message.y, tap.client.y);
    }
    // Brought up, the lower one takes the overlap; hidden, it takes nothing.
    low.BringToTop();
    t.heard.clear();
    t.Tap(70, 70);
    t.display.PumpMessages();
    EXPECT_EQ(t.Takers(K::kStylusDown), std::vector<std::string>{"low"});
    low.Show(false);
    t.heard.clear();
    t.Tap(70, 70);
    t.Tap(30, 30);
    t.display.PumpMessages();
    EXPECT_EQ(t.Takers(K::kStylusDown), (std::vector<std::string>{"high", "main"}));
}

TEST(WindowTree, AStrokeStaysWithItsWindowAndEndsWhereItLeavesIt) {
    Tree t;
    t.Add("box", nullptr, {50, 50, 100, 100});
    t.display.PumpMessages();
    t.heard.clear();
    t.display.InjectInput(Message{.kind = K::kStylusDown, .x = 60, .y = 60});
    t.display.InjectInput(Message{.kind = K::kStylusMove, .x = 70, .y = 70});
    t.display.InjectInput(Message{.kind = K::kStylusMove, .x = 10, .y = 10});
    t.display.InjectInput(Message{.kind = K::kStylusUp, .x = 10, .y = 10});
    t.display.PumpMessages();
    ASSERT_EQ(t.heard.size(), 3u);
    for (const Heard& h : t.heard)
        EXPECT_EQ(h.window, "box");
    EXPECT_EQ(t.heard[2].message.kind, K::kStylusUp);
    EXPECT_EQ(t.heard[2].message.x, 20);
}

TEST(WindowTree, AModalWindowTakesAllInputAndTheOthersNone) {
    Tree t;
    Window& box = t.Add("box", nullptr, {40, 40, 200, 200});
    Window& button = t.Add("button", &box, {10, 10, 50, 30});
    t.display.PumpMessages();
    t.heard.clear();
    t.Tap(5, 5);         // outside the box: nobody's
    t.Tap(55, 55);       // its button
    t.Key(key::kEnter);  // the box, not the main window that has the focus
    t.display.InjectInput(Message{.kind = K::kActivate, .wParam = 0});
    t.display.PostMessage(1025, 0);  // posted messages still reach the main window
    bool ended = false;
    button.SetHandler([&](Window&, const Message& m) {
        t.heard.push_back({"button", m});
        if (m.kind == K::kStylusUp) ended = true;
    });
    EXPECT_TRUE(t.display.RunModal(box, [&] { return ended; }));
    EXPECT_EQ(t.Takers(K::kStylusDown), std::vector<std::string>{"button"});
    EXPECT_EQ(t.Takers(K::kKeyDown), std::vector<std::string>{"box"});
    EXPECT_EQ(t.Takers(K::kActivate), std::vector<std::string>{"main"});
    EXPECT_EQ(t.Takers(K::kPosted), std::vector<std::string>{"main"});
    EXPECT_EQ(t.display.ModalWindow(), nullptr);

    // Without a user and with nothing queued, the loop gives up; the keys go back to the focus.
    EXPECT_FALSE(t.display.RunModal(box, [] { return false; }));
    t.heard.clear();
    t.Key(key::kEnter);
    t.display.PumpMessages();
    t.display.SetFocus(&button);
    t.Key(key::kEnter);
    t.display.PumpMessages();
    EXPECT_EQ(t.Takers(K::kKeyDown), (std::vector<std::string>{"main", "button"}));
}

TEST(WindowTree, AModalLoopEndsTheStrokeUnderWayAndTheFocusInsideItKeepsTheKeys) {
    Tree t;
    Window& box = t.Add("box", nullptr, {40, 40, 200, 200});
    Window& field = t.Add("field", &box, {10, 10, 50, 30});
    t.display.PumpMessages();
    t.display.InjectInput(Message{.kind = K::kStylusDown, .x = 5, .y = 5});
    t.display.PumpMessages();
    t.heard.clear();
    t.Key('A');
    t.display.SetModalFeed([&, fed = false]() mutable {
        if (fed) return false;
        t.display.SetFocus(&field);
        t.Key('B');
        t.display.PumpMessages();
        fed = true;
        return true;
    });
    EXPECT_FALSE(t.display.RunModal(box, [] { return false; }));
    t.display.SetModalFeed({});
    ASSERT_GE(t.heard.size(), 3u);
    EXPECT_EQ(t.heard[0].window, "main");
    EXPECT_EQ(t.heard[0].message.kind, K::kStylusUp);
    EXPECT_EQ(t.Takers(K::kKeyDown), (std::vector<std::string>{"box", "field"}));
}

TEST(WindowTree, EachInvalidWindowPaintsOnceBottomToTop) {
    Tree t;
    Window& high = t.Add("high", nullptr, {60, 60, 160, 160});
    Window& low = t.Add("low", nullptr, {20, 20, 120, 120});
    Window& child = t.Add("child", &low, {10, 10, 30, 30});
    Window& hidden = t.Add("hidden", nullptr, {0, 0, 10, 10});
    hidden.Show(false);
    t.display.PumpMessages();
    t.heard.clear();
    for (Window* w : {&child, &high, &low, &child, &hidden, &low})
        w->Invalidate();
    t.display.PumpMessages();
    EXPECT_EQ(t.Takers(K::kPaint), (std::vector<std::string>{"high", "low", "child"}));
}

TEST(WindowTree, EachWindowDrawsWithinItsRectangleAndItsParents) {
    Tree t;
    const auto filler = [](ColourRef colour) {
        return [colour](Window& w, const Message& m) {
            if (m.kind != K::kPaint) return;
            const auto dc = w.GetDC();
            FillRect(dc.get(), Rect{-50, -50, 500, 500}, colour);
        };
    };
    Window& box = t.Add("box", nullptr, {40, 40, 100, 100});
    Window& child = t.Add("child", &box, {50, 50, 100, 100});  // sticks out of the box
    t.display.MainWindow().SetHandler(filler(RgbColour(255, 0, 0)));
    box.SetHandler(filler(RgbColour(0, 0, 255)));
    child.SetHandler(filler(RgbColour(0, 255, 0)));
    t.display.MainWindow().Invalidate();
    t.display.PumpMessages();
    const u16 red = 0xF800, blue = 0x001F, green = 0x07E0;
    EXPECT_EQ(t.ScreenPixel(39, 39), red);
    EXPECT_EQ(t.ScreenPixel(40, 40), blue);
    EXPECT_EQ(t.ScreenPixel(89, 89), blue);
    EXPECT_EQ(t.ScreenPixel(90, 90), green);
    EXPECT_EQ(t.ScreenPixel(99, 99), green);
    EXPECT_EQ(t.ScreenPixel(100, 100), red);
    EXPECT_EQ(t.ScreenPixel(120, 120), red);

    // The main window paints the whole screen again; what lies over it stays on top.
    t.display.MainWindow().Invalidate();
    t.display.PumpMessages();
    EXPECT_EQ(t.ScreenPixel(50, 50), blue);
    // Gone, the box leaves the main window to paint its place again.
    t.windows.clear();
    t.display.PumpMessages();
    EXPECT_EQ(t.ScreenPixel(50, 50), red);
    EXPECT_EQ(t.ScreenPixel(95, 95), red);
}

TEST(WindowTree, OnlyAWindowThatDrawsHoldsPixelsOfItsOwnAndOneThatHasNotShowsBlack) {
    Tree t;
    const u16 blue = 0x001F;
    // The program's frame: the main window over the work area, which never draws, and a child
    // of it that does, narrower than the screen.
    Window& frame = t.display.MainWindow();
    frame.SetWindowPos(0, 40, 240, 280, kSwpNoZOrder);
    Window& child = t.Add("child", &frame, {0, 0, 200, 200});
    child.SetHandler([](Window& w, const Message& m) {
        if (m.kind == K::kPaint) FillRect(w.GetDC().get(), w.ClientRect(), RgbColour(0, 0, 255));
    });
    t.display.PumpMessages();
    EXPECT_EQ(frame.SurfaceBytes(), 0u);
    EXPECT_EQ(child.SurfaceBytes(), 200u * 200 * sizeof(u16));
    EXPECT_EQ(t.ScreenPixel(10, 50), blue);
    EXPECT_EQ(t.ScreenPixel(10, 250), 0);
    EXPECT_EQ(t.ScreenPixel(220, 50), 0);

    // A new size loses the pixels until the next paint draws them again; over the whole
    // screen the frame would draw on the screen itself.
    frame.SetWindowPos(0, 0, 240, 320, kSwpNoZOrder);
    child.SetWindowPos(0, 0, 200, 100, kSwpNoMove | kSwpNoZOrder);
    EXPECT_EQ(child.SurfaceBytes(), 0u);
    t.display.PumpMessages();
    EXPECT_EQ(frame.SurfaceBytes(), 0u);
    EXPECT_EQ(child.SurfaceBytes(), 200u * 100 * sizeof(u16));
    EXPECT_EQ(t.ScreenPixel(10, 99), blue);
}

TEST(WindowTree, AChildAcrossTheScreenDrawsOnItsRowsAndPaintsAgainWhatWasPutOverThem) {
    Tree t;
    const u16 red = 0xF800, blue = 0x001F, green = 0x07E0;
    const auto filler = [&t](const std::string& name, ColourRef colour) {
        return [&t, name, colour](Window& w, const Message& m) {
            t.heard.push_back({name, m});
            if (m.kind == K::kPaint) FillRect(w.GetDC().get(), w.ClientRect(), colour);
        };
    };
    // The program's frame below a bar, and the map view across it with the command bar under it.
    Window& frame = t.display.MainWindow();
    frame.SetWindowPos(0, 20, 240, 300, kSwpNoZOrder);
    Window& view = t.Add("view", &frame, {0, 0, 240, 260});
    Window& bar = t.Add("bar", &frame, {0, 260, 240, 300});
    view.SetHandler(filler("view", RgbColour(0, 0, 255)));
    bar.SetHandler(filler("bar", RgbColour(0, 255, 0)));
    t.display.PumpMessages();
    // Neither holds pixels of its own: each drew on its rows of the screen.
    EXPECT_EQ(view.SurfaceBytes(), 0u);
    EXPECT_EQ(bar.SurfaceBytes(), 0u);
    EXPECT_EQ(t.ScreenPixel(10, 20), blue);
    EXPECT_EQ(t.ScreenPixel(239, 279), blue);
    EXPECT_EQ(t.ScreenPixel(10, 280), green);

    // A box over the view is put over its rows; the frame painting beneath leaves them alone.
    Window& box = t.Add("box", nullptr, {40, 40, 100, 100});
    box.SetHandler(filler("box", RgbColour(255, 0, 0)));
    t.display.PumpMessages();
    frame.Invalidate();
    t.display.PumpMessages();
    EXPECT_EQ(t.ScreenPixel(50, 50), red);
    EXPECT_EQ(t.ScreenPixel(30, 50), blue);
    // The view painting again stays beneath the box.
    view.Invalidate();
    t.display.PumpMessages();
    EXPECT_EQ(t.ScreenPixel(50, 50), red);
    // Gone, the box leaves the view to paint its place again, and only the view.
    t.heard.clear();
    t.windows.pop_back();
    t.display.PumpMessages();
    EXPECT_EQ(t.Takers(K::kPaint), (std::vector<std::string>{"view"}));
    EXPECT_EQ(t.ScreenPixel(50, 50), blue);

    // A sibling over the view gives it a surface again; gone, it draws on its rows again.
    Window& over = t.Add("over", &frame, {100, 100, 140, 140});
    over.SetHandler(filler("over", RgbColour(255, 0, 0)));
    t.display.PumpMessages();
    EXPECT_EQ(view.SurfaceBytes(), 240u * 260 * sizeof(u16));
    EXPECT_EQ(t.ScreenPixel(120, 140), red);
    EXPECT_EQ(t.ScreenPixel(90, 140), blue);
    t.windows.pop_back();
    t.display.PumpMessages();
    EXPECT_EQ(view.SurfaceBytes(), 0u);
    EXPECT_EQ(t.ScreenPixel(120, 140), blue);
}

TEST(WindowTree, TheLoopAtRestHandsBackTheMemoryItsPaintsFreed) {
    if (!kOwnHeap) GTEST_SKIP() << "a sanitizer's allocator keeps the heap";
    Tree t;
    t.Add("box", nullptr, {40, 40, 100, 100});
    // 32 MB let go between blocks still in use, as a view's cells and paths leave it.
    std::vector<std::unique_ptr<char[]>> kept;
    std::vector<std::unique_ptr<char[]>> freed;
    for (int i = 0; i < 2000; ++i) {
        freed.push_back(std::make_unique<char[]>(16384));
        std::memset(freed.back().get(), 1, 16384);
        kept.push_back(std::make_unique<char[]>(64));
    }
    freed.clear();
    // Input to take, and a present: no rest yet.
    t.Key('A');
    t.display.PumpMessages(10);
    const long busy = HeapResidentKb();
    EXPECT_GT(busy, 30000);
    // A wait that nothing broke.
    t.display.PumpMessages(10);
    const long rested = HeapResidentKb();
    EXPECT_LT(rested, busy - 25000);
}

TEST(WindowTree, MovesAndSizesAsTheFlagsSayAndTellANewSize) {
    Tree t;
    Window& a = t.Add("a", nullptr, {0, 0, 50, 50});
    t.Add("b", nullptr, {0, 0, 50, 50});
    t.display.PumpMessages();
    t.heard.clear();
    a.SetWindowPos(10, 20, 30, 40, kSwpNoZOrder);
    EXPECT_EQ(a.ScreenRect().left, 10);
    EXPECT_EQ(a.ScreenRect().bottom, 60);
    a.SetWindowPos(99, 99, 30, 40, kSwpNoMove | kSwpNoZOrder);  // the same size: not told
    a.SetWindowPos(0, 0, 60, 70, kSwpNoMove | kSwpNoZOrder | kSwpHideWindow);
    EXPECT_EQ(a.ScreenRect().left, 10);
    EXPECT_FALSE(a.IsVisible());
    a.SetWindowPos(0, 0, 0, 0, kSwpNoSize | kSwpShowWindow);  // and to the top
    EXPECT_EQ(a.ClientRect().right, 60);
    t.Tap(15, 25);
    t.display.PumpMessages();
    ASSERT_EQ(t.Takers(K::kSize), (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(t.heard[0].message.x, 30);
    EXPECT_EQ(t.heard[0].message.y, 40);
    EXPECT_EQ(t.Takers(K::kStylusDown), std::vector<std::string>{"a"});
}

TEST(TaskBar, IsAsHighAsTheScreenAsksAndTheWorkAreaLiesBelowIt) {
    const struct {
        Size screen;
        i32 height;
    } screens[] = {{{240, 320}, 26}, {{320, 240}, 26}, {{400, 400}, 26},
                   {{401, 200}, 52}, {{480, 640}, 52}, {{640, 480}, 52}};
    for (const auto& s : screens)
        EXPECT_EQ(ShellBarHeight(s.screen), s.height) << s.screen.cx << "x" << s.screen.cy;

    Display display(MakeHeadlessBackend(), Size{240, 320});
    const auto workTop = [&] { return WorkArea(display).top; };
    EXPECT_EQ(workTop(), 26);
    EXPECT_EQ(WorkArea(display).bottom, 320);
    EXPECT_TRUE(SHFullScreen(&display.MainWindow(), 0x2A));
    EXPECT_EQ(workTop(), 0);
    EXPECT_TRUE(SHFullScreen(&display.MainWindow(), 0x15));
    EXPECT_EQ(workTop(), 26);
    EXPECT_FALSE(SHFullScreen(nullptr, 0x2A));
    EXPECT_EQ(SHFindMenuBar(&display.MainWindow()), nullptr);
}

TEST(TaskBar, ShowsDarkAboveAWindowInTheWorkAreaAndIsCoveredByOneOverTheWholeScreen) {
    Tree t;
    t.display.MainWindow().SetHandler([](Window& w, const Message& m) {
        if (m.kind != K::kPaint) return;
        const auto dc = w.GetDC();
        FillRect(dc.get(), w.ClientRect(), RgbColour(255, 255, 255));
    });
    t.display.MainWindow().Invalidate();
    t.display.PumpMessages();
    EXPECT_EQ(t.ScreenPixel(2, 2), 0xFFFF);
    const Rect work = WorkArea(t.display);
    t.display.MainWindow().SetWindowPos(work.left, work.top, work.right - work.left,
                                        work.bottom - work.top, kSwpNoZOrder);
    t.display.PumpMessages();
    EXPECT_NE(t.ScreenPixel(2, 2), 0xFFFF);
    EXPECT_LT(t.ScreenPixel(2, 2) >> 11, 8) << "a dark band";
    EXPECT_EQ(t.ScreenPixel(2, 26), 0xFFFF);
    t.display.MainWindow().SetWindowPos(0, 0, 240, 320, kSwpNoZOrder);
    t.display.PumpMessages();
    EXPECT_EQ(t.ScreenPixel(2, 2), 0xFFFF);
}

}  // namespace
}  // namespace mv::platform
