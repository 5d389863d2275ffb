/*
 * Keeps one process-wide table of texts with the language they belong to, filled from JSON and
 * read by key. A file load reads the whole file and hands it to the text load, which builds a new
 * table and then moves it over the old one. Lookups read whatever table is in place at that
 * moment.
 */
#include "platform/core/Localisation.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "platform/json/Value.h"

namespace platform::Localisation {
namespace {

struct Terms {
    std::string language;
    std::unordered_map<std::string, std::string> texts;
};

Terms& terms() {
    static Terms instance;
    return instance;
}

}  // namespace

void LoadFile(const std::string& path, std::string_view language) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Localisation: cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    LoadText(text.str(), language, path);
}

void LoadText(std::string_view json, std::string_view language, std::string_view name) {
    json::Value document = json::Parse(json, name);
    if (!document.IsObject()) throw json::Error(std::string(name) + ": expected an object of terms");
    // Filled apart from the live table, so a bad value halfway through throws with the earlier
    // language and texts still intact.
    Terms loaded;
    loaded.language = language;
    for (const auto& [key, value] : document.Members()) {
        if (!value.IsString())
            throw json::Error(std::string(name) + ": " + key + ": expected a text, got " + value.Describe());
        loaded.texts[key] = value.AsString();
    }
    terms() = std::move(loaded);
}

void Clear() {
    terms() = Terms{};
}

// The reference is to the live field, so a later load or Clear changes what it reads.
const std::string& Language() {
    return terms().language;
}
std::size_t Count() {
    return terms().texts.size();
}

std::string Term(std::string_view key) {
    return TryTerm(key).value_or(std::string(key));
}

// Gives a copy, which stays valid after the table is replaced.
std::optional<std::string> TryTerm(std::string_view key) {
    const auto& texts = terms().texts;
    auto it = texts.find(std::string(key));
    if (it == texts.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform::Localisation
