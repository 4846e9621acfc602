/*
 * Copies a label, gives it its text and plays a single tween that moves, fades and finally
 * destroys it.
 */
#include "game/screens/PointLabel.h"

#include <utility>

#include "base/text/Format.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Instantiate.h"

void PointLabel::Spawn(const SceneObject& original, Transform* container, int points, float time, float moveYOffset) {
    Ref(Instantiate(original, container).GetComponent<PointLabel>())->Launch(Format("+{0}", points), time, moveYOffset);
}

void PointLabel::Launch(std::string text, float time, float moveYOffset) {
    tmpText->SetText(std::move(text));
    RectTransform& rect = RectTransform::Of(Owner());
    // The offset is relative to where the copy stands. The fade runs alongside the slide, and the
    // object is destroyed only after them.
    SlideToY(rect, rect.AnchoredPosition().y + moveYOffset, time)
        .With(FadeTo(*group, 0, time))
        .Then([this] { Destroy(Owner()); })
        .Play(*this);
}
