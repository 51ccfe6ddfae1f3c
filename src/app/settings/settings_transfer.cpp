#include "app/settings/settings_transfer.h"

#include <algorithm>
#include <vector>

namespace mv {
namespace {

using platform::SettingValue;

SettingValue DefaultOf(const SettingEntry& entry, SettingsSubject& subject) {
    if (entry.defaultRule != SettingDefault::kFixed) {
        if (std::optional<SettingValue> current = entry.stored(subject)) return *current;
    }
    if (entry.kind == SettingKind::kNumber) return entry.fixedNumber;
    return std::u16string(entry.fixedText);
}

void ReadTableEntries(const platform::SettingsStore& store, SettingsSubject& subject,
                      SettingReader reader) {
    for (const SettingEntry& entry : SettingsTable()) {
        if (entry.reader != reader || entry.apply == nullptr) continue;
        SettingValue fallback = DefaultOf(entry, subject);
        const SettingValue value =
            entry.kind == SettingKind::kNumber
                ? SettingValue(store.GetInt(kSettingsSection, entry.name, std::get<i32>(fallback)))
                : SettingValue(store.GetString(kSettingsSection, entry.name,
                                               std::get<std::u16string>(fallback)));
        entry.apply(subject, value);
    }
}

// The entries of a writer in its order.
std::vector<const SettingEntry*> WriterOrder(SettingWriter writer) {
    std::vector<const SettingEntry*> entries;
    for (const SettingEntry& entry : SettingsTable()) {
        if (entry.writer == writer) entries.push_back(&entry);
    }
    std::ranges::sort(entries, {}, &SettingEntry::writeStep);
    return entries;
}

void WriteTableEntries(platform::SettingsStore& store, SettingsSubject& subject,
                       SettingWriter writer) {
    static const std::vector<const SettingEntry*> bulk = WriterOrder(SettingWriter::kBulk);
    static const std::vector<const SettingEntry*> close = WriterOrder(SettingWriter::kClose);
    for (const SettingEntry* entry : writer == SettingWriter::kBulk ? bulk : close) {
        const std::optional<SettingValue> value = entry->stored(subject);
        if (!value) continue;
        if (const i32* number = std::get_if<i32>(&*value)) {
            store.SetInt(kSettingsSection, entry->name, *number);
        } else {
            store.SetString(kSettingsSection, entry->name, std::get<std::u16string>(*value));
        }
    }
}

}  // namespace

void ReadContextSettings(const platform::SettingsStore& store, SettingsSubject& subject) {
    ReadTableEntries(store, subject, SettingReader::kContext);
}

void ReadDocumentSettings(const platform::SettingsStore& store, SettingsSubject& subject) {
    ReadTableEntries(store, subject, SettingReader::kDocument);
}

bool SaveSettings(platform::SettingsStore& store, SettingsSubject& subject) {
    WriteTableEntries(store, subject, SettingWriter::kBulk);
    return store.Flush();
}

void WriteCloseSettings(platform::SettingsStore& store, SettingsSubject& subject) {
    WriteTableEntries(store, subject, SettingWriter::kClose);
}

}  // namespace mv
