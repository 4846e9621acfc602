/*
 * Shows one message at a time on a panel that is built at the first `Show` and reused afterwards.
 * `Show` sets the texts and restarts the clock; `OnHostFrame` derives the opacity from the
 * message's age and switches the panel off at the end.
 */
#include "sandbox/phone/Toast.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/runtime/Time.h"

namespace Sandbox {
namespace {

using namespace Engine;

constexpr float kFadeSeconds = 0.2f;
constexpr int kAboveEverything = 10000;

}  // namespace

void Toast::Show(std::string headline, std::string detail) {
    if (!panel_) Build();
    headline_->SetText(std::move(headline));
    detail_->SetText(std::move(detail));
    // Starts invisible, so a message that replaces another fades in anew.
    panel_->alpha = 0;
    panel_->Owner().SetActive(true);
    shownAt_ = Time::Real();
}

void Toast::OnHostFrame() {
    if (!panel_ || !panel_->Owner().ActiveSelf()) return;
    const float age = static_cast<float>(Time::Real() - shownAt_);
    // The smaller of the time since the start and the time left sets the opacity. At ages 0.1 and
    // 3.4 it is 0.1 / 0.2 = 0.5; in between it is capped at 1, and past the end it is held at 0.
    panel_->alpha = Clamp01(std::min(age, kSeconds - age) / kFadeSeconds);
    if (age >= kSeconds) panel_->Owner().SetActive(false);
}

void Toast::Build() {
    Canvas& canvas = Canvas::Create("Toast", nullptr, CanvasMode::Phone);
    canvas.sortingOrder = kAboveEverything;
    canvas.Owner().KeepAcrossLoads();

    Image& background = AddElement<Image>(canvas.GetTransform(), "Panel");
    background.color = Color{0.11f, 0.12f, 0.16f, 0.96f};
    background.shape = {.cornerRadius = 48, .outlineWidth = 2, .outlineColor = Color{1, 1, 1, 0.25f}};
    RectTransform& panel = RectTransform::Of(background.Owner()).Place(Alignment::Bottom, {0, 240}, {920, 200});
    panel_ = &panel.Owner().AddComponent<CanvasGroup>();
    panel_->blocksRaycasts = false;

    headline_ = &AddElement<Text>(panel, "Headline");
    // Of the panel's height of 200, the insets leave 56 for the headline and, further down, 94 for
    // the detail.
    headline_->SetStyle({.size = 40, .minSize = 30, .bold = true, .wrap = false, .plain = true});
    RectTransform::Of(headline_->Owner()).Stretch({.left = 40, .top = 26, .right = 40, .bottom = 118});

    detail_ = &AddElement<Text>(panel, "Detail");
    detail_->color = Color{0.62f, 0.8f, 1, 1};
    detail_->SetStyle({.size = 32, .truncate = true, .plain = true});
    RectTransform::Of(detail_->Owner()).Stretch({.left = 40, .top = 84, .right = 40, .bottom = 22});
}

}  // namespace Sandbox
