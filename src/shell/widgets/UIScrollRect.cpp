#include "shell/widgets/UIScrollRect.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace game {

void UIScrollRect::SetUp() {
    if (!UIScrollRectObject) return;
    scrollTransform = UIScrollRectObject->Owner().Get<platform::RectTransform>();
    scrollRectContents = UIScrollRectObject->content;
}

void UIScrollRect::ScrollToTop() {
    if (UIScrollRectObject) UIScrollRectObject->SetVerticalNormalizedPosition(1);
}

void UIScrollRect::ScrollToBottom() {
    if (UIScrollRectObject) UIScrollRectObject->SetVerticalNormalizedPosition(0);
}

void UIScrollRect::FocusOnItem(platform::Ref<platform::RectTransform> item) {
    if (!item) return;
    const int index = item->Owner().SiblingIndex();
    if (index == 0) {
        ScrollToTop();
        return;
    }
    if (!scrollRectContents) return;
    auto& content = scrollRectContents->Owner();
    auto p = content.LocalPosition();
    content.SetLocalPosition({p.x, elementOffset * static_cast<float>(index), p.z});
}

platform::Routine UIScrollRect::FocusOnItemSmooth(platform::Ref<platform::RectTransform> item, float seconds) {
    if (!item || !scrollRectContents) co_return;
    auto content = platform::Ref<platform::Object>(&scrollRectContents->Owner());
    const int index = item->Owner().SiblingIndex();
    const glm::vec3 start = content->LocalPosition();
    const glm::vec3 end{start.x, elementOffset * static_cast<float>(index), start.z};
    float t = 0;
    while (t <= 1) {
        t += platform::Time::DeltaTime() / seconds;
        const float u = std::clamp(t, 0.0f, 1.0f);
        const float s = u * u * (3 - 2 * u);
        content->SetLocalPosition(start + (end - start) * s);
        co_await platform::NextFrame();
    }
}

}  // namespace game
