/*
 * Names the held alternative by visiting the variant; an empty value gives "nothing".
 */
#include "platform/machines/MachineValue.h"

namespace platform {

std::string_view KindOf(const MachineValue& value) {
    return std::visit([](const auto& v) { return MachineValueKind<std::decay_t<decltype(v)>>(); }, value);
}

}  // namespace platform
