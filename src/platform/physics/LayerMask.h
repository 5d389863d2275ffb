#pragma once
// A set of physics layers, one bit per layer, for choosing what a query or trigger sees. Built from layer numbers
// or names; a name that no layer has adds nothing (and logs a warning naming it).

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask None() { return LayerMask(0); }
    /// The mask of one layer; empty for a number outside 0..31.
    static constexpr LayerMask Of(int layer) { return LayerMask(layer >= 0 && layer < 32 ? (1u << layer) : 0u); }
    /// The layers with these names.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// Every layer but those named.
    static LayerMask EverythingExcept(std::initializer_list<std::string_view> names) {
        return Everything().Except(names);
    }

    /// This mask without the named layers.
    LayerMask Except(std::initializer_list<std::string_view> names) const { return *this & ~GetMask(names); }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits_ >> layer) & 1u; }
    constexpr std::uint32_t Bits() const { return bits_; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.bits_ | b.bits_); }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return LayerMask(a.bits_ & b.bits_); }
    friend constexpr LayerMask operator~(LayerMask a) { return LayerMask(~a.bits_); }
    friend constexpr bool operator==(LayerMask a, LayerMask b) = default;

private:
    std::uint32_t bits_ = 0;
};

}  // namespace platform
