#include "game/screens/PointLabel.h"

#include <utility>

#include "engine/animation/Tweens.h"

void PointLabel::Launch(std::string text, float time, float moveYOffset) {
    tmpText->SetText(std::move(text));
    RectTransform& rect = RectTransform::Of(Owner());
    SlideToY(rect, rect.AnchoredPosition().y + moveYOffset, time)
        .With(FadeTo(*group, 0, time))
        .Then([this] { Destroy(Owner()); })
        .Play(*this);
}
