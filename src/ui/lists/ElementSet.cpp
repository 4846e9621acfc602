/*
 * Shows a list by copying one source element as often as needed and keeping the copies for later
 * fills. Fill hides everything, then reuses or makes a copy for each index and binds its value.
 * The list of copies grows to the largest count filled so far, and surplus copies stay hidden.
 */
#include "ui/lists/ElementSet.h"

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Instantiate.h"

namespace VantorFramework::Utils::UI {

void ElementSet::Fill(const Filling& filling) {
    Clear();
    for (std::size_t index = 0; index < filling.count; ++index) {
        // Must be read before CopyAt, which appends the new copy. With 3 copies and a count of 5,
        // indexes 0 to 2 are reused, while 3 and 4 are made and get Init.
        const bool isNew = index == elements_.size();
        Element& copy = CopyAt(index, filling.elementType, GetTransform());
        if (isNew) copy.Init();
        copy.Show();
        filling.bind(index, copy);
    }
}

Element& ElementSet::CopyAt(std::size_t index, const Type& elementType, Transform& parent) {
    const bool isNew = index == elements_.size();
    const SceneObject& object = isNew ? Instantiate(element->Owner(), &parent) : elements_[index]->Owner();
    // The cast relies on elementType being a kind of Element that the source object carries;
    // IsElementOfType tests for the component.
    auto& copy = static_cast<Element&>(*Ref<Component>(object.GetComponent(elementType)));
    if (isNew) elements_.emplace_back(copy);
    return copy;
}

void ElementSet::Clear() {
    if (element) element->Owner().SetActive(false);
    for (const Ref<Element>& copy : elements_) {
        // Hide is virtual, so the object is switched off first, before an override runs.
        copy->Owner().SetActive(false);
        copy->Hide();
    }
}

bool ElementSet::IsElementOfType(const Type& type) const {
    if (!element) {
        Log::Error("Cannot init ElementSet <b>" + Owner().Name() + "</b>, element source is null!");
        return false;
    }
    if (element->Owner().GetComponent(type)) return true;
    Log::Error(fmt::format(
        "Cannot init ElementSet <b>{}</b> for type <b>{}</b>!  <b>{}</b> does not have this component attached!",
        Owner().Name(), type.Name(), element->Owner().Name()));
    return false;
}

// Hidden copies count too: after a fill of 5 and then one of 2, index 4 is still valid.
Element& ElementSet::ElementAt(int index) const {
    if (index < 0 || index >= std::ssize(elements_)) {
        throw ArgumentOutOfRangeError(fmt::format("{} has no element {}", Owner().Name(), index));
    }
    return *elements_[index];
}

void ElementSet::OnValidate() {
    const std::vector<Transform*>& children = GetTransform().Children();
    // An element that is already set is kept; otherwise the first child is taken as the source.
    if (!element && !children.empty()) element = children.front()->GetComponent<Element>();
}

}  // namespace VantorFramework::Utils::UI
