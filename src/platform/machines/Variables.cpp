/*
 * Looks variables up by name for the header's Get and Set, and turns a missing name or a wrong
 * kind into an exception whose text begins with the owner's name.
 */
#include "platform/machines/Variables.h"

#include <stdexcept>

namespace platform {

// Names come out in the map's sorted order, not the order declared.
std::vector<std::string> Variables::Names() const {
    std::vector<std::string> names;
    names.reserve(values_.size());
    for (const auto& [name, _] : values_) names.push_back(name);
    return names;
}

const MachineValue& Variables::Slot(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        throw std::out_of_range(ownerName_ + " has no variable '" + std::string(name) + "'");
    }
    return it->second;
}

MachineValue& Variables::Slot(std::string_view name) {
    // The cast may drop const because this overload is reached only through a non-const object.
    return const_cast<MachineValue&>(static_cast<const Variables&>(*this).Slot(name));
}

void Variables::ThrowKind(std::string_view name, std::string_view wanted, const MachineValue& held) const {
    throw std::invalid_argument(ownerName_ + " variable '" + std::string(name) + "' holds a " +
                                std::string(KindOf(held)) + ", not a " + std::string(wanted));
}

}  // namespace platform
