#pragma once
// Names the components of a vector field for content tools.

#include <string>
#include <utility>
#include <vector>

namespace game {

struct VectorLabelsAttribute {
    explicit VectorLabelsAttribute(std::vector<std::string> labels) : Labels(std::move(labels)) {}
    std::vector<std::string> Labels;
};

}  // namespace game
