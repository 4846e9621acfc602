/*
 * Flies a text upwards: Show resets the clock and the start point, and each Process call derives
 * colour, scale and height from the elapsed share of the duration.
 */
#include "ui/world/PopText.h"

namespace VantorFramework::Utils {

void PopText::Show(std::string txt, Vec3 point, const Quat& rotation) {
    Owner().SetActive(true);
    text->SetText(std::move(txt));
    GetTransform().SetPosition(point);
    GetTransform().SetRotation(rotation);
    time_ = 0;
    start_ = point;
    // Painted at once, so a reused copy does not keep the look of its last flight.
    Paint(0);
}

void PopText::Process(float delta) {
    // The step that crosses the end is still painted: with a duration of 1 and steps of 0.4,
    // progress runs 0.4, 0.8, 1.2 and then stops.
    if (time_ > duration) return;
    time_ += delta;
    const float progress = time_ / duration;
    Paint(progress);
    GetTransform().SetPosition(Lerp(start_, start_ + kUp * speed, flyUpCurve.Evaluate(progress)));
}

void PopText::Paint(float progress) {
    text->color = gradient.Evaluate(progress);
    GetTransform().SetLocalScale(Vec3(scaleCurve.Evaluate(progress)));
}

void PopText::ReturnToPool() {
    Owner().SetActive(false);
    pool_->Return(*this);
}

}  // namespace VantorFramework::Utils
