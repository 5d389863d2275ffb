/*
 * Builds the text of a log line and passes it to the platform log. The templates in the header
 * turn a message into text, PrefixCodeSource puts the caller's name before it, PrefixTimestamp
 * puts the time before that, and Write sends the result. SourceName does the parsing: it narrows a
 * compiler's signature step by step to the qualified name, then splits that in two. Nothing here
 * keeps state between calls.
 */
#include "foundation/logging/HSDebug.h"

#include "platform/core/DateTime.h"

namespace game {

namespace {

// The index of the bracket that opens the one closing at `close`, or npos.
std::size_t MatchingOpen(std::string_view text, std::size_t close, char open, char shut) {
    // Walks backwards from `close` itself, which takes the depth to 1. For "F(int (*)(int))" the
    // inner pairs raise it to 2 and bring it back, so the result is the bracket right after F.
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (text[i] == shut) ++depth;
        if (text[i] == open && --depth == 0) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string HSDebug::SourceName(std::string_view signature) {
    // "void game::Outer::Inner::Operation(int) const [with T = int]" and kin.
    if (auto with = signature.find(" [with "); with != std::string_view::npos) signature = signature.substr(0, with);
    // Cutting here leaves the enclosing function's signature, so a line logged inside a lambda
    // carries that function's name.
    if (auto lambda = signature.find("::<lambda"); lambda != std::string_view::npos) {
        signature = signature.substr(0, lambda);
    }
    // Searching from the end steps over trailing qualifiers such as " const". The template clause
    // had to go first, as its types may hold brackets of their own.
    const std::size_t close = signature.rfind(')');
    if (close == std::string_view::npos) return {};
    const std::size_t open = MatchingOpen(signature, close, '(', ')');
    if (open == std::string_view::npos || open == 0) return {};
    std::string_view name = signature.substr(0, open);
    // The name starts after the last space outside template brackets (the return type goes before it).
    int depth = 0;
    // In "std::map<int, int> game::A::B" the space after the comma is at depth 1 and is ignored;
    // the one after '>' counts, so the name starts at "game". Without any such space, as for a
    // constructor, it starts at 0.
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (name[i] == ' ' && depth == 0) start = i + 1;
    }
    name = name.substr(start);
    std::string qualified(name);
    for (std::string_view hidden : {"{anonymous}::", "(anonymous namespace)::"}) {
        for (auto at = qualified.find(hidden); at != std::string::npos; at = qualified.find(hidden)) {
            qualified.erase(at, hidden.size());
        }
    }
    if (qualified.starts_with("game::")) qualified.erase(0, 6);
    // `name` now views `qualified`, which must stay unchanged until the return statements have
    // copied the parts out.
    name = qualified;
    // Split off the operation at the last "::" outside template brackets.
    depth = 0;
    // Later matches overwrite earlier ones, so "Outer::Inner::Operation" becomes
    // "Outer::Inner.Operation". A free function has no split and returns its bare name.
    std::size_t split = std::string_view::npos;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') split = i;
    }
    if (split == std::string_view::npos) return std::string(name);
    return std::string(name.substr(0, split)) + "." + std::string(name.substr(split + 2));
}

std::string HSDebug::PrefixCodeSource(std::string_view text, Where where) {
    const std::string source = SourceName(where.function_name());
    if (source.empty()) return std::string(text);
    // The leading space adds to the one after the timestamp's bar, hence the two spaces in a
    // finished line.
    return " " + source + " - " + std::string(text);
}

std::string HSDebug::PrefixTimestamp(std::string_view text) {
    return platform::Format("{0:HH:mm:ss.ffff}", platform::DateTime::Now()) + " | " + std::string(text);
}

void HSDebug::Write(platform::LogLevel level, const std::string& line, const platform::Object* context) {
    platform::Log::Write(level, line, context ? context->Path() : std::string());
}

}  // namespace game
