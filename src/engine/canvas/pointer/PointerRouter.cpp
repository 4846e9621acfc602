#include "engine/canvas/pointer/PointerRouter.h"

#include <utility>

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/pointer/Raycast.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Guarded.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// How far a tap may wander, as a share of the screen's height.
constexpr float kTapTolerance = 0.012f;

/// The nearest object at or above `object` that handles any of these.
template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && (dynamic_cast<Handlers*>(component.get()) || ...)) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) Guarded(typeid(component), [&] { (handler->*method)(argument); });
    }
}

}  // namespace

void PointerRouter::Route() {
    if (std::exchange(wasPaused_, Application::IsPaused()) != Application::IsPaused()) Cancel();

    if (Input::PointerWentDown()) Press();
    // Nothing goes on acting on a press once what holds it has left the screen or come up anew, as a window does
    // that closes while the pointer is down (a kept one keeps running, only hidden) and is perhaps shown again.
    if (!StillShown(pressed_) || !StillShown(draggable_)) Cancel();
    if (std::exchange(event_.position, Input::PointerPosition()) != Input::PointerPosition()) Move();
    if (Input::PointerWentUp()) Release();
    if (Input::WheelDelta() != Vec2()) {
        Send(Nearest<IWheelHandler>(Hit()), &IWheelHandler::OnWheel, Input::WheelDelta());
    }
}

void PointerRouter::Press() {
    Cancel();
    event_.position = event_.pressPosition = Input::PointerPressPosition();
    pressPicture_ = Input::PointerPressPicture();
    SceneObject* hit = RaycastCanvases(event_.position, Input::PointerPressPicture());
    Hover(hit);
    pressed_ = Nearest<IPointerDownHandler, IPointerUpHandler>(hit);
    clickable_ = Nearest<IPointerClickHandler>(hit);
    draggable_ = Nearest<IDragHandler>(hit);
    Send(pressed_, &IPointerDownHandler::OnPointerDown, event_);
}

void PointerRouter::Move() {
    // Leaving is not aimed at a picture: what the pointer is over now is what it has not left.
    Hover(RaycastCanvases(event_.position));
    if (!draggable_) return;
    if (!dragging_) {
        if (glm::distance(event_.position, event_.pressPosition) < kTapTolerance * Screen::Size().y) return;
        dragging_ = true;
        clickable_ = nullptr;
        if (pressed_ != draggable_) Send(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp, event_);
        Send(draggable_, &IDragHandler::OnBeginDrag, event_);
    }
    Send(draggable_, &IDragHandler::OnDrag, event_);
}

void PointerRouter::Release() {
    const Ref<SceneObject> clicked = clickable_;
    const bool isClick = clicked && clicked == Nearest<IPointerClickHandler>(Hit());
    Cancel();
    if (isClick) Send(clicked, &IPointerClickHandler::OnPointerClick, event_);
}

bool PointerRouter::StillShown(const Ref<SceneObject>& object) const {
    if (!object) return true;
    const std::optional<InheritedLook> look = LookOf(*object);
    return look && look->blocksRaycasts && look->shownFrom <= pressPicture_;
}

SceneObject* PointerRouter::Hit() const {
    return RaycastCanvases(event_.position, Input::PointerPicture());
}

void PointerRouter::Cancel() {
    Send(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp, event_);
    if (std::exchange(dragging_, false)) Send(draggable_, &IDragHandler::OnEndDrag, event_);
    clickable_ = draggable_ = nullptr;
}

void PointerRouter::Hover(SceneObject* hit) {
    for (SceneObject* left = std::exchange(hovered_, hit).Get(); left; left = left->Parent()) {
        if (hit && hit->GetTransform().IsChildOf(left->GetTransform())) break;
        Send(left, &IPointerExitHandler::OnPointerExit, event_);
    }
}

}  // namespace Engine
