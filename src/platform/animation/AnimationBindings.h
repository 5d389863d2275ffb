#pragma once
// What clips can reach beyond an object's pose, registered by content under names: float properties that a track
// can drive (a setter, and a getter when the value can be read back for a crossfade), and operations that an
// event can call. Names are global; registering a name again replaces it.

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace platform {

struct AnimatedFloat {
    std::function<void(Object&, float)> set;
    std::function<float(Object&)> get;  // may be empty: a crossfade then cuts to the new value
};

namespace AnimatedProperties {
void Register(std::string name, AnimatedFloat property);
/// Null when nothing has that name. The pointer stays valid while the program runs.
const AnimatedFloat* Find(std::string_view name);

/// A property that sets (and reads) a float field of the object's first component of type T.
template <class T>
void RegisterField(std::string name, float T::*field) {
    Register(std::move(name), {[field](Object& o, float v) {
                                   if (auto c = o.Get<T>()) c.Get()->*field = v;
                               },
                               [field](Object& o) {
                                   auto c = o.Get<T>();
                                   return c ? c.Get()->*field : 0.0f;
                               }});
}
}  // namespace AnimatedProperties

namespace AnimationFunctions {
void Register(std::string name, std::function<void(Object&)> operation);
/// Null when nothing has that name. The pointer stays valid while the program runs.
const std::function<void(Object&)>* Find(std::string_view name);

/// An operation that calls `method` on every component of type T on the animated object, in order.
template <class T>
void Register(std::string name, void (T::*method)()) {
    Register(std::move(name), [method](Object& o) {
        for (const Ref<T>& c : o.GetAll<T>()) {
            if (T* live = c.TryGet()) (live->*method)();
        }
    });
}
}  // namespace AnimationFunctions

}  // namespace platform
