/*
 * Turns list entries and distances into the scroll view's vertical normalized position, where 1 is
 * the top and 0 the bottom. Focusing multiplies an entry's sibling index by the entry height and
 * hands that distance to ScrollDownTo, either at once or frame by frame starting from
 * ScrolledDown. Sizes are measured at each call, so the content may grow in between.
 */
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

float UIScrollRect::ScrollRoom() const {
    if (!UIScrollRectObject || !scrollRectContents) return 0;
    const platform::RectTransform* view = UIScrollRectObject->viewport.TryGet();
    // Without a viewport set, the scroll view's own rectangle counts as the visible area.
    if (!view) view = UIScrollRectObject->Owner().Get<platform::RectTransform>().TryGet();
    if (!view) return 0;
    const platform::UiRect content = scrollRectContents->WorldRect(), shown = view->WorldRect();
    return std::max(0.0f, (content.w - content.y) - (shown.w - shown.y));
}

float UIScrollRect::ScrolledDown() const {
    return UIScrollRectObject ? (1 - UIScrollRectObject->VerticalNormalizedPosition()) * ScrollRoom() : 0;
}

void UIScrollRect::ScrollDownTo(float offset) {
    const float room = ScrollRoom();
    // Content 1000 high in a view of 400 leaves room 600, so an offset of 150 gives 1 - 0.25 =
    // 0.75. The room check also prevents a division by zero.
    if (UIScrollRectObject && room > 0) UIScrollRectObject->SetVerticalNormalizedPosition(1 - offset / room);
}

void UIScrollRect::FocusOnItem(platform::Ref<platform::RectTransform> item) {
    if (!item) return;
    const int index = item->Owner().SiblingIndex();
    if (index == 0) {
        ScrollToTop();
        return;
    }
    ScrollDownTo(elementOffset * static_cast<float>(index));
}

platform::Routine UIScrollRect::FocusOnItemSmooth(platform::Ref<platform::RectTransform> item, float seconds) {
    if (!item || !UIScrollRectObject) co_return;
    const int index = item->Owner().SiblingIndex();
    const float start = ScrolledDown();
    const float end = elementOffset * static_cast<float>(index);
    float t = 0;
    while (t <= 1) {
        t += platform::Time::DeltaTime() / seconds;
        // The last step usually carries t past 1; clamping makes it land exactly on `end`.
        const float u = std::clamp(t, 0.0f, 1.0f);
        const float s = u * u * (3 - 2 * u);
        ScrollDownTo(start + (end - start) * s);
        co_await platform::NextFrame();
    }
}

}  // namespace game
