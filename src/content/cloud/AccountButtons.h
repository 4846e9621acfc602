#pragma once

#include "content/style/Spot.h"
#include "ui/cloud/FacebookLoginButton.h"
#include "ui/cloud/LinkFacebookButton.h"

/// The buttons of the social account, for any screen.
namespace Content {

VantorFramework::Utils::UI::FacebookLoginButton& AddFacebookLoginButton(Style::Node parent, const Style::Spot& spot);
VantorFramework::Utils::UI::LinkFacebookButton& AddLinkFacebookButton(Style::Node parent, const Style::Spot& spot);

}  // namespace Content
