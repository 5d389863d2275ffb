#pragma once
// Scenes and their loading. A scene is a named set of root objects, made by a builder function that content
// registers. One scene is active at a time; objects marked to survive loads live on in the kept scene.
//
// A load takes effect at the end of the frame in which it was asked for, in this order: the old scene's disable and
// destroy hooks; the new scene is built and its create and enable hooks run; objects destroyed by those hooks
// (duplicate single instances) go; the SceneLoaded event and the load's callback; then OnStart hooks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Object.h"

namespace platform {

class Scene {
public:
    const std::string& Name() const { return name_; }
    /// The root objects, skipping those destroyed this frame.
    std::vector<Ref<Object>> Roots() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Object;
    friend struct detail::Lifecycle;
    friend class SceneManagerAccess;
    std::string name_;
    bool building_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
};

/// The progress of a scene load; valid until the load is done.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool done = false;
};

namespace SceneManager {

using Builder = std::function<void(Scene&)>;

/// Makes a scene loadable by name. Registering a name twice replaces its builder.
void Register(std::string name, Builder builder);
bool Exists(std::string_view name);
std::vector<std::string> Names();

/// Asks for a load at the end of this frame; `onLoaded` runs after the new scene's create and enable hooks, even if
/// whoever asked is gone by then. Throws std::invalid_argument for an unknown name.
std::shared_ptr<SceneLoad> Load(std::string name, std::function<void()> onLoaded = {});
/// True between a Load call and the end of the frame that carries it out.
bool IsLoading();

Scene& Active();
const std::string& ActiveName();
/// The scene of objects that survive loads.
Scene& Kept();
/// Marks the object's root to survive scene loads. It is not re-parented, and under a kept root this does nothing.
void KeepOnLoad(Ref<Object> object);

/// Raised after each load, with the new scene's name (also for the first scene).
Event<const std::string&>& SceneLoaded();

/// Every loaded scene: the active one, then the kept one.
std::vector<Scene*> Loaded();

}  // namespace SceneManager

/// The first component of type T under the loaded scenes, depth first; only on active objects unless asked.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::Loaded()) {
        for (const Ref<Object>& root : scene->Roots()) {
            if (auto found = root->GetInChildren<T>(includeInactive)) return found;
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> out;
    for (Scene* scene : SceneManager::Loaded()) {
        for (const Ref<Object>& root : scene->Roots()) {
            auto found = root->GetAllInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

/// The first active object with the tag, depth first through the loaded scenes; empty when none.
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

}  // namespace platform
