/*
 * Keeps the preferences in one map in memory: Load replaces it from the file, the getters and
 * SetString work on the map alone, and Save writes it back. Load must come before Save, since it
 * sets the path.
 */
#include "platform/services/Preferences.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/DataFolder.h"

namespace platform::services::Preferences {
namespace {

std::string path;
std::map<std::string, std::string> values;

}  // namespace

void Load(const std::string& file) {
    path = file;
    values.clear();
    // An empty path gives a set that lives in memory for this run; Save then returns false.
    if (path.empty()) return;
    auto text = DataFolder::Read(path);
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("The preferences in " + path + " are damaged; they were moved to " + path +
                   ".damaged and start empty.");
        std::error_code ec;
        // Moving the damaged file aside keeps the next Save from overwriting it. The error code
        // form does not throw if the move fails.
        std::filesystem::rename(path, path + ".damaged", ec);
        return;
    }
    for (const auto& [k, v] : doc.items())
        if (v.is_string()) values[k] = v.get<std::string>();
}

std::optional<std::string> GetString(const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}
bool HasKey(const std::string& key) {
    return values.count(key) != 0;
}

bool Save() {
    if (path.empty()) return false;
    nlohmann::json doc(values);
    return DataFolder::WriteAtomically(path, doc.dump(2));
}

}  // namespace platform::services::Preferences
