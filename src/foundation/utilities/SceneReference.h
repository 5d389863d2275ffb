#pragma once
// A scene named by its path, as content sets it on data assets. Scene loading uses its SceneName.

#include <string>

#include "platform/json/Fields.h"

namespace game {

class SceneReference {
public:
    std::string scenePath;  // "" when not set

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }

    /// The text after the last "/" up to its last "." ("Scenes/Forest.scene" is "Forest").
    std::string SceneName() const {
        const auto slash = scenePath.rfind('/');
        std::string name = slash == std::string::npos ? scenePath : scenePath.substr(slash + 1);
        const auto dot = name.rfind('.');
        return dot == std::string::npos ? name : name.substr(0, dot);
    }

    std::string ToString() const { return scenePath; }
    explicit operator std::string() const { return scenePath; }

    JSON_FIELDS(SceneReference, scenePath);
};

}  // namespace game
