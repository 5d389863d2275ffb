/*
 * Holds the scene builders, the active and kept scenes and a queue of requested loads. Load only
 * adds to the queue; ProcessSceneLoads empties it and CarryOut swaps the active scene, so code
 * running inside a scene does not lose it in the middle of a call to Load. KeepOnLoad moves a root
 * to the kept scene, which loads leave alone. The tag searches walk both scenes, the active one
 * first.
 */
#include "platform/scene/Scene.h"

#include <map>
#include <stdexcept>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace platform {

// SceneManager is a namespace and cannot itself be a friend of Scene, so this class reaches the
// private members on behalf of the functions here.
class SceneManagerAccess {
public:
    static std::unique_ptr<Scene> Make(std::string name) {
        auto scene = std::make_unique<Scene>();
        scene->name_ = std::move(name);
        return scene;
    }
    static void SetBuilding(Scene& s, bool building) { s.building_ = building; }
    static std::vector<std::unique_ptr<Object>>& Roots(Scene& s) { return s.roots_; }
};

namespace {

struct PendingLoad {
    std::shared_ptr<SceneLoad> progress;
    std::function<void()> onLoaded;
};

struct State {
    // The transparent comparator lets Exists look up a string_view without building a std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    // Both scenes exist from the start, so Active() and Kept() can dereference without a check.
    std::unique_ptr<Scene> active = SceneManagerAccess::Make("");
    std::unique_ptr<Scene> kept = SceneManagerAccess::Make("KeptOnLoad");
    std::vector<PendingLoad> pending;
    Event<const std::string&> loaded;
};

State& state() {
    static State s;
    return s;
}

void Walk(Object& o, std::string_view tag, std::vector<Ref<Object>>& out, bool first) {
    // Returning here skips the whole subtree, so a tagged child of an inactive or doomed object is
    // not found.
    if (o.IsDoomed() || !o.ActiveInHierarchy()) return;
    if (o.CompareTag(tag)) {
        out.emplace_back(&o);
        if (first) return;
    }
    for (const Ref<Object>& child : o.Children()) {
        Walk(*child, tag, out, first);
        // In `first` mode a non-empty `out` is the signal to stop, so callers must pass it in
        // empty.
        if (first && !out.empty()) return;
    }
}

std::vector<Ref<Object>> WithTag(std::string_view tag, bool first) {
    std::vector<Ref<Object>> out;
    for (Scene* scene : SceneManager::Loaded()) {
        for (const Ref<Object>& root : scene->Roots()) {
            Walk(*root, tag, out, first);
            if (first && !out.empty()) return out;
        }
    }
    return out;
}

void CarryOut(PendingLoad& load) {
    State& s = state();
    const std::string name = load.progress->name;
    // Runs before `active` is replaced, so hooks called from it still see the old scene as
    // Active().
    detail::Lifecycle::Unload(*s.active);
    s.active = SceneManagerAccess::Make(name);
    Scene& scene = *s.active;
    SceneManagerAccess::SetBuilding(scene, true);
    detail::Lifecycle::building = &scene;
    auto it = s.builders.find(name);
    if (it != s.builders.end()) {
        // A copy, so that a builder which registers its own name again does not replace the
        // function being executed.
        const SceneManager::Builder builder = it->second;
        // The result is ignored: after a failed build the load continues with whatever roots were
        // made.
        Guard("building scene " + name, [&] { builder(scene); });
    }
    detail::Lifecycle::building = nullptr;
    SceneManagerAccess::SetBuilding(scene, false);
    std::vector<Ref<Object>> roots;
    // Collected into a separate list first, so hooks that add or remove roots do not disturb this
    // loop. Roots switched off by the builder are left out.
    for (const Ref<Object>& root : scene.Roots()) {
        if (root->ActiveSelf()) roots.push_back(root);
    }
    detail::Lifecycle::Activate(roots);
    detail::Lifecycle::ProcessDestroys();
    load.progress->progress = 1;
    // Set before the notice and the callback, so both see the load as done.
    load.progress->done = true;
    const Event<const std::string&> notice = s.loaded;
    Guard("scene loaded notice", [&] { notice.Raise(name); });
    if (load.onLoaded) Guard("scene load callback", load.onLoaded);
    detail::Lifecycle::RunPendingStarts();
}

}  // namespace

std::vector<Ref<Object>> Scene::Roots() const {
    std::vector<Ref<Object>> out;
    out.reserve(roots_.size());
    // Doomed roots still sit in roots_, so RootCount() can be larger than the size of this list.
    for (const auto& r : roots_) {
        if (!r->IsDoomed()) out.emplace_back(r.get());
    }
    return out;
}

namespace SceneManager {

void Register(std::string name, Builder builder) {
    state().builders[std::move(name)] = std::move(builder);
}

bool Exists(std::string_view name) {
    return state().builders.find(name) != state().builders.end();
}

std::vector<std::string> Names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, _] : state().builders) out.push_back(name);
    return out;
}

std::shared_ptr<SceneLoad> Load(std::string name, std::function<void()> onLoaded) {
    if (!Exists(name)) throw std::invalid_argument("Unknown scene \"" + name + "\"");
    auto progress = std::make_shared<SceneLoad>();
    progress->name = std::move(name);
    progress->progress = 0.1f;
    // Requests are not merged: loading A and then B in one frame builds both in turn, and B ends
    // up active.
    state().pending.push_back({progress, std::move(onLoaded)});
    return progress;
}

bool IsLoading() {
    return !state().pending.empty();
}
Scene& Active() {
    return *state().active;
}
const std::string& ActiveName() {
    return state().active->Name();
}
Scene& Kept() {
    return *state().kept;
}

void KeepOnLoad(Ref<Object> object) {
    Object& root = object->Root();
    Scene& kept = *state().kept;
    if (&root.GetScene() == &kept) return;
    auto& from = SceneManagerAccess::Roots(root.GetScene());
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == from.end()) return;
    // Ownership is taken out first; erasing the slot while it still held the pointer would destroy
    // the object.
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);
    detail::Lifecycle::Attach(std::move(owned), nullptr, &kept);
}

Event<const std::string&>& SceneLoaded() {
    return state().loaded;
}

std::vector<Scene*> Loaded() {
    return {state().active.get(), state().kept.get()};
}

}  // namespace SceneManager

Ref<Object> FindWithTag(std::string_view tag) {
    auto found = WithTag(tag, true);
    return found.empty() ? Ref<Object>() : found.front();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    return WithTag(tag, false);
}

namespace detail {

void ProcessSceneLoads() {
    // Loads asked for while these are carried out wait for the next frame's end.
    std::vector<PendingLoad> batch;
    // The swap also keeps a Load made from a hook from growing the vector this loop is walking.
    batch.swap(state().pending);
    for (PendingLoad& load : batch) CarryOut(load);
}

void ShutdownScenes() {
    State& s = state();
    // Dropped loads never run their callbacks, and their SceneLoad keeps `done` false.
    s.pending.clear();
    SceneManagerAccess::Roots(*s.active).clear();
    SceneManagerAccess::Roots(*s.kept).clear();
    // A fresh empty scene keeps Active() valid after shutdown; the kept scene is emptied but stays
    // the same object.
    s.active = SceneManagerAccess::Make("");
}

}  // namespace detail
}  // namespace platform
