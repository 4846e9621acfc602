/*
 * Registers builders for the window manager, the loading screen and the language window, then has
 * the pop-up templates added too. Each builder makes a tree of objects and stores references to
 * the pieces in the component that will drive them. The canvases stack by sorting order: HUD 60,
 * windows 100, the top bar 110, and the loading screen 120 above them all. The code here only puts
 * things together; what is shown and when is left to the components.
 */
#include "content/windows/WindowTemplates.h"

#include "content/windows/PopUpTemplates.h"
#include "ui/screens/LanguageSelectorWindow.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/widgets/WalletView.h"
#include "ui/windows/TopBar.h"
#include "ui/windows/WindowsManager.h"

namespace Content {
namespace {

using namespace Style;
using namespace VantorFramework::Utils::UI;
using namespace VantorFramework::Windows;
using VantorFramework::Core::CanvasType;

// The game's own screens and its fade lie below all of these.
constexpr int kHudOrder = 60;
constexpr int kWindowOrder = 100;
constexpr int kTopBarOrder = 110;
constexpr int kLoadingOrder = 120;

Canvas& AddCanvas(const std::string& name, Transform* parent, int sortingOrder) {
    Canvas& canvas = Canvas::Create(name, parent);
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

void AddRootCanvas(SceneObject& manager, CanvasType type, int sortingOrder) {
    auto& root = AddCanvas(EnumName(type), &manager.GetTransform(), sortingOrder).Owner().AddComponent<RootCanvas>();
    root.type = type;
    root.safeAreaRect = AddGroup(root, "SafeArea");
}

/// It fills the safe area as a window does, so it keeps its place when it is moved to the windows' canvas and back.
SceneObject& AddTopBar(SceneObject& manager) {
    const Canvas& canvas = AddCanvas("TopBarCanvas", &manager.GetTransform(), kTopBarOrder);
    SceneObject& bar = AddGroup(AddSafeArea(canvas), "TopBar").Owner();
    // The bar has a canvas of its own besides the one it hangs from, and this one goes with it
    // when it changes parent.
    bar.AddComponent<Canvas>();
    bar.AddComponent<TopBar>();
    bar.AddComponent<WalletView>().amountText = AddCounter(bar, "kovit", At(Alignment::TopLeft, {48, -40}, {300, 88}));
    return bar;
}

SceneObject& BuildWindowsManager() {
    SceneObject& root = SceneObject::Create("WindowsManager");
    AddRootCanvas(root, CanvasType::Window, kWindowOrder);
    AddRootCanvas(root, CanvasType::HUD, kHudOrder);

    auto& manager = root.AddComponent<WindowsManager>();
    manager.topBarObject = AddTopBar(root);
    manager.animationDuration = 0.2f;
    // A window's dimmer is scaled with it, and must still cover the screen at the smallest.
    manager.animationScaleCurve = Curve::Smooth({{0, 0.85f}, {0.7f, 1.02f}, {1, 1}});
    // Alpha is full at 0.7, the key at which the scale peaks at 1.02, so the window is already
    // opaque while it settles back to its true size.
    manager.animationAlphaCurve = Curve::Smooth({{0, 0}, {0.7f, 1}});
    return root;
}

void BuildLanguageSelector(LanguageSelectorWindow& window) {
    const Modal modal = AddModal(window, Style::Key("#language_title"));
    window.closeButton = modal.close;
    RectTransform& list = AddColumn(modal.body, FitHeight(), 20);
    window.languageButtonSet = list.Owner().AddComponent<ElementSet>();

    auto& button = AddTapArea(list, Tall(kRowHeight)).Owner().AddComponent<LanguageButton>();
    AddCard(button, Fill());
    button.icon = AddIcon(button, "globe", At(Alignment::Left, {32, 0}, {110, 90}));
    // The icon takes 32 to 142 from the left, so an inset of 172 leaves a gap of 30. On the right,
    // the check mark takes 36 to 112, within the inset of 130.
    button.languageName = AddLabel(button, "", kHeading.Left(), Fill({.left = 172, .right = 130}));
    // Added after the card and the label, to lie over them. The fill has alpha 0, so the row stays
    // visible through it and only the outline and the check mark are seen.
    Image& frame = AddCard(button, Fill(), kGreen.WithAlpha(0));
    frame.shape.outlineWidth = 8;
    frame.shape.outlineColor = kGreen;
    AddIcon(frame, "check", At(Alignment::Right, {-36, 0}, {76, 76}), kGreen);
    // The check mark is a child of the frame, so switching this one object shows or hides both.
    button.selectionFrame = frame.Owner();
    window.languageButtonSet->OnValidate();
}

SceneObject& BuildLoadingScreen() {
    auto& screen = AddCanvas("LoadingScreen", nullptr, kLoadingOrder).Owner().AddComponent<LoadingScreen>();
    Image& sky = AddBox(screen, kPaper, 0);
    sky.shape.topTint = kBlue;
    sky.shape.bottomTint = kViolet;
    // Makes the sky take the touches, so that they don't reach what lies under the loading screen.
    sky.raycastTarget = true;

    RectTransform& area = AddSafeArea(screen);
    AddGlow(area, kPaper.WithAlpha(0.5f), At(Alignment::Center, {0, 180}, {900, 900}));
    AddIcon(area, "blocks", At(Alignment::Center, {0, 180}, {420, 420}));
    // No words: this shows before the texts are loaded.
    Slider& bar = AddBar(area, At(Alignment::Center, {0, -240}, {720, 60}), kGold, kInk.WithAlpha(0.5f));
    // Hands the fill over to the screen and leaves the slider's own reference null, so that the
    // two don't both drive it.
    screen.loadingBar = std::exchange(bar.fill, nullptr);
    screen.versionText = AddLabel(area, "", kSmall.Colored(kPaper), Strip(Alignment::Bottom, 60, {.bottom = 60}));
    return screen.Owner();
}

}  // namespace

void AddWindowTemplates() {
    Resources::AddTemplate(kWindowsManagerTemplate, BuildWindowsManager);
    Resources::AddTemplate(kLoadingScreenTemplate, BuildLoadingScreen);
    AddWindowTemplate(BuildLanguageSelector);
    AddPopUpTemplates();
}

}  // namespace Content
