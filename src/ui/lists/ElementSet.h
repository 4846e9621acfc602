#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "ui/lists/Element.h"

namespace VantorFramework::Utils::UI {

/// A list view: shows each value in a copy of `element`. Copies are its own children. They are reused by index and
/// never destroyed, so filling it again makes only the shortfall.
class ElementSet : public Component {
public:
    /// The template: a child that the first `SetUp` or `Clear` hides for good.
    Ref<Element> element;

    /// When the template has no `E`, logs an error and leaves the list as it is.
    template <std::derived_from<Element> E, class T>
    void SetUp(std::vector<T> objects, std::type_identity_t<std::function<void(const T&, E&)>> initMethod) {
        const auto values = std::make_shared<const std::vector<T>>(std::move(objects));
        const auto bind = [&](std::size_t index, Element& copy) {
            initMethod((*values)[index], static_cast<E&>(copy));
        };
        if (IsElementOfType<E>()) Fill({TypeOf<E>(), values->size(), values, bind});
    }

    template <class E, class T>
        requires std::derived_from<E, ElementFor<T>>
    void SetUp(std::vector<T> objects) {
        SetUp<E, T>(std::move(objects), [](const T& value, E& copy) { copy.SetUp(value); });
    }

    /// Also has every element call this method when it is tapped; once, however often the list is filled.
    template <class E, class T, class Listener>
    void SetUp(std::vector<T> objects, std::type_identity_t<Listener>* listener,
               void (Listener::*onClick)(ElementFor<T>&)) {
        SetUp<E, T>(std::move(objects));
        for (const Ref<Element>& copy : elements_) {
            auto* typed = dynamic_cast<ElementFor<T>*>(copy.Get());
            if (!typed) continue;
            typed->OnClick.Remove(listener, onClick);
            typed->OnClick.Add(listener, onClick);
        }
    }

    /// Hides the template and every element.
    void Clear();

    /// The `T` of each element that is shown, in the order of the values.
    template <class T>
    std::vector<T*> GetActiveElements() const {
        std::vector<T*> active;
        for (const Ref<Element>& copy : elements_) {
            if (copy->Owner().ActiveSelf()) active.push_back(copy->GetComponent<T>());
        }
        return active;
    }

    int ActiveElementsCount() const { return static_cast<int>(GetActiveElements<Element>().size()); }

    /// Null when it is no `T`. Raises `ArgumentOutOfRangeError` beyond the copies made so far.
    template <class T>
    T* GetElementAt(int index) const {
        return dynamic_cast<T*>(&ElementAt(index));
    }

    /// For whoever builds a template: without an `element`, takes that of the first child.
    void OnValidate();

protected:
    /// One call of `SetUp`, with its types erased.
    struct Filling {
        const Type& elementType;
        std::size_t count;
        /// A `SharedValues<T>`.
        std::any values;
        /// Shows the value of an index in an element of `elementType`. Good for this call only.
        std::function<void(std::size_t, Element&)> bind;
    };

    template <class T>
    using SharedValues = std::shared_ptr<const std::vector<T>>;

    virtual void Fill(const Filling& filling);

    /// Logs why not.
    template <class E>
    bool IsElementOfType() const {
        return IsElementOfType(TypeOf<E>());
    }

    /// The component of this class on the copy at `index`. At the end of the list, that is a new copy under `parent`.
    Element& CopyAt(std::size_t index, const Type& elementType, Transform& parent);

private:
    bool IsElementOfType(const Type& type) const;
    Element& ElementAt(int index) const;

    std::vector<Ref<Element>> elements_;

    DESCRIBE(ElementSet, (Component), element)
};

}  // namespace VantorFramework::Utils::UI
