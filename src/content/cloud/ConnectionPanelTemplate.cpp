/*
 * Builds the connection bar and wires it to a ConnectionPanel component. The component sits on the
 * root, which stays active, while the bar below it starts hidden and is listed in the panel's
 * disconnectedState.
 */
#include "content/cloud/ConnectionPanelTemplate.h"

#include "content/style/Controls.h"

namespace Content {

using namespace Style;
using VantorFramework::Utils::UI::ConnectionPanel;

ConnectionPanel& AddConnectionPanel(Node parent, const Spot& spot) {
    RectTransform& root = AddGroup(parent, "ConnectionPanel", spot);
    Image& bar = AddCard(root, Fill(), Lerp(kRed, kPaper, 0.84f));
    bar.raycastTarget = true;
    bar.Owner().SetActive(false);
    AddIcon(bar, "warning", At(Alignment::Left, {24, 0}, {68, 68}));

    return root.Owner().AddComponent<ConnectionPanel>([&](ConnectionPanel& panel) {
        panel.disconnectedState = {bar.Owner()};
        // The left margin clears the icon, which ends at 24 + 68 = 92. The right one clears the
        // reconnect button, which takes 14 + 260 = 274; the spinner lies within that same space.
        panel.statusText = AddLabel(bar, "", kStrong.Sized(38).Left(), Fill({.left = 112, .right = 290}));
        panel.connectingIcon = *Node(AddSpinner(bar, At(Alignment::Right, {-36, 0}, {64, 64}), kRed));
        panel.reconnectButton = AddButton(bar, Key("reconnect"), kBlue, At(Alignment::Right, {-14, 0}, {260, 96}));
        panel.reconnectButton->Owner().SetName("Reconnect");
    });
}

}  // namespace Content
