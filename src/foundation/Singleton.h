#pragma once
// Single instances for managers. A manager `X` derives from `Singleton::DoNotDestroy<X>` (one per app run, kept
// across scene loads) or `Singleton::Only<X>` (one per scene), and every other code reads `X::Instance()`. The first
// `X` to be created registers itself; every later copy destroys its own object with a warning, and the registration
// is cleared only when the registered component itself is destroyed. `CreateIfNull` and
// `CreateIfNull_DoNotDesstroy` also make an instance on demand when none is registered.
//
// The four bases share one body and differ by a row of policy: whether the registered object is kept across
// loads, whether the warning carries colour tags, and whether a read of Instance() creates a missing instance.

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace game {

namespace detail {

struct SingletonPolicy {
    bool keepOnLoad;         // the registered object survives scene loads
    bool colouredWarning;    // "<color=orange>Destroying X</color>" rather than "Destroying X"
    bool createIfNull;       // Instance() makes a missing instance
    bool keepCreatedObject;  // an object made by CreateNewInstance survives scene loads
};

template <class T, SingletonPolicy kPolicy>
class SingletonBase : public platform::Component {
public:
    /// The registered component; none before one registered and after it was destroyed.
    static platform::Ref<T> Instance() {
        if constexpr (kPolicy.createIfNull) {
            if (!Registered()) CreateNewInstance();
        }
        return instance_;
    }

    /// True when Instance() is this very component.
    bool IsME() const { return instance_.TryGet() == static_cast<const T*>(this); }

    /// Registers this component, or destroys its object when another one is registered. The creation call goes on
    /// after a duplicate's destruction is asked for, so an override that must skip its own set-up tests IsME().
    void OnCreate() override {
        if (Registered()) {
            platform::Destroy(platform::Ref<platform::Object>(&Owner()));
            platform::Log::Warning(
                platform::Format(kPolicy.colouredWarning ? "<color=orange>Destroying {0}</color>" : "Destroying {0}",
                                 platform::TypeNameOf<T>()));
            return;
        }
        instance_ = Owner().template Get<T>();
        if constexpr (kPolicy.keepOnLoad) platform::SceneManager::KeepOnLoad(&Owner());
    }

    void OnDestroy() override {
        if (IsME()) instance_ = {};
    }

    /// Makes an object named after T with one T on it, unless an active T already exists somewhere.
    static void CreateNewInstance() requires(kPolicy.createIfNull) {
        if (IsthereOtherInstancesOfThis()) return;
        auto object = platform::Object::Create(platform::TypeNameOf<T>());
        object->template Add<T>();
        if constexpr (kPolicy.keepCreatedObject) platform::SceneManager::KeepOnLoad(object);
    }

    /// True when the loaded scenes hold an active T.
    static bool IsthereOtherInstancesOfThis() requires(kPolicy.createIfNull) {
        return static_cast<bool>(platform::FindObjectOfType<T>());
    }

private:
    // A registration whose object is already on its way out no longer counts.
    static bool Registered() { return instance_ && !instance_->Owner().IsDoomed(); }

    static inline platform::Ref<T> instance_;
};

}  // namespace detail

// Classes rather than aliases, so that an override can name its base plainly: `DoNotDestroy::OnCreate()`.
class Singleton {
public:
    template <class T>
    class DoNotDestroy : public detail::SingletonBase<T, detail::SingletonPolicy{true, true, false, false}> {};
    template <class T>
    class Only : public detail::SingletonBase<T, detail::SingletonPolicy{false, true, false, false}> {};
    template <class T>
    class CreateIfNull : public detail::SingletonBase<T, detail::SingletonPolicy{false, false, true, false}> {};
    template <class T>
    class CreateIfNull_DoNotDesstroy
        : public detail::SingletonBase<T, detail::SingletonPolicy{false, true, true, true}> {};
};

/// Keeps its own object across scene loads, with no check for copies: each load of its scene adds one more.
class DonNotDestroyHelper : public platform::Component {
public:
    void OnCreate() override;
};

}  // namespace game
