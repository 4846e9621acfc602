#pragma once

#include "core/services/rewards/IProgressTracker.h"
#include "engine/scene/Component.h"

namespace VantorFramework::ProgressTracker::UI {

/// A badge: its object is active while a reward waits to be claimed.
class ProgressNotificator final : public Component {
public:
    void OnCreate() override;

private:
    void FollowTracker();
    void CheckAvaialbility();

    Ref<IProgressTracker> progressTracker_;

    DESCRIBE(ProgressNotificator, (Component))
};

}  // namespace VantorFramework::ProgressTracker::UI
