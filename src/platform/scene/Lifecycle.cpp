/*
 * Moves components through their hooks and decides the order in which objects die. Activation runs
 * OnCreate over a whole batch, then Enable, which puts a component on the lists of the frame hooks
 * it overrides and queues its OnStart; RunPendingStarts has to run before RunFrameHook for OnStart
 * to come first. Destruction takes two steps: MarkDoomed sets a flag and queues, and
 * ProcessDestroys later runs the hooks and frees. The queues hold Refs, which tell when their
 * target is gone, while the hook lists hold raw pointers that Unregister must clear.
 */
#include "platform/scene/Lifecycle.h"

#include <algorithm>

#include "platform/core/ErrorBoundary.h"

namespace platform::detail {

// While set, new root objects without a scene of their own go here instead of to the active scene.
Scene* Lifecycle::building = nullptr;
bool Lifecycle::shuttingDown = false;

namespace {

// The components that get one frame hook. A null item is one that left; `dirty` says there are
// some, and `walking` counts the walks in progress, which may be nested.
struct HookList {
    std::vector<Component*> items;
    int walking = 0;
    bool dirty = false;
};

struct State {
    HookList lists[3];
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

State& state() {
    static State s;
    return s;
}

// The order here, in kHookNames, in ListIndex and in a component's hookIndex_ must agree. The bits
// are not indices themselves: kFixedUpdate is 4 but has list 2.
constexpr HookBit kHooks[3] = {kUpdate, kLateUpdate, kFixedUpdate};
constexpr const char* kHookNames[3] = {"OnUpdate", "OnLateUpdate", "OnFixedUpdate"};

int ListIndex(HookBit hook) {
    return hook == kUpdate ? 0 : hook == kLateUpdate ? 1 : 2;
}

}  // namespace

// The active, living objects of a subtree, parents first. The root counts whatever its own flag says.
void Lifecycle::CollectActive(Object& o, std::vector<Ref<Object>>& out, bool isRoot) {
    // A child is tested by its own flags alone, because the walk reaches it only through parents
    // that passed.
    if ((isRoot && o.IsDoomed()) || (!isRoot && (!o.ActiveSelf() || o.doomed_))) return;
    out.emplace_back(&o);
    for (const auto& child : o.children_) CollectActive(*child, out, false);
}

namespace {
bool Live(const Object& o) {
    return o.ActiveInHierarchy() && !o.IsDoomed();
}
}  // namespace

std::string Lifecycle::Where(const Component& c, const char* hook) {
    return c.owner_->Path() + " " + c.TypeName() + "." + hook;
}

void Lifecycle::Activate(Object& root) {
    Activate(std::vector<Ref<Object>>{Ref<Object>(&root)});
}

// Two passes over the whole batch, so every OnCreate has been tried before the pass that calls
// OnEnable and a hook there can rely on its neighbours being created.
void Lifecycle::Activate(const std::vector<Ref<Object>>& roots) {
    std::vector<Ref<Object>> objects;
    for (const Ref<Object>& root : roots) {
        if (Object* o = root.TryGet()) CollectActive(*o, objects, true);
    }
    for (const Ref<Object>& ref : objects) {
        Object* o = ref.TryGet();
        // Walked by index with the size read each time, since a hook may add components and make
        // the vector move. Liveness is asked again for each one, because a hook may also
        // deactivate or destroy the object.
        for (std::size_t i = 0; o && i < o->components_.size(); ++i) {
            if (!Live(*o)) break;
            Component& c = *o->components_[i];
            if (c.created_ || c.doomed_) continue;
            // Set before the hook, so an activation started from inside OnCreate does not create
            // the component twice.
            c.created_ = true;
            Guard([&] { return Where(c, "OnCreate"); }, [&] { c.OnCreate(); });
        }
    }
    for (const Ref<Object>& ref : objects) {
        Object* o = ref.TryGet();
        for (std::size_t i = 0; o && i < o->components_.size(); ++i) {
            if (!Live(*o)) break;
            Component& c = *o->components_[i];
            if (c.created_ && c.enabled_ && !c.enableCalled_ && !c.doomed_) Enable(c);
        }
    }
}

// The root counts even if its own flag is already off, so this also works after the flag was
// cleared.
void Lifecycle::Deactivate(Object& root) {
    std::vector<Ref<Object>> objects;
    CollectActive(root, objects, true);
    for (const Ref<Object>& ref : objects) {
        Object* o = ref.TryGet();
        for (std::size_t i = 0; o && i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enableCalled_) Disable(c);
            // Stopped for disabled components too. Disable alone does not end routines, so
            // switching off just the component leaves them running.
            Scheduler::StopAll(&c);
        }
    }
}

void Lifecycle::CreateAndEnable(Component& c) {
    c.created_ = true;
    Guard([&] { return Where(c, "OnCreate"); }, [&] { c.OnCreate(); });
    // OnCreate may have disabled or destroyed the component, or deactivated its object, so all of
    // it is asked again.
    if (c.enabled_ && !c.enableCalled_ && !c.doomed_ && Live(*c.owner_)) Enable(c);
}

void Lifecycle::Enable(Component& c) {
    // The flag and the list places come before the hook, so an OnEnable that switches its own
    // component off goes through a normal Disable.
    c.enableCalled_ = true;
    for (HookBit hook : kHooks) {
        if (!(c.hooks_ & hook)) continue;
        const int index = ListIndex(hook);
        if (c.hookIndex_[index] >= 0) continue;
        HookList& list = state().lists[index];
        // The remembered place lets Unregister clear the item without a search.
        c.hookIndex_[index] = static_cast<int>(list.items.size());
        list.items.push_back(&c);
    }
    Guard([&] { return Where(c, "OnEnable"); }, [&] { c.OnEnable(); });
    // May queue a component twice if it is switched off and on before its start; started_ lets
    // only one entry through.
    if (!c.started_) state().pendingStarts.emplace_back(&c);
}

void Lifecycle::Disable(Component& c) {
    // Cleared first, so switching the component off again from inside OnDisable does not call the
    // hook a second time.
    c.enableCalled_ = false;
    Unregister(c);
    Guard([&] { return Where(c, "OnDisable"); }, [&] { c.OnDisable(); });
}

void Lifecycle::Unregister(Component& c) {
    for (int index = 0; index < 3; ++index) {
        int& slot = c.hookIndex_[index];
        if (slot < 0) continue;
        HookList& list = state().lists[index];
        // Nulled, not erased: erasing would shift the items behind it, spoiling their stored
        // indices and the position of a running walk. RunFrameHook closes the gaps.
        list.items[slot] = nullptr;
        list.dirty = true;
        slot = -1;
    }
}

void Lifecycle::RunPendingStarts() {
    auto& pending = state().pendingStarts;
    // An OnStart may enable further components; they form the next batch and start before this
    // returns. The swap keeps the loop below off a vector that is growing.
    while (!pending.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pending);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.TryGet();
            // One that is disabled at this moment loses its entry here, and Enable queues it again
            // later.
            if (!c || c->started_ || !c->enableCalled_ || c->doomed_ || c->owner_->IsDoomed()) continue;
            c->started_ = true;
            Guard([&] { return Where(*c, "OnStart"); }, [&] { c->OnStart(); });
        }
    }
}

