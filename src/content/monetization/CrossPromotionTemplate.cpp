/*
 * Builds the cross-promotion card and connects it to the service that runs it. The service sits on
 * the root and the card on a child, so the card can be hidden while the service stays active. The
 * card's video, logo, name and description start empty and are reached through
 * RecommendedGameView.
 */
#include "content/monetization/CrossPromotionTemplate.h"

#include "content/style/Elements.h"
#include "engine/assets/Resources.h"

namespace Content {

using namespace Style;
using namespace Plugins::RecommendedGamesBlock::Scripts;

namespace {

constexpr float kRadius = 36;
constexpr float kInset = 10;

VideoService& AddVideo(Node card) {
    const Margins insets{.left = kInset, .top = kInset, .right = kInset};
    SceneObject& screen = AddGroup(card, "Video", Strip(Alignment::Top, 195, insets)).Owner();
    auto& picture = screen.AddComponent<RawImage>();
    // The video lies 10 units inside a card with corners of 36, so its own radius is 26 and the
    // two curves stay parallel.
    picture.shape.cornerRadius = kRadius - kInset;
    screen.AddComponent<VideoPlayer>();

    Image& mark = AddBox(screen, kInk.WithAlpha(0.6f), 14, At(Alignment::TopLeft, {10, -10}, {112, 34}));
    AddLabel(mark, Key("cross_promotion_mark"), kStrong.Sized(20).Colored(kPaper), Fill({.left = 6, .right = 6}));
    return screen.AddComponent<VideoService>();
}

RecommendedGameView& AddAdvertCard(Node parent) {
    RectTransform& card = AddGroup(parent, "Advert");
    // The slate box reaches 12 units lower than the paper face and shows as an edge beneath it. It
    // starts 36 units down, so that no slate peeps out around the rounded top corners.
    AddBox(card, kSlate, kRadius, Fill({.top = kRadius}));
    Image& face = AddBox(card, kPaper, kRadius, Fill({.bottom = 12}));
    face.raycastTarget = true;

    auto& view = card.Owner().AddComponent<RecommendedGameView>();
    view.videoService = AddVideo(face);
    // The video ends at 10 + 195 = 205 from the top, so the logo starts 11 units below it. The
    // logo ends at 14 + 72 = 86 from the left, and the name starts at 98.
    view.logo = AddBox(face, kPaper, 16, At(Alignment::TopLeft, {14, -216}, {72, 72}));
    view.name =
        AddLabel(face, "", kStrong.Sized(28).Left().Wrapped().Plain(), At(Alignment::TopLeft, {98, -214}, {172, 76}));
    view.description = AddLabel(face, "", kSmall.Sized(23).Left().Plain(),
                                Strip(Alignment::Bottom, 64, {.left = 16, .right = 12, .bottom = 10}));
    return view;
}

}  // namespace

RecommendedGamesService& AddCrossPromotionBlock(Node parent, const Spot& spot) {
    using Repositories::GameDataRepository;
    SceneObject& root = AddGroup(parent, "CrossPromotion", spot).Owner();
    return root.AddComponent<RecommendedGamesService>([&](RecommendedGamesService& block) {
        block.gameView = AddAdvertCard(root);
        // The repository is a loaded resource and not part of the card; it is set in the same
        // callback as the view.
        block.gameRepository = Resources::Load<GameDataRepository>(GameDataRepository::kPath);
    });
}

}  // namespace Content
