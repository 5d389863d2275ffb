/*
 * Turns one JSON text into a tree of JsonValue nodes, and quotes strings for writing JSON.
 * ParseJson descends recursively: its inner functions share one read position, each leaves it just
 * past what it consumed, and the reader for values calls itself for members and items. Afterwards
 * the whole text must be used up. A failure leaves by exception, so no half-built tree is
 * returned.
 */
#pragma once
// A small JSON reader and string quoting for the loopback test servers: objects, arrays, strings, numbers,
// true, false and null. Throws std::runtime_error on anything else.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::services::testing {

// One node; kind tells which of the other fields counts. A number fills both number and text, the
// latter with its original spelling, which a double may not keep for long integers.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;  // in document order

    // Searches in document order, so the first of two equal names wins. Gives null for a missing
    // name and for a value that is not an object. The pointer leads into this node and is valid
    // only while the node lives unchanged.
    const JsonValue* Find(const std::string& name) const {
        for (const auto& [k, v] : members)
            if (k == name) return &v;
        return nullptr;
    }
};

inline JsonValue ParseJson(const std::string& s) {
    std::size_t i = 0;
    auto fail = [&](const char* what) -> void { throw std::runtime_error(std::string("bad json: ") + what); };
    auto skip = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    };
    // Declared before it is assigned, because its body has to call itself by this name.
    std::function<JsonValue()> value;
    auto string = [&]() {
        std::string out;
        if (s[i] != '"') fail("string");
        ++i;
        while (i < s.size() && s[i] != '"') {
            char c = s[i++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size()) fail("escape");
            char e = s[i++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    // Four hex digits become UTF-8 of one to three bytes: 00E9 gives C3 A9, and
                    // 20AC gives E2 82 AC.
                    unsigned code = std::stoul(s.substr(i, 4), nullptr, 16);
                    i += 4;
                    if (code < 0x80) {
                        out += static_cast<char>(code);
                    } else if (code < 0x800) {
                        out += static_cast<char>(0xC0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (code >> 12));
                        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    break;
                }
                // Covers the quote, the backslash and the slash, which stand for themselves.
                default: out += e;
            }
        }
        if (i >= s.size()) fail("unterminated string");
        ++i;
        return out;
    };
    value = [&]() -> JsonValue {
        skip();
        if (i >= s.size()) fail("end");
        JsonValue v;
        char c = s[i];
        if (c == '{') {
            v.kind = JsonValue::Kind::Object;
            ++i;
            skip();
            // An empty object is handled here because the loop below demands a key. At the end of
            // the text s[i] reads as a null character, which matches no bracket, so a cut-off
            // object ends in a failure.
            if (s[i] == '}') return ++i, v;
            for (;;) {
                skip();
                std::string key = string();
                skip();
                if (s[i++] != ':') fail("colon");
                v.members.emplace_back(key, value());
                skip();
                if (s[i] == ',') {
                    // After a comma the loop wants another key, so {"a":1,} is refused.
                    ++i;
                    continue;
                }
                if (s[i++] != '}') fail("object");
                return v;
            }
        }
        if (c == '[') {
            v.kind = JsonValue::Kind::Array;
            ++i;
            skip();
            if (s[i] == ']') return ++i, v;
            for (;;) {
                v.items.push_back(value());
                skip();
                if (s[i] == ',') {
                    ++i;
                    continue;
                }
                if (s[i++] != ']') fail("array");
                return v;
            }
        }
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.text = string();
            return v;
        }
        if (s.compare(i, 4, "null") == 0) return i += 4, v;
        if (s.compare(i, 4, "true") == 0) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
            return i += 4, v;
        }
        if (s.compare(i, 5, "false") == 0) {
            v.kind = JsonValue::Kind::Bool;
            return i += 5, v;
        }
        std::size_t used = 0;
        v.kind = JsonValue::Kind::Number;
        // Reports how many characters the number took: at 12.5,3 it is 4, which leaves the
        // position on the comma.
        v.number = std::stod(s.substr(i), &used);
        v.text = s.substr(i, used);
        i += used;
        return v;
    };
    JsonValue root = value();
    skip();
    // Refuses a second value after the first, as in {} {}.
    if (i != s.size()) fail("trailing text");
    return root;
}

inline std::string Quote(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up do not count as control characters and pass
    // unchanged.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace platform::services::testing
