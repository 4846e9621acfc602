#pragma once

#include <optional>
#include <string_view>

#include "base/types/Describe.h"
#include "engine/canvas/controls/Button.h"
#include "support/LevelView.h"

namespace Playtest {

/// What is in front on the screen. `Window` is any that is not the game's own; `Kick` lasts until the win screen.
enum class Showing { Loading, Ad, Window, Start, Settings, Run, RunUp, Kick, Win, Lose };
DESCRIBE_ENUM(Showing, Loading, Ad, Window, Start, Settings, Run, RunUp, Kick, Win, Lose)

/// The screen as it is in this frame. It only reads the scene, and remembers nothing that a restart would make wrong.
class Sight {
public:
    /// Call it once after every frame.
    void Look();

    Showing What() const { return showing_; }
    /// For how long that has been so.
    double Seconds() const;

    /// Empty while no level is loaded.
    const Testing::LevelView& View() const { return view_; }
    /// Goes up with every level that is loaded.
    int Loads() const { return loads_; }

    /// The button of this name in what is in front, if a tap would work it now.
    Button* FindButton(std::string_view name) const;

    /// The Kovit balance at the top of the screen; none while it is hidden, as it is until the app knows itself live.
    static std::optional<int> KovitsShown();

private:
    Showing Classify();

    Testing::LevelView view_;
    Ref<SceneObject> settings_;
    /// The canvas that what is in front is on.
    Ref<Transform> front_;
    Showing showing_ = Showing::Loading;
    double since_ = 0;
    int loads_ = 0;
};

}  // namespace Playtest
