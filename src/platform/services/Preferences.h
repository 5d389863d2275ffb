#pragma once
// Stored preferences: a few named texts kept on the device (the download state of the level content lives here).
// They are read once from `preferences.json` in the data folder and written whole, atomically, by Save, so that
// a crash leaves the previous or the new set and never a mix.

#include <optional>
#include <string>

namespace platform::services::Preferences {

/// Reads the file (a missing one is an empty set; a damaged one is logged, kept aside as `<path>.damaged`, and
/// read as empty).
void Load(const std::string& path);

std::optional<std::string> GetString(const std::string& key);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);

/// Writes the set to disk now. Returns false (logged, old file kept) when it cannot.
bool Save();

}  // namespace platform::services::Preferences