namespace {

template <HookBit kHook>
void Call(Component& c) {
    if constexpr (kHook == kUpdate) {
        c.OnUpdate();
    } else if constexpr (kHook == kLateUpdate) {
        c.OnLateUpdate();
    } else {
        c.OnFixedUpdate();
    }
}

// One try block for the whole walk keeps the common path as cheap as a bare loop of virtual calls. Components that
// join during the walk wait for the next one; those that leave are nulled and compacted afterwards.
template <HookBit kHook>
void Walk(HookList& list, int index) {
    ++list.walking;
    // Fixed at the start, so items appended during the walk are not reached.
    const std::size_t count = list.items.size();
    std::size_t i = 0;
    while (i < count) {
        Component* current = nullptr;
        try {
            for (; i < count; ++i) {
                current = list.items[i];
                if (current) Call<kHook>(*current);
            }
        } catch (const std::exception& e) {
            Errors::Report(Lifecycle::Where(*current, kHookNames[index]), e.what());
            // If item 3 throws, the walk goes on at item 4, so one failing component does not cost
            // the others their hook.
            ++i;
        } catch (...) {
            Errors::Report(Lifecycle::Where(*current, kHookNames[index]), "unknown exception");
            ++i;
        }
    }
    --list.walking;
}

}  // namespace

