#pragma once
// Engine internals: the life cycle of objects and components, shared by the scene files. Not for game code.

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace platform::detail {

struct Lifecycle {
    // Hooks.
    static void Activate(Object& root);
    /// Activates several subtrees as one batch: every OnCreate of all of them, then every OnEnable.
    static void Activate(const std::vector<Ref<Object>>& roots);
    static void Deactivate(Object& root);
    static void CreateAndEnable(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void RunPendingStarts();
    static void RunFrameHook(HookBit hook);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    // Destruction.
    static void MarkDoomed(Object& o);
    static void MarkDoomed(Component& c);
    static void ProcessDestroys();
    /// Runs the disable, then the destroy hooks of every object of the scene, then frees them all.
    static void Unload(Scene& scene);
    static void Unregister(Component& c);

    // The tree.
    static std::unique_ptr<Object> Detach(Object& o);
    static void Attach(std::unique_ptr<Object> o, Object* parent, Scene* scene);
    /// The scene that new roots join: the one being built, else the active one.
    static Scene& TargetScene();
    static Scene* building;

    static bool shuttingDown;
    static std::string Where(const Component& c, const char* hook);

private:
    static void CollectActive(Object& o, std::vector<Ref<Object>>& out, bool isRoot);
    static void CallDestroyHooks(const std::vector<Object*>& objects);
    static void Free(Object& o);
};

/// Scene manager internals.
void ProcessSceneLoads();
void ShutdownScenes();

}  // namespace platform::detail
