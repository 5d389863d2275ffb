#pragma once
// Names one object template of the level content: the bundle's label and the template's key inside it. A reference
// without a label names a template built into the app (its key is the template's path), which tests and content
// use for pieces that ship with the game.

#include <string>

#include "platform/json/Fields.h"

namespace game {

struct AssetReference {
    std::string label;  // the bundle ("Forest"); empty for a built-in template
    std::string key;    // the template inside the bundle, or the built-in template's path

    bool IsSet() const { return !key.empty(); }
    std::string ToString() const { return label.empty() ? key : label + "/" + key; }

    JSON_FIELDS(AssetReference, label, key);
};

}  // namespace game
