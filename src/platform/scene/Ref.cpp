/*
 * Backs Refs with a table of slots that are reused after release. Release raises the slot's
 * generation, so older Refs stop matching: once slot 5 goes from generation 1 to 2, a Ref holding
 * (5, 1) finds nothing, even when a new object occupies the slot.
 */
#include "platform/scene/Ref.h"

namespace platform::detail {
namespace {
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
}  // namespace

std::vector<SlotTable::Entry>& SlotTable::Slots() {
    // Starts with one entry that fills slot 0, so the first slot handed out is 1.
    static std::vector<Entry> slots(1);
    return slots;
}

std::uint32_t SlotTable::Acquire(Tracked* target, std::uint32_t& generation) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].target = target;
    generation = slots[slot].generation;
    return slot;
}

void SlotTable::Release(std::uint32_t slot) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size()) return;
    slots[slot].target = nullptr;
    ++slots[slot].generation;
    FreeSlots().push_back(slot);
}

void SlotTable::ThrowDead(const char* kind) {
    throw DeadReference(std::string("Use of a ") + kind + " reference: the object is gone or was never set");
}

}  // namespace platform::detail
