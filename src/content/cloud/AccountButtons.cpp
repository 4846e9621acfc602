/*
 * Builds the two Facebook account buttons, one for logging in and one for linking. Both start from
 * a blank blue button and share a face with an icon, two texts and a check mark. The behaviour
 * component goes on the button's own object, and a callback gives it the parts it will update.
 */
#include "content/cloud/AccountButtons.h"

#include "content/style/Controls.h"

namespace Content {

using namespace Style;
using namespace VantorFramework::Utils::UI;

namespace {

/// Returns what holds the icon, the texts and the check mark.
SceneObject& AddSocialFace(const Button& look, SocialButton& button) {
    const Font font = kOverlay.Edged(Shade(kBlue, 0.55f));
    RectTransform& content = AddGroup(FaceOf(look), "Content");
    AddIcon(content, "friends", Strip(Alignment::Left, 84, {.left = 30, .top = 16, .bottom = 16}));

    RectTransform& texts = AddColumn(content, Fill({.left = 124, .right = 100}), 0);
    button.statusText = AddLabel(texts, "", font, FitHeight());
    button.nameText = AddLabel(texts, "", font.Sized(30).Plain(), FitHeight());
    // The component keeps the check mark's object, not its image, so that the whole object can be
    // switched on later; it starts hidden.
    button.statusCheckmark = AddIcon(content, "check", At(Alignment::Right, {-30, 0}, {60, 60})).Owner();
    button.statusCheckmark->SetActive(false);
    return content.Owner();
}

}  // namespace

FacebookLoginButton& AddFacebookLoginButton(Node parent, const Spot& spot) {
    const Button& look = AddBlankButton(parent, kBlue, spot);
    return look.Owner().AddComponent<FacebookLoginButton>(
        [&](FacebookLoginButton& button) { AddSocialFace(look, button); });
}

LinkFacebookButton& AddLinkFacebookButton(Node parent, const Spot& spot) {
    const Button& look = AddBlankButton(parent, kBlue, spot);
    return look.Owner().AddComponent<LinkFacebookButton>([&](LinkFacebookButton& button) {
        button.contentRoot = AddSocialFace(look, button);
        // The spinner is placed beside the content rather than inside it, so `contentRoot` can be
        // hidden while the spinner shows.
        button.loadingIcon = AddSpinner(FaceOf(look), Sized(76, 76), kPaper).Owner();
        button.loadingIcon->SetActive(false);
    });
}

}  // namespace Content
