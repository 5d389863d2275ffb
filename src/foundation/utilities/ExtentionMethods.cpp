/*
 * Searches an object's direct children by tag and finds one text inside another without regard to
 * case. The tag searches share one loop that stops at the first match.
 */
#include "foundation/utilities/ExtentionMethods.h"

namespace game::ExtentionMethods {

namespace {
char Fold(char c) {
    // Bytes outside A to Z pass unchanged, so accented letters match only in the same case.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::vector<platform::Ref<platform::Object>> GetAllChildren(const platform::Object& object) {
    return object.Children();
}

platform::Ref<platform::Object> FindFirstWithTagInChildren(const platform::Object& root, std::string_view tag) {
    for (const auto& child : root.Children())
        if (child->CompareTag(tag)) return child;
    return {};
}

platform::Ref<platform::Object> FindWithTag(const platform::Object& root, std::string_view tag) {
    return FindFirstWithTagInChildren(root, tag);
}

bool HSContains(std::optional<std::string_view> source, std::optional<std::string_view> comparingString) {
    if (!source && !comparingString) return false;
    if (!source || !comparingString) throw std::invalid_argument("HSContains: one of the two texts is none");
    const auto found = std::search(source->begin(), source->end(), comparingString->begin(), comparingString->end(),
                                   [](char a, char b) { return Fold(a) == Fold(b); });
    // The empty check makes "" count as contained in "", where the search's result equals the end.
    return comparingString->empty() || found != source->end();
}

}  // namespace game::ExtentionMethods
