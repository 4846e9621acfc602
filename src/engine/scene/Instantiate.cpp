/*
 * Copies an object tree in two passes. `Copy` builds the objects from the top down and notes in
 * `twins_` which copy belongs to which original; `CopyTree` then goes through the copied
 * components and repoints their handles. The second pass has to wait for the whole tree, because a
 * field may refer to an object that is copied later. `Instantiate` does all this inside
 * `Assemble`.
 */
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

class Copier {
public:
    SceneObject& CopyTree(const SceneObject& original, Transform* parent) {
        SceneObject& copy = Copy(original, parent);
        // The cast to `void*` gives the start of the complete object, whichever base the pointer
        // was typed as.
        for (Component* component : copies_) Repoint(component->GetType(), dynamic_cast<void*>(component));
        return copy;
    }

private:
    SceneObject& Copy(const SceneObject& original, Transform* parent) {
        SceneObject& copy = SceneObject::Create(original.GetTransform().GetType(), original.Name(), parent);
        twins_.emplace(&original, &copy);
        copy.SetTag(original.Tag());
        copy.SetActive(original.ActiveSelf());
        for (const auto& source : original.Components()) {
            const Type& type = source->GetType();
            // `Create` has already given the copy its transform, so that one is filled in and not
            // attached a second time.
            Component& target = source.get() == original.transform_ ? *copy.transform_ : copy.Attach(type);
            type.CopyFields(dynamic_cast<void*>(&target), dynamic_cast<const void*>(source.get()));
            target.SetEnabled(source->Enabled());
            twins_.emplace(source.get(), &target);
            copies_.push_back(&target);
        }
        copy.transform_->Invalidate();

        // By index, and not what was made here: the copy may be going below the original.
        if (!root_) root_ = copy.transform_;
        const std::vector<Transform*>& children = original.GetTransform().Children();
        for (std::size_t index = 0; index < children.size(); ++index) {
            // When an object with children B and C is copied below itself, its copy joins this
            // very list as a third child. B and C are copied and the third is skipped; otherwise
            // the copying would never end.
            if (children[index] != root_) Copy(children[index]->Owner(), copy.transform_);
        }
        return copy;
    }

    void Repoint(Handle& handle) const {
        // A target outside the original's tree has no twin, so its handle goes on pointing where
        // it did.
        if (const auto twin = twins_.find(handle.Target()); twin != twins_.end()) handle.Retarget(*twin->second);
    }

    // Descends by kind until it meets handles: for a list of structs that each hold a `Ref`, from
    // the list to each struct, to its field, to the handle. Elements under `sharesElement` are
    // left as they are.
    void Repoint(const Type& type, void* value) const {
        const TypeLayout& layout = type.Layout();
        if (layout.kind == Type::Kind::Reference) {
            Repoint(*type.Upcast<Handle>(value));
        } else if (layout.kind == Type::Kind::Event) {
            type.Upcast<HandlerList>(value)->VisitTargets([this](Handle& target) { Repoint(target); });
        } else if (layout.kind == Type::Kind::Class) {
            type.ForEachField(value, [this](const Field& field, void* member) { Repoint(field.type(), member); });
        } else if (layout.element && !layout.sharesElement) {
            layout.forEach(value, [&](std::string_view, void* element) { Repoint(layout.element(), element); });
        }
    }

    Transform* root_ = nullptr;
    std::unordered_map<const Tracked*, const Tracked*> twins_;
    std::vector<Component*> copies_;
};

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    SceneObject* copy = nullptr;
    Assemble([&] { copy = &Copier().CopyTree(original, parent); });
    return *copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, const Quat& rotation, Transform* parent) {
    SceneObject* copy = nullptr;
    Assemble([&] {
        // The placement belongs in the same `Assemble` as the copying, so that `OnCreate` already
        // sees the final position.
        copy = &Instantiate(original, parent);
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    });
    return *copy;
}

Component& CounterpartOf(const Component& original, const SceneObject& copy) {
    const auto& components = original.Owner().Components();
    // Matches by place: the third component of the original gives the third of the copy. This
    // relies on `Copy` going through the components in order and on neither list having changed
    // since; `at` throws if the copy's list is too short.
    const auto place = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    return *copy.Components().at(place - components.begin());
}

}  // namespace Engine
