/*
 * Turns the colour text of a tag into a glm::vec4, or into nothing when the text fits no known
 * form. One pair of matching quotes comes off first; a leading # then leads to the hex digits, and
 * other text is looked up by name. Both ways end in Hex, so the result is opaque unless the text
 * itself has alpha digits.
 */
#include "platform/ui/Colors.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform {

std::optional<glm::vec4> ParseColor(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 18> kNames{{
        {"red", 0xFF0000},
        {"green", 0x00FF00},
        {"blue", 0x0000FF},
        {"yellow", 0xFFFF00},
        {"white", 0xFFFFFF},
        {"black", 0x000000},
        {"orange", 0xFFA500},
        {"purple", 0xA020F0},
        {"grey", 0x808080},
        {"gray", 0x808080},
        {"cyan", 0x00FFFF},
        {"magenta", 0xFF00FF},
        {"lime", 0x00FF00},
        {"brown", 0xA52A2A},
        {"navy", 0x000080},
        {"teal", 0x008080},
        {"silver", 0xC0C0C0},
        {"maroon", 0x800000},
    }};
    // The size check keeps a lone quote, which is its own front and back, from counting as a pair.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (const auto& [name, rgb] : kNames) {
            if (name.size() != text.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < name.size() && same; ++i) {
                // Only the text is lowered, so the names in the table must stay lower case.
                same = std::tolower(static_cast<unsigned char>(text[i])) == name[i];
            }
            if (same) return Hex(rgb);
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    std::uint32_t v = 0;
    for (char c : hex) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        // More than eight digits push the first ones out of v, but the switch rejects that length
        // anyway.
        v = v * 16 + std::uint32_t(d);
    }
    switch (hex.size()) {
        case 3: {
            const std::uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
            // Times 17 doubles a hex digit: F is 15 and becomes 255, so #f80 equals #ff8800.
            return Hex((r * 17) << 16 | (g * 17) << 8 | (b * 17));
        }
        case 4: {
            const std::uint32_t r = (v >> 12) & 0xF, g = (v >> 8) & 0xF, b = (v >> 4) & 0xF, a = v & 0xF;
            return Hex((r * 17) << 16 | (g * 17) << 8 | (b * 17), float(a * 17) / 255.0f);
        }
        case 6: return Hex(v);
        case 8: return Hex(v >> 8, float(v & 0xFF) / 255.0f);
        default: return std::nullopt;
    }
}

}  // namespace platform
