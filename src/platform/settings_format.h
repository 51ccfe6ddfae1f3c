#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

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
// Values appear in sorted order, so the same settings always give the same file.
std::string FormatSettings(const Settings& settings);

// Lines that do not follow the format above are skipped, as are values under a malformed header.
Settings ParseSettings(std::string_view text);

// One value's line as the file holds it, without the line end: "WarnTime=dword:30".
std::string FormatSettingLine(std::u16string_view name, const SettingValue& value);

}  // namespace mv::platform
