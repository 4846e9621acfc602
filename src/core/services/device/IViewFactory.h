#pragma once

#include <concepts>

#include "base/lifetime/Ref.h"
#include "base/types/TypeOf.h"
#include "core/modules/IModule.h"
#include "core/pooling/IPool.h"
#include "engine/scene/SceneObject.h"

namespace VantorFramework::Core {

/// A pooled piece of a scene that its factory advances.
class IView : public Pooling::IPooled {
public:
    virtual void Process(float deltaTime) = 0;
    virtual SceneObject& GetRoot() = 0;

    DESCRIBE(IView, ())
};

/// A view that shows a controller.
template <class T>
class IViewOf : public IView {
public:
    using IView::Init;
    virtual void Init(T controller) = 0;
};

/// Makes views and pools them. The scene owns them.
class IViewFactory : public virtual IModule {
public:
    template <std::derived_from<IView> T>
    Ref<T> CreateView() {
        return dynamic_cast<T*>(CreateView(TypeOf<T>(), nullptr));
    }

    /// A copy of `source`.
    template <std::derived_from<IView> T>
    Ref<T> CreateView(T& source) {
        return dynamic_cast<T*>(CreateView(TypeOf<T>(), &source));
    }

    template <std::derived_from<IView> T>
    Ref<T> GetOrCreateView() {
        return dynamic_cast<T*>(GetOrCreateView(TypeOf<T>()));
    }

    virtual void ReturnEverythingToPool() = 0;

protected:
    virtual IView* CreateView(const Type& type, IView* source) = 0;
    virtual IView* GetOrCreateView(const Type& type) = 0;

    DESCRIBE(IViewFactory, (IModule))
};

}  // namespace VantorFramework::Core
