#pragma once
// Free helpers on scene objects, lists and texts. Searches look at direct children only, in child order.

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game::ExtentionMethods {

/// The direct children, in child order (not their descendants).
std::vector<platform::Ref<platform::Object>> GetAllChildren(const platform::Object& object);
/// The first direct child whose tag is `tag`; none when no child has it (the root's own tag is not tested).
platform::Ref<platform::Object> FindFirstWithTagInChildren(const platform::Object& root, std::string_view tag);
/// The same as FindFirstWithTagInChildren.
platform::Ref<platform::Object> FindWithTag(const platform::Object& root, std::string_view tag);

/// For each direct child, the first T on the child itself or, failing that, below it.
template <class T>
std::vector<platform::Ref<T>> GetAllChildren(const platform::Component& component) {
    std::vector<platform::Ref<T>> out;
    for (const auto& child : GetAllChildren(component.Owner()))
        if (auto found = child->template GetInChildren<T>()) out.push_back(found);
    return out;
}
/// Those of GetAllChildren<T> whose object carries `tag`.
template <class T>
std::vector<platform::Ref<T>> GetAllChildrenWithTag(const platform::Component& component, std::string_view tag) {
    std::vector<platform::Ref<T>> out;
    for (const auto& found : GetAllChildren<T>(component))
        if (found->Owner().CompareTag(tag)) out.push_back(found);
    return out;
}

/// Appends `item` unless the list holds an equal one; returns whether it did.
template <class T>
bool AddToList(std::vector<T>& list, const T& item, bool debugLogs) {
    if (std::find(list.begin(), list.end(), item) != list.end()) {
        if (debugLogs) platform::Log::Info("Already In List");
        return false;
    }
    list.push_back(item);
    return true;
}

/// Whether `source` contains `comparingString`, ignoring case letter by letter (no culture rules); false when
/// both are none. Exactly one of them none is a caller error (std::invalid_argument).
bool HSContains(std::optional<std::string_view> source, std::optional<std::string_view> comparingString);

/// A deep copy through the tuning form of JSON: what that form does not write is not copied.
template <class T>
T CloneClassSerialized(const T& myclass) {
    return platform::json::FromTuning<T>(platform::json::ToTuning(myclass));
}

/// The number of members of the enumeration of `enums`.
template <platform::json::ListedEnum T>
int EnumLength(T enums) {
    (void)enums;
    return static_cast<int>(platform::json::EnumCount<T>());
}

/// A copy without the element at `index`; std::out_of_range for an index outside the list.
template <class T>
std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
    if (index < 0 || index >= static_cast<int>(source.size())) {
        throw std::out_of_range("RemoveAt: index " + std::to_string(index) + " outside a list of " +
                                std::to_string(source.size()));
    }
    std::vector<T> out;
    out.reserve(source.size() - 1);
    for (int i = 0; i < static_cast<int>(source.size()); ++i)
        if (i != index) out.push_back(source[i]);
    return out;
}

/// Shuffles in place with a new generator (seeded from the platform's shared source).
template <class T>
void Shuffle(std::span<T> array) {
    platform::Random random;
    for (std::size_t n = array.size(); n >= 2; --n) {
        const int k = random.Range(0, static_cast<int>(n));
        std::swap(array[n - 1], array[k]);
    }
}
template <class T>
void Shuffle(std::vector<T>& list) {
    Shuffle(std::span<T>(list));
}

}  // namespace game::ExtentionMethods
