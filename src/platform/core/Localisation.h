#pragma once
// The game's texts in one language: a JSON object of term -> text, loaded once at start, before any scene is
// created, so every creation hook can already look terms up. An unknown term gives the term itself, so a
// missing text shows what is missing instead of nothing.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace Localisation {

/// Replaces the loaded terms with those of a file. Throws json::Error (naming the file) if it is not a JSON object
/// of texts, and std::runtime_error if it cannot be read; the terms loaded before stay in place then.
void LoadFile(const std::string& path, std::string_view language);
/// The same from text already in hand.
void LoadText(std::string_view json, std::string_view language, std::string_view name = "terms");
void Clear();

/// The language last loaded, or empty.
const std::string& Language();
std::size_t Count();

/// The term's text, or the term itself if it is unknown.
std::string Term(std::string_view key);
/// The term's text only if it is known.
std::optional<std::string> TryTerm(std::string_view key);

}  // namespace Localisation

/// Shorthand for Localisation::Term, as screens use it.
inline std::string Term(std::string_view key) {
    return Localisation::Term(key);
}

}  // namespace platform