void Lifecycle::RunFrameHook(HookBit hook) {
    const int index = ListIndex(hook);
    HookList& list = state().lists[index];
    switch (hook) {
        case kUpdate: Walk<kUpdate>(list, index); break;
        case kLateUpdate: Walk<kLateUpdate>(list, index); break;
        case kFixedUpdate: Walk<kFixedUpdate>(list, index); break;
    }
    // Only with no walk left on this list may items move; a nested walk leaves the gaps to the
    // outer one.
    if (list.walking == 0 && list.dirty) {
        std::erase(list.items, nullptr);
        // From A, null, C the list becomes A, C, and C's stored index must change from 2 to 1, or
        // Unregister would clear the wrong item.
        for (std::size_t k = 0; k < list.items.size(); ++k) list.items[k]->hookIndex_[index] = static_cast<int>(k);
        list.dirty = false;
    }
}

namespace {
// Collected as Refs before any hook runs, because a hook may change the object tree that is being
// read here.
std::vector<Ref<Component>> AllComponents() {
    std::vector<Ref<Component>> all;
    for (Scene* scene : SceneManager::Loaded()) {
        for (const Ref<Object>& root : scene->Roots()) {
            auto found = root->GetAllInChildren<Component>();
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}
}  // namespace

void Lifecycle::BroadcastPause(bool paused) {
    for (const Ref<Component>& ref : AllComponents()) {
        Component* c = ref.TryGet();
        // Asked at the moment of the call, so a component that an earlier hook of this broadcast
        // switched off is passed over.
        if (c && c->enableCalled_)
            Guard([&] { return Where(*c, "OnApplicationPause"); }, [&] { c->OnApplicationPause(paused); });
    }
}

void Lifecycle::BroadcastQuit() {
    for (const Ref<Component>& ref : AllComponents()) {
        Component* c = ref.TryGet();
        if (c && c->enableCalled_)
            Guard([&] { return Where(*c, "OnApplicationQuit"); }, [&] { c->OnApplicationQuit(); });
    }
}
void Lifecycle::MarkDoomed(Object& o) {
    // The flag keeps the queue free of duplicates: destroying an object twice in a frame queues it
    // once.
    if (o.doomed_) return;
    o.doomed_ = true;
    state().doomedObjects.emplace_back(&o);
}

void Lifecycle::MarkDoomed(Component& c) {
    if (c.doomed_) return;
    c.doomed_ = true;
    state().doomedComponents.emplace_back(&c);
}

// All OnDisable calls come before the first OnDestroy. The raw pointers hold because the callers
// free the objects only after this returns.
void Lifecycle::CallDestroyHooks(const std::vector<Object*>& objects) {
    for (Object* o : objects) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enableCalled_) Disable(c);
        }
    }
    for (Object* o : objects) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            Scheduler::StopAll(&c);
            // Set before the hook, so a component that destroys itself again in OnDestroy is not
            // queued.
            c.doomed_ = true;
            if (c.created_) Guard([&] { return Where(c, "OnDestroy"); }, [&] { c.OnDestroy(); });
        }
    }
}

