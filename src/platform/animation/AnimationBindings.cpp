/*
 * Keeps two registries that tie names to callables, one for float properties and one for event
 * operations, each filled through Register and read through Find.
 */
#include "platform/animation/AnimationBindings.h"

#include <map>

namespace platform {
namespace {

// std::map keeps its nodes in place, so the pointers handed out stay valid.
std::map<std::string, AnimatedFloat, std::less<>>& properties() {
    // Built on the first call, so registering from another file's static initializer works in
    // whatever order those run.
    static std::map<std::string, AnimatedFloat, std::less<>> m;
    return m;
}
std::map<std::string, std::function<void(Object&)>, std::less<>>& functions() {
    static std::map<std::string, std::function<void(Object&)>, std::less<>> m;
    return m;
}

}  // namespace

void AnimatedProperties::Register(std::string name, AnimatedFloat property) {
    // Assigning to an existing name reuses its node, so pointers found earlier see the new
    // property.
    properties()[std::move(name)] = std::move(property);
}

const AnimatedFloat* AnimatedProperties::Find(std::string_view name) {
    auto it = properties().find(name);
    return it == properties().end() ? nullptr : &it->second;
}

void AnimationFunctions::Register(std::string name, std::function<void(Object&)> operation) {
    functions()[std::move(name)] = std::move(operation);
}

const std::function<void(Object&)>* AnimationFunctions::Find(std::string_view name) {
    auto it = functions().find(name);
    return it == functions().end() ? nullptr : &it->second;
}

}  // namespace platform
