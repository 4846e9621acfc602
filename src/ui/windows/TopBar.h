#pragma once

#include "core/services/windows/ITopBar.h"
#include "engine/canvas/Canvas.h"

namespace VantorFramework::Windows {

/// A top bar that hides by switching off the `Canvas` on its object, which stays active.
class TopBar : public Component, public ITopBar {
public:
    void Init() override;
    bool IsShown() const override { return shown_; }
    void SetIsShown(bool shown) override;
    RectTransform& GetRectTransform() const override { return RectTransform::Of(Owner()); }

    Canvas& GetCanvas() const { return *Ref<Canvas>(GetComponent<Canvas>()); }
    virtual void Hide() { GetCanvas().SetEnabled(false); }
    virtual void Show() { GetCanvas().SetEnabled(true); }

protected:
    /// Once, when every module has started.
    virtual void OnInit() {}

private:
    bool shown_ = false;

    DESCRIBE(TopBar, (Component, ITopBar))
};

}  // namespace VantorFramework::Windows
