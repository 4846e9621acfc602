#pragma once

#include "engine/math/Math.h"

/// A component gets pointer events by implementing these. An event starts at the object that was hit and goes to the
/// nearest object, there or above, with a running component that handles it; all such components of that object get it.
namespace Engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    /// The press that began on it is over: released anywhere, taken over by a scroll view, or ended by a pause.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    /// Pressed and released on it, with no drag in between. Follows `OnPointerUp`.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IPointerExitHandler {
public:
    /// The pointer, pressed or not, is no longer over it or anything below it.
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IDragHandler {
public:
    /// A press on it has moved far enough to be no tap.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

}  // namespace Engine
