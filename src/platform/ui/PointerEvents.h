#pragma once
// Pointer events and the interfaces of the components that take them. A pointer lands on the topmost raycast target
// under it; each event then goes to the nearest object, from there up, with a component that takes it:
//   press    OnPointerDown, then OnPointerUp on release, and OnPointerClick if it was released over the same
//            object without a drag
//   drag     OnInitializePotentialDrag at the press, OnBeginDrag once the pointer has moved past the threshold
//            (which cancels the click), OnDrag for each move, OnEndDrag on release
//   wheel    OnScroll

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace platform {

class Object;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};       // canvas units
    glm::vec2 pressPosition{0};  // where it went down
    glm::vec2 delta{0};          // since the last event of this pointer
    glm::vec2 scrollDelta{0};    // wheel: positive y scrolls up
    Ref<Object> pressTarget;     // the object that took the press
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace platform
