#pragma once
// Where remote configuration comes from: a folder of `<Key>.json` files, or an http(s) address that answers one
// JSON object of keys. Reading either gives a map from key to the key's text (a member that is a JSON string is
// that string; any other value is its JSON text). A key that is not a plain name is skipped, so none can lead
// outside its folder. Either form holds at most kMaxTuningBytes in all; more is refused whole, naming the source.

#include <functional>
#include <map>
#include <string>

namespace platform::services {

using ConfigValues = std::map<std::string, std::string>;

inline constexpr std::size_t kMaxTuningBytes = 16u << 20;

struct ConfigFetch {
    bool ok = false;
    ConfigValues values;
    std::string error;  // one clear message when not ok
};

class ConfigSource {
public:
    /// `location` is a folder or an http(s) address; `overlay`, when set, is a second folder whose keys replace
    /// the first one's (the tester folder). For an address, `query` is appended (such as "environment=development").
    ConfigSource(std::string location, std::string overlay = {}, std::string query = {});

    bool IsAddress() const { return address_; }
    const std::string& Location() const { return location_; }

    /// Reads the source; `done` runs on a later frame. The `config` failure switch (and `network` for an
    /// address) makes it fail.
    void Fetch(std::function<void(ConfigFetch)> done) const;

    /// Reads a folder now (for the folder form and tests).
    static ConfigFetch ReadFolder(const std::string& folder, const std::string& overlay);
    /// Reads the text of a JSON object of keys.
    static ConfigFetch ReadObject(const std::string& text, const std::string& where);

private:
    std::string location_, overlay_, query_;
    bool address_ = false;
};

}  // namespace platform::services
