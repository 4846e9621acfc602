/*
 * Works out what is in front by casting a ray at the driver's free spot and comparing the root
 * canvas of what it hits with the one that holds the start screen. `Look` refreshes the view
 * first, because `Classify` reads it. `Classify` also notes the front canvas, in which
 * `FindButton` then searches.
 */
#include "playtest/play/Sight.h"

#include "base/text/NumberText.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/pointer/Raycast.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "game/loading/SwitchPanel.h"
#include "game/settings/SettingsController.h"
#include "support/Driver.h"
#include "support/User.h"

namespace Playtest {
namespace {

Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // Each canvas met on the way up replaces the one before, so the outermost wins; without
        // any the result is null.
        if (auto* canvas = above->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

}  // namespace

void Sight::Look() {
    if (view_.Refresh()) {
        ++loads_;
        settings_ = Scenes::Find<SettingsController>(Inactive::Include)->settingsObject;
    }
    const Showing showing = Classify();
    if (showing != showing_) since_ = Time::Source().Seconds();
    showing_ = showing;
}

double Sight::Seconds() const {
    return Time::Source().Seconds() - since_;
}

Showing Sight::Classify() {
    const Canvas* screens = view_ ? RootCanvasOf(*view_.ui->startElementsContainer) : nullptr;
    const SceneObject* hit = RaycastCanvases(Testing::Driver::FreeSpot());
    // When the ray hits nothing, the level's own screens count as in front. With no level either,
    // both are null and the result is `Loading`.
    const Canvas* front = hit ? RootCanvasOf(*hit) : screens;
    front_ = front ? &front->GetTransform() : nullptr;

    if (front != screens) {
        if (front->mode == CanvasMode::Phone) return Showing::Ad;
        // A foreign canvas in which no button is found counts as a curtain too, as it gives the
        // player nothing to tap.
        const bool isCurtain =
            hit->GetComponentInParent<SwitchPanel>() || !front->Owner().GetComponentInChildren<Button>();
        return isCurtain ? Showing::Loading : Showing::Window;
    }
    if (!view_) return Showing::Loading;
    if (!view_.level->IsLevelStart()) return settings_->ActiveInHierarchy() ? Showing::Settings : Showing::Start;
    if (view_.level->IsLose()) return Showing::Lose;
    if (view_.ShowsWin()) return Showing::Win;
    if (view_.finish->IsFinish()) return Showing::Kick;
    return view_.finish->IsFinishing() ? Showing::RunUp : Showing::Run;
}

Button* Sight::FindButton(std::string_view name) const {
    if (!front_) return nullptr;
    for (Button* button : front_->Owner().GetComponentsInChildren<Button>()) {
        if (button->Owner().Name() == name && button->AcceptsInput() && Testing::User::CanTap(*button)) return button;
    }
    return nullptr;
}

std::optional<int> Sight::KovitsShown() {
    const SceneObject* bootstrap = Scenes::FindByName("TovarinBootstrap", Inactive::Include);
    const SceneObject* label = bootstrap ? bootstrap->FindChild("KovitBalance") : nullptr;
    if (!label || !label->ActiveInHierarchy()) return std::nullopt;
    // A visible label whose text is no number reads as 0, which callers can tell from a hidden
    // one.
    return ParseNumber<int>(label->GetComponent<Text>()->GetText()).value_or(0);
}

}  // namespace Playtest
