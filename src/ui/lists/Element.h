#pragma once

#include <concepts>
#include <utility>

#include "core/Framework.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace VantorFramework::Utils::UI {

/// The base of what a list view shows. A subclass says `DESCRIBE(Mine, (Element))`, also through `ElementFor`; one that
/// overrides `OnEnable` or `OnDisable` calls this one's.
class Element : public CanvasElement {
public:
    virtual void Clear() {}
    /// A plain `ElementSet` calls this once on each copy it makes, before the copy is first shown.
    virtual void Init() {}
    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

    DESCRIBE(Element, (CanvasElement))
};

/// An element that shows one value and reports taps.
template <class T>
class ElementFor : public Element, public IPointerClickHandler {
public:
    /// Raised after `OnClicked`.
    Event<ElementFor&> OnClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    const T& Value() const { return value_; }

    /// May be called again, to redraw the element in place. A value that differs from the one shown counts the element
    /// as shown anew, so that a tap aimed at the old one (a row that a refill, a swap or a redraw has given another
    /// value) does nothing. Values that cannot be compared always differ.
    void SetUp(T value) {
        if (!Same(value_, value)) ShowAnew();
        value_ = std::move(value);
        OnSetUp(value_);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (!interactable_) return;
        OnClicked();
        OnClick.Raise(*this);
    }

protected:
    virtual void OnClicked() {}
    virtual void OnSetUp(const T& value) = 0;

private:
    static bool Same(const T& shown, const T& next) {
        if constexpr (std::equality_comparable<T>) {
            return shown == next;
        } else {
            return false;
        }
    }

    bool interactable_ = true;
    T value_{};
};

}  // namespace VantorFramework::Utils::UI
