#include "platform/input/input_panel.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/device/device_trace.h"
#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"

namespace mv::platform {
namespace {

constexpr ColourRef kPanelColour = RgbColour(96, 96, 96);
constexpr ColourRef kKeyColour = RgbColour(248, 248, 248);
constexpr ColourRef kPressedKeyColour = RgbColour(40, 40, 40);
constexpr ColourRef kLatchedKeyColour = RgbColour(200, 216, 240);
constexpr ColourRef kCaptionColour = RgbColour(0, 0, 0);

const char* SipStateName(SipState state) {
    switch (state) {
        case SipState::kUp:
            return "up";
        case SipState::kDown:
            return "down";
        case SipState::kForceDown:
            return "forcedown";
        case SipState::kInputDialog:
            return "inputdialog";
        default:
            return "unchanged";
    }
}

void PressKey(Display& display, u32 code) {
    display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = code});
    display.InjectInput(Message{.kind = MessageKind::kKeyUp, .key = code});
}

Rect PanelRect(const Screen& screen) {
    const Size size{screen.Width(), screen.Height()};
    return Rect{0, size.cy - InputPanelHeight(size), size.cx, size.cy};
}

}  // namespace

InputPanel::InputPanel(Display& display)
    : window_(display, nullptr, PanelRect(display.GetScreen())) {
    keys_ = InputPanelKeys(window_.ScreenRect(), alphabet_, shifted_);
    window_.SetHandler([this](Window&, const Message& m) { Handle(m); });
}

void InputPanel::Show(bool up) {
    if (IsUp() == up) return;
    pressed_.reset();
    window_.Show(up);
    // Each time it comes up it tells where its keys lie.
    if (up) LayOut();
}

void InputPanel::LayOut() {
    keys_ = InputPanelKeys(window_.ScreenRect(), alphabet_, shifted_);
    window_.Invalidate();
    for (const PanelKey& key : keys_) {
        DeviceTrace("sipkey " + key.name + ' ' + std::to_string(key.rect.left) + ' ' +
                    std::to_string(key.rect.top) + ' ' + std::to_string(key.rect.right) + ' ' +
                    std::to_string(key.rect.bottom));
    }
}

void InputPanel::Paint() {
    const std::unique_ptr<DeviceContext> dc = window_.GetDC();
    FillRect(dc.get(), window_.ClientRect(), kPanelColour);
    const Rect at = window_.ScreenRect();
    const i32 rowHeight = keys_.empty() ? 0 : keys_.front().rect.bottom - at.top;
    // Bold, and small enough that a descender and "@" stay clear of the narrowest key's sides.
    dc->SelectFont(CreateFont(u"Tahoma", -(rowHeight * 5 / 8), kBoldWeight));
    dc->SetBackgroundMode(BackgroundMode::kTransparent);
    dc->SetTextAlign(TextAlign{TextAlignX::kCenter, TextAlignY::kTop});
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics)) return;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const PanelKey& key = keys_[i];
        const Rect face = OffsetRect(key.rect, -at.left, -at.top);
        const bool pressed = pressed_ == i;
        const bool latched = key.kind == PanelKeyKind::kShift && shifted_;
        // A pixel of the panel shows between keys.
        FillRect(dc.get(), Rect{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1},
                 pressed   ? kPressedKeyColour
                 : latched ? kLatchedKeyColour
                           : kKeyColour);
        dc->SetTextColour(pressed ? kKeyColour : kCaptionColour);
        ExtTextOut(dc.get(), (face.left + face.right) / 2,
                   face.top + (face.bottom - face.top - metrics.height) / 2,
                   TextOutOptions{.clipped = true}, &face, key.caption);
    }
}

std::optional<std::size_t> InputPanel::KeyAt(i32 x, i32 y) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (PointInRect(keys_[i].rect, x, y)) return i;
    }
    return std::nullopt;
}

void InputPanel::Act(const PanelKey& key) {
    Display& display = window_.GetDisplay();
    switch (key.kind) {
        case PanelKeyKind::kCharacter:
            display.InjectInput(Message{.kind = MessageKind::kChar, .key = key.character});
            // The shift holds for one character.
            if (shifted_) {
                shifted_ = false;
                LayOut();
            }
            return;
        case PanelKeyKind::kBack:
            PressKey(display, key::kBack);
            return;
        case PanelKeyKind::kEnter:
            PressKey(display, key::kEnter);
            return;
        case PanelKeyKind::kShift:
            shifted_ = !shifted_;
            LayOut();
            return;
        case PanelKeyKind::kAlphabet:
            alphabet_ = alphabet_ == PanelAlphabet::kLatin ? PanelAlphabet::kCyrillic
                                                           : PanelAlphabet::kLatin;
            LayOut();
            return;
    }
}

// A key acts when the stylus leaves it where it went down.
void InputPanel::Handle(const Message& m) {
    const Rect at = window_.ScreenRect();
    switch (m.kind) {
        case MessageKind::kPaint:
            Paint();
            return;
        case MessageKind::kStylusDown:
            pressed_ = KeyAt(at.left + m.x, at.top + m.y);
            window_.Invalidate();
            return;
        case MessageKind::kStylusUp: {
            const std::optional<std::size_t> pressed = std::exchange(pressed_, std::nullopt);
            window_.Invalidate();
            if (pressed && pressed == KeyAt(at.left + m.x, at.top + m.y)) Act(keys_[*pressed]);
            return;
        }
        default:
            return;
    }
}

bool SipShowIM(u32 flags) {
    const bool up = (flags & kSipfOn) != 0;
    DeviceTrace(up ? "sip on" : "sip off");
    if (Display* display = LiveDisplay()) display->GetInputPanel().Show(up);
    return true;
}

bool SHSipPreference(HWND window, SipState state) {
    DeviceTrace(std::string("sip ") + SipStateName(state));
    Display* display = window != nullptr ? &window->GetDisplay() : LiveDisplay();
    if (display == nullptr) return true;
    if (state == SipState::kUp) display->GetInputPanel().Show(true);
    if (state == SipState::kDown || state == SipState::kForceDown)
        display->GetInputPanel().Show(false);
    return true;
}

}  // namespace mv::platform