void Lifecycle::Free(Object& o) {
    // Resetting the detached pointer deletes the object with its children and components.
    Detach(o).reset();
}

void Lifecycle::ProcessDestroys() {
    State& s = state();
    // Hooks may destroy more objects; those land in the emptied queues and are handled by another
    // round of the same call.
    while (!s.doomedObjects.empty() || !s.doomedComponents.empty()) {
        std::vector<Ref<Object>> objects;
        std::vector<Ref<Component>> components;
        objects.swap(s.doomedObjects);
        components.swap(s.doomedComponents);

        // Roots of doomed subtrees: a doomed object under a doomed ancestor goes with it.
        std::vector<Object*> roots;
        for (const Ref<Object>& ref : objects) {
            Object* o = ref.TryGet();
            if (!o) continue;
            const Object* up = o->parent_;
            while (up && !up->doomed_) up = up->parent_;
            // If A and its child B are both doomed, B finds A on the way up and only A becomes a
            // root; B is reached through it and freed once.
            if (!up) roots.push_back(o);
        }
        std::vector<Object*> everything;
        for (Object* root : roots) {
            std::vector<Ref<Object>> stack{Ref<Object>(root)};
            while (!stack.empty()) {
                Object* o = stack.back().Get();
                stack.pop_back();
                everything.push_back(o);
                // Pushed in reverse, so the stack yields the children in their own order, each
                // parent before them.
                for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.emplace_back(it->get());
            }
        }
        for (const Ref<Component>& ref : components) {
            Component* c = ref.TryGet();
            // When an object and one of its components are both destroyed, a call here as well as
            // in CallDestroyHooks would run OnDestroy twice.
            if (!c || c->owner_->IsDoomed()) continue;
            if (c->enableCalled_) Disable(*c);
            Scheduler::StopAll(c);
            if (c->created_) Guard([&] { return Where(*c, "OnDestroy"); }, [&] { c->OnDestroy(); });
        }
        CallDestroyHooks(everything);

        // Every hook has run: now the references die.
        for (const Ref<Component>& ref : components) {
            Component* c = ref.TryGet();
            if (!c) continue;
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            // The owner's list holds the owning pointer, so erasing it deletes the component.
            if (it != list.end()) list.erase(it);
        }
        for (Object* root : roots) Free(*root);
    }
}

// Gathers the scene's whole tree first, then runs the hooks while all of it still exists, and
// frees it last by dropping the roots.
void Lifecycle::Unload(Scene& scene) {
    std::vector<Object*> everything;
    for (const auto& root : scene.roots_) {
        std::vector<Object*> stack{root.get()};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            everything.push_back(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    CallDestroyHooks(everything);
    scene.roots_.clear();
}

// Takes an object out of its parent's children, or out of its scene's roots if it has no parent,
// and hands over ownership. The object must be attached, so that the search finds it.
std::unique_ptr<Object> Lifecycle::Detach(Object& o) {
    std::vector<std::unique_ptr<Object>>& siblings = o.parent_ ? o.parent_->children_ : o.scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &o; });
    // Moved out before the erase, which would otherwise delete the object. Afterwards it has
    // neither parent nor scene until Attach gives it one.
    std::unique_ptr<Object> owned = std::move(*it);
    siblings.erase(it);
    o.parent_ = nullptr;
    o.scene_ = nullptr;
    return owned;
}

void Lifecycle::Attach(std::unique_ptr<Object> o, Object* parent, Scene* scene) {
    // Kept as a reference because the pointer itself is moved into the list below.
    Object& raw = *o;
    if (parent) {
        raw.parent_ = parent;
        parent->children_.push_back(std::move(o));
    } else {
        // Only a root gets its scene set here; under a parent, the scene argument is not used.
        raw.scene_ = scene ? scene : &TargetScene();
        raw.scene_->roots_.push_back(std::move(o));
    }
}

Scene& Lifecycle::TargetScene() {
    return building ? *building : SceneManager::Active();
}

}  // namespace platform::detail
