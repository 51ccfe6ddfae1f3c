#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// Where a setting lives: the registry key (application key and section, '\' separated) and the
// value's name. Like the registry, keys and names are matched without regard to ASCII case.
struct SettingPlace {
    std::u16string key;
    std::u16string name;
};

struct SettingPlaceLess {
    bool operator()(const SettingPlace& a, const SettingPlace& b) const;
};

// An integer (the registry's DWORD) or a string.
using SettingValue = std::variant<i32, std::u16string>;
using Settings = std::map<SettingPlace, SettingValue, SettingPlaceLess>;

// The settings file is UTF-8 text, one key header followed by its values:
//   [Software\\Ulvarin\\Maravel\\Settings]
//   WarnTime=dword:30
//   MapperDir=string:\\Storage Card\\Maps
// In keys, names and strings '\', '=' and '[' are written "\\", "\=" and "\[", and control
// characters and unpaired surrogates "\uXXXX", so that every string reads back as it was written.
// A DWORD is read over its whole range, signed or unsigned ("dword:4294967295" is -1), and
// written signed.
//
// The file as its lines. Both editions and the user share it, so writing a value replaces only
// that value's line or adds one, and every other line (a comment, a value of a kind the programs
// do not know, a hand edit they cannot read, text that is not UTF-8) stays as it was, byte for
// byte. A value added to a key goes before the first of the key's values whose name sorts after
// it, a new key to the end: a file the programs wrote stays sorted.
class SettingsText {
public:
    explicit SettingsText(std::string_view text = {});

    // The values of the lines that follow the format; a value whose line cannot be read (a
    // `dword:0x10`, a `binary:`) is missing, as a value of another kind would be.
    const Settings& Values() const { return values_; }
    // Replaces the line of `place`, or adds one; the same value as the file holds changes nothing.
    void Set(const SettingPlace& place, const SettingValue& value);
    std::string Text() const;

private:
    struct Line {
        // As the file holds it, with its line end when it has one.
        std::string text;
        // A key header: its key, none when it cannot be read.
        bool header = false;
        std::optional<std::u16string> key{};
        // A value's line (read or not): where the value lives.
        std::optional<SettingPlace> place{};
    };
    std::size_t PlaceForNew(const SettingPlace& place);

    std::vector<Line> lines_;
    Settings values_;
};

// One value's line as the file holds it, without the line end: "WarnTime=dword:30".
std::string FormatSettingLine(std::u16string_view name, const SettingValue& value);

}  // namespace mv::platform
