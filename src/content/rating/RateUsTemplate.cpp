/*
 * Builds the rating window: a row of five tappable stars and a button to decide later. The stars
 * are sorted here into two lists, so the window can tell a high rating from a low one by the list
 * that holds the button.
 */
#include "content/rating/RateUsTemplate.h"

#include <string>

#include "content/windows/WindowTemplates.h"
#include "services/device/rating/RateUsWindow.h"

namespace Content {
namespace {

using namespace Style;
using VantorFramework::RateUsManager::RateUsWindow;

constexpr int kStars = 5;
// Stars 1 to 3 go into nonRatingStars, 4 and 5 into ratingStars. Both lists are filled in
// ascending order.
constexpr int kFewestStarsForTheStore = 4;

void BuildRateUs(RateUsWindow& window) {
    const Modal modal = AddModal(window, Style::Key("#rate_us_title"));
    window.closeButton = modal.close;
    AddLabel(modal.body, Style::Key("#rate_us_text"), kBody.Sized(46), Tall(170));

    RectTransform& row = AddRow(AddCard(modal.body, Tall(240)), Fill(Margins::All(16)), 4);
    for (int stars = 1; stars <= kStars; ++stars) {
        // The tap area is the whole cell, an equal share of the row, so a tap on the number or
        // beside the star counts too.
        Button& star = AddTapArea(row, Flex());
        star.Owner().SetName("Star" + std::to_string(stars));
        AddIcon(star, "star", At(Alignment::Top, {0, -8}, {136, 136}));
        AddLabel(star, std::to_string(stars), kStrong.Colored(kMutedInk), Strip(Alignment::Bottom, 56));
        (stars < kFewestStarsForTheStore ? window.nonRatingStars : window.ratingStars).push_back(star);
    }
    window.notDecidedButton = AddButton(modal.body, Style::Key("#rate_us_later"), kQuiet);
}

}  // namespace

void AddRateUsTemplate() {
    AddWindowTemplate(BuildRateUs);
}

}  // namespace Content
