#pragma once
// Marks a field that content wires, naming the object it expects; read only by content tools.

#include <string>

namespace game {

struct AssignedInInspectorAttribute {
    std::string gameObjectName;
};

}  // namespace game
