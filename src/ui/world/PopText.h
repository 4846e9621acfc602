#pragma once

#include <string>

#include "core/services/device/IViewFactory.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/canvas/graphics/Text.h"

namespace VantorFramework::Utils {

/// A pooled text that floats up from a point. Its owner advances it, and returns it to the pool when it is done.
class PopText final : public Component, public IView {
public:
    Ref<Text> text;
    /// These three run over the flight, from 0 to 1.
    Gradient gradient;
    Curve flyUpCurve;
    Curve scaleCurve;
    /// In seconds.
    float duration = 1;
    /// The height of the flight.
    float speed = 1;

    void SetUp(IViewFactory&) {}
    void Show(std::string txt, Vec3 point, const Quat& rotation);

    void Process(float delta) override;
    SceneObject& GetRoot() override { return Owner(); }

    void Init(Pooling::IPool& pool) override { pool_ = pool; }
    void TakeFromPool() override {}
    void ReturnToPool() override;
    int InitialPoolCapacity() const override { return 100; }
    bool Active() const override { return false; }
    void Dispose() override { Destroy(Owner()); }

private:
    void Paint(float progress);

    Ref<Pooling::IPool> pool_;
    Vec3 start_;
    float time_ = 1;

    DESCRIBE(PopText, (Component, IView), text, gradient, flyUpCurve, scaleCurve, duration, speed)
};

}  // namespace VantorFramework::Utils
