#pragma once

#include "platform/int_types.h"

namespace mv::platform {

// What a window's handler is told, on the user-interface thread.
enum class MessageKind {
    kStylusDown,
    kStylusMove,
    kStylusUp,
    // The right button (a tap and hold on the device) down and up, at client pixels.
    kRightDown,
    kRightUp,
    kKeyDown,
    kKeyUp,
    // A character typed (the keyboard's text, the input panel's key): `key` is its UTF-16 unit.
    // It follows the key down that typed it, as the device's keyboard gives it.
    kChar,
    kTimer,
    kPaint,
    kClose,
    kPosted,
    // Device input only, never handed to a window: the window lost the focus.
    kFocusLost,
    // A window's new size: x is its width, y its height.
    kSize,
    // The main window was activated (wParam 1) or deactivated (wParam 0).
    kActivate,
};

// Key codes of the device: what the key-down and key-up messages carry.
namespace key {
inline constexpr u32 kBack = 8;
inline constexpr u32 kEnter = 13;
inline constexpr u32 kEscape = 27;
inline constexpr u32 kLeft = 37;
inline constexpr u32 kUp = 38;
inline constexpr u32 kRight = 39;
inline constexpr u32 kDown = 40;
inline constexpr u32 kTab = 9;
inline constexpr u32 kSpace = 32;
inline constexpr u32 kEnd = 35;
inline constexpr u32 kHome = 36;
inline constexpr u32 kDelete = 46;
// The application buttons; the shell's default keys for them are F1 to F4.
inline constexpr u32 kApp1 = 0xC1;
inline constexpr u32 kApp2 = 0xC2;
inline constexpr u32 kApp3 = 0xC3;
inline constexpr u32 kApp4 = 0xC4;
}  // namespace key

// Posted only to wake the user-interface thread's loop, which then looks again at what it waits
// for; nobody handles it.
inline constexpr u32 kWmNull = 0;
// A command from a menu, a button or a key, posted with the command's id as wParam.
inline constexpr u32 kWmCommand = 0x0111;
// Posted by the system when it is low on memory, for programs to give back what they can.
inline constexpr u32 kWmHibernate = 1023;

struct Message {
    MessageKind kind = MessageKind::kPaint;
    // Stylus messages: client pixels.
    i32 x = 0;
    i32 y = 0;
    // Key messages: the device code and, for a key down, how many presses it stands for.
    u32 key = 0;
    u32 repeat = 1;
    // Timer messages: the timer's id; posted messages: the message and its two parameters.
    u32 id = 0;
    i64 wParam = 0;
    i64 lParam = 0;
};

}  // namespace mv::platform
