#pragma once

#include <memory>

#include "core/services/backend/ICloudLeaderboards.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/lists/Element.h"
#include "ui/widgets/DownloadabeRawImage.h"

namespace VantorFramework::Utils::UI {

/// One player's row. The name is another player's own choice: its text must be a plain one.
class LeaderboardEntryView final : public ElementFor<Core::ILeaderboard::Entry> {
public:
    Ref<Text> displayName;
    Ref<Text> position;
    Ref<Text> score;

    /// Both are optional.
    Ref<DownloadabeRawImage> avatar;
    Ref<Image> valueIcon;

private:
    void OnSetUp(const Core::ILeaderboard::Entry& entry) override;
    void ShowAvatar(const Core::IPromise<std::shared_ptr<Texture>>& download);

    DESCRIBE(LeaderboardEntryView, (Element), displayName, position, score, avatar, valueIcon)
};

/// A leaderboard's title, for a list of leaderboards.
class LeaderboardButton final : public ElementFor<std::shared_ptr<Core::ILeaderboard>> {
public:
    Ref<Text> nameText;

private:
    void OnSetUp(const std::shared_ptr<Core::ILeaderboard>& leaderboard) override;

    DESCRIBE(LeaderboardButton, (Element), nameText)
};

}  // namespace VantorFramework::Utils::UI
