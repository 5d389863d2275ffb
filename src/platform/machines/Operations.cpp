/*
 * Keeps one table from keys such as "Enemy.TakeDamage" to a pair of callables. A call looks up the
 * key, lets the first callable find the component on the object, and passes that component with
 * the arguments to the second.
 */
#include "platform/machines/Operations.h"

#include <map>

#include "platform/scene/Object.h"

namespace platform {
namespace {

// The two belong together: `call` casts the component to the type that `find` looked for, so they
// are replaced as a pair.
struct Entry {
    std::function<Component*(Object&)> find;
    Operations::Function call;
};

std::map<std::string, Entry, std::less<>>& table() {
    // Made on first use, so registering works even during static initialisation.
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

std::string KeyOf(std::string_view component, std::string_view operation) {
    return std::string(component) + "." + std::string(operation);
}

}  // namespace

void detail::ThrowArgument(std::string_view operation, std::size_t index, std::string_view wanted,
                           const MachineValue& got) {
    // The index counts from 0 and the message from 1: index 0 reads "argument 1 of
    // Enemy.TakeDamage must be a float, not a text".
    throw std::invalid_argument("argument " + std::to_string(index + 1) + " of " + std::string(operation) +
                                " must be a " + std::string(wanted) + ", not a " + std::string(KindOf(got)));
}

void Operations::Add(std::string component, std::string name, std::function<Component*(Object&)> find, Function fn) {
    table()[KeyOf(component, name)] = Entry{std::move(find), std::move(fn)};
}

bool Operations::Has(std::string_view component, std::string_view operation) {
    return table().find(KeyOf(component, operation)) != table().end();
}

MachineValue Operations::Call(Object& object, std::string_view component, std::string_view operation,
                              std::span<const MachineValue> args) {
    const std::string key = KeyOf(component, operation);
    auto it = table().find(key);
    if (it == table().end()) throw std::invalid_argument("no operation " + key + " is registered");
    // Looked up anew at each call, so no component pointer is kept in the table.
    Component* target = it->second.find(object);
    if (!target) throw std::invalid_argument(object.Path() + " has no " + std::string(component) + " for " + key);
    return it->second.call(*target, args);
}

}  // namespace platform
