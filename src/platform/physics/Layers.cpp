/*
 * Keeps one process-wide table of layer names, built on first use, and turns lists of names into
 * bit masks by looking them up in it.
 */
#include "platform/physics/Layers.h"

#include <array>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"

namespace platform {
namespace Layers {
namespace {

using Table = std::array<std::string, kCount>;

Table BuiltIn() {
    Table t;
    t[0] = "Default";
    t[1] = "Player";
    t[2] = "Enemy";
    t[3] = "Pickups";
    t[4] = "Ground";
    t[5] = "UI";
    t[6] = "Walls";
    return t;
}

Table& names() {
    static Table table = BuiltIn();
    return table;
}

}  // namespace

int NameToLayer(std::string_view name) {
    // Unnamed layers hold the empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    const auto& table = names();
    for (int i = 0; i < kCount; ++i) {
        // If two layers share a name, the lowest number wins.
        if (table[i] == name) return i;
    }
    return -1;
}

const std::string& LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return names()[layer];
}

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
    }
    names()[layer] = std::move(name);
}

void ResetNames() {
    names() = BuiltIn();
}

}  // namespace Layers

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            Log::Warning("no layer is named \"" + std::string(name) + "\"; name it with Layers::SetName first");
            continue;
        }
        // "Player" and "Ground" are layers 1 and 4 in the built-in table, giving 2 | 16 = 18. The
        // unsigned 1u keeps the shift valid for layer 31.
        bits |= 1u << layer;
    }
    return LayerMask(bits);
}

}  // namespace platform
