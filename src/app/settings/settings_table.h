#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/int_types.h"
#include "platform/settings/settings_format.h"

namespace mv {

class AppContext;
struct DocumentSettings;

// The section of the application's key that holds every setting of the program.
inline constexpr std::u16string_view kSettingsSection = u"Settings";

// Whether slow passages are looked for, as the JamSuspicion setting stores it.
bool JamSuspicionOn(AppContext& context);

// The host of the program's update and traffic service, the default of both servers.
inline constexpr std::u16string_view kServiceHost = u"localhost";

enum class SettingKind : u8 { kNumber, kText };

// Where a setting's default comes from: the table, the value the context or the document holds
// when the read happens (so that writing it back unchanged stores that value), or the device.
enum class SettingDefault : u8 { kFixed, kCurrent, kDevice };

// Who reads a setting: the start-up, the context's constructor, the document's constructor, the
// view's first paint, a new document, the hardware-key dialog.
enum class SettingReader : u8 {
    kStartUp,
    kContext,
    kDocument,
    kFirstPaint,
    kNewDocument,
    kKeyDialog
};

// Who writes it: nobody, the bulk writer (SaveSettings), the document's close, or a writer of
// its own when the one value changes.
enum class SettingWriter : u8 { kNever, kBulk, kClose, kOwn };

// What the settings are read into and written from.
struct SettingsSubject {
    explicit SettingsSubject(AppContext& of, DocumentSettings* withDocument = nullptr)
        : context(of), document(withDocument) {}

    AppContext& context;
    // None while the context is being made: the document does not exist yet.
    DocumentSettings* document = nullptr;
    // The device's OEM information text, which decides whether lines are drawn thin.
    std::u16string_view oemInfo;
    // Takes the hardware buttons for the program; true when they were taken.
    std::function<bool()> takeButtons;
    // State of the main frame, which the close reads.
    bool fullScreen = false;
    // Values read that take effect with a later one: the view's corner with its scale, the
    // finish latitude with its longitude.
    i32 startLatitude = 0;
    i32 startLongitude = 0;
    i32 finishLatitude = 0;
};

// One value of the settings store.
struct SettingEntry {
    std::u16string_view name;
    SettingKind kind;
    SettingDefault defaultRule;
    // The default when the rule is kFixed, by kind.
    i32 fixedNumber;
    std::u16string_view fixedText;
    SettingReader reader;
    SettingWriter writer;
    // The place of the value in its writer's order, from 1; 0 for a writer that writes one value.
    u8 writeStep;
    // The working value as it is stored; none when there is nothing to store (the view's corner
    // off the map). The default of the rules other than kFixed. Null when nothing here writes it.
    std::optional<platform::SettingValue> (*stored)(SettingsSubject&);
    // Puts a value read into the working state; null when its reader is not one of the
    // constructors.
    void (*apply)(SettingsSubject&, const platform::SettingValue&);
};

// Every value of the settings store; the constructors read theirs in this order.
std::span<const SettingEntry> SettingsTable();

}  // namespace mv
