#pragma once
// A list scroller, embedded in a screen component: scrolls a scroll view to its ends or to one entry, at once or
// smoothly.

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

struct UIScrollRect {
    platform::Ref<platform::ScrollRect> UIScrollRectObject;
    float elementOffset = 150;  // the height of one entry
    platform::Ref<platform::RectTransform> scrollTransform;
    platform::Ref<platform::RectTransform> scrollRectContents;

    void SetUp();
    void ScrollToTop();
    void ScrollToBottom();
    void SetItemOffset(float newItemYHeight) { elementOffset = newItemYHeight; }
    platform::Ref<platform::ScrollRect> ScrollRectObject() const { return UIScrollRectObject; }
    /// Index 0 scrolls to the top; otherwise the list scrolls down by `elementOffset` × index, as far as it goes.
    void FocusOnItem(platform::Ref<platform::RectTransform> item);
    /// Scrolls there over `seconds` with a smoothstep; start it on a component.
    platform::Routine FocusOnItemSmooth(platform::Ref<platform::RectTransform> item, float seconds);

private:
    /// How far the content can scroll: its height beyond the view's.
    float ScrollRoom() const;
    /// How far the content is scrolled down from the top.
    float ScrolledDown() const;
    /// Scrolls down from the top by `offset`, within the scroll view's bounds.
    void ScrollDownTo(float offset);
};

}  // namespace game
