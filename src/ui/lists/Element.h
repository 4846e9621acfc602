#pragma once

#include <utility>

#include "core/Framework.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace VantorFramework::Utils::UI {

/// The base of what a list view shows. A subclass says `DESCRIBE(Mine, (Element))`, also through `ElementFor`.
class Element : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(Owner()); }

    virtual void Clear() {}
    /// A plain `ElementSet` calls this once on each copy it makes, before the copy is first shown.
    virtual void Init() {}
    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

    DESCRIBE(Element, (Component))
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

    /// May be called again, to redraw the element in place.
    void SetUp(T value) {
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
    bool interactable_ = true;
    T value_{};
};

}  // namespace VantorFramework::Utils::UI
