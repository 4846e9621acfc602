#pragma once

#include "core/Framework.h"
#include "engine/canvas/RectTransform.h"

namespace VantorFramework::Core {

/// The bar that full-screen windows share. The window manager moves it in and out with them.
class ITopBar {
public:
    virtual ~ITopBar() = default;

    virtual void Init() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetIsShown(bool shown) = 0;
    virtual RectTransform& GetRectTransform() const = 0;

    DESCRIBE(ITopBar, ())
};

}  // namespace VantorFramework::Core
