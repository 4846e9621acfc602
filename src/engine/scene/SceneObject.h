#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime/Ref.h"
#include "base/types/TypeOf.h"
#include "engine/Engine.h"

namespace Engine {

class Component;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the scene: a transform and a list of components. The scene owns it; everyone else holds a `Ref`.
/// Pointers and references to objects and components stay good until the end of the frame. Main thread only.
class SceneObject final : public Tracked {
public:
    /// A new active object, at the origin of `parent` or of the world.
    template <class TransformClass = Transform>
    static SceneObject& Create(std::string name, Transform* parent = nullptr) {
        return Create(TypeOf<TransformClass>(), std::move(name), parent);
    }
    static SceneObject& Create(const Type& transformClass, std::string name, Transform* parent);

    template <class TransformClass = Transform>
    SceneObject& AddChild(std::string name) {
        return Create<TransformClass>(std::move(name), transform_);
    }

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    Transform& GetTransform() const { return *transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// The hooks of everything below run inside the call.
    void SetActive(bool active);

    /// Templates are only copied from: they get no hooks and no lookup finds them.
    bool IsTemplate() const { return stage_ == Stage::Template; }

    /// Whether this or an ancestor is to be destroyed at the end of the frame.
    bool IsDoomed() const;

    /// Lets the whole tree that this object is in survive scene loads.
    void KeepAcrossLoads();

    /// `configure` sets the component up before its `OnCreate`, which runs inside this call when the object is active.
    template <class T>
    T& AddComponent(const std::function<void(T&)>& configure = {}) {
        static_assert(Described<T>, "A component names its base and fields with DESCRIBE");
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        if (configure) configure(component);
        Wake(component);
        return component;
    }
    Component& AddComponent(const Type& type);

    /// In the order added, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a `T`, class or interface, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    Component* GetComponent(const Type& type) const;

    /// These look at the object itself, then at its descendants depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Search(inactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Search(inactive, [&](SceneObject& object) { return object.Collect(found), false; });
        return found;
    }

    /// Looks at the object itself, then up through its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !Parent() ? found : Parent()->GetComponentInParent<T>();
    }

    /// Appends every component of this object that is a `T`.
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    /// The first object of this tree, itself included, that `matches`; which must leave the hierarchy as it is.
    SceneObject* Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches) const;

    /// The first descendant with this name, active or not, or null.
    SceneObject* FindChild(std::string_view name) const;

    SceneObject* Parent() const;

private:
    friend class Component;
    friend class Copier;
    friend class Transform;
    friend class World;

    /// `Assembling` objects wait for the rest of their scene or copy to stand before they get any hook.
    enum class Stage { Template, Assembling, Live, Ended };

    SceneObject() = default;

    bool IsLive() const { return stage_ == Stage::Live && activeInHierarchy_; }
    Component& Attach(const Type& type);
    static void Wake(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Stage stage_ = Stage::Live;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    /// The scene that a root belongs to; empty for one that is kept across loads.
    std::string scene_;
    std::list<std::unique_ptr<SceneObject>>::iterator ownership_;
};

/// Destroys the object with all below it at the end of the frame, or of the frame `delay` seconds of game time from
/// now.
void Destroy(SceneObject& object, float delay = 0);

/// Runs `build`, and only then the `OnCreate` hooks of the objects it made, in the order made: so it can wire them to
/// each other first. When `build` throws, they are destroyed instead.
void Assemble(const std::function<void()>& build);

/// Runs `build` so that every object it makes is part of a template, and gives the root that it returns.
SceneObject& BuildTemplate(const std::function<SceneObject&()>& build);

}  // namespace Engine
