#pragma once
// Colours on the canvas are glm::vec4 in 0..1, not premultiplied. Helpers to write them as hex and to parse the
// names and forms that text tags use.

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace platform {

/// 0xRRGGBB (opaque) or, with `alpha`, that alpha.
constexpr glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

/// "red", "#f80", "#ff8800", "#ff880080"; empty for anything else.
std::optional<glm::vec4> ParseColor(std::string_view text);

}  // namespace platform
