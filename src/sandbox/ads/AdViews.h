#pragma once

#include <functional>

#include "base/lifetime/Ref.h"
#include "platform/ads/IAdNetwork.h"
#include "sandbox/promotion/Catalogue.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace Engine

namespace Sandbox {

/// A canvas on the phone's own surface that outlasts scene loads and goes with this object.
class AdView {
public:
    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;

    void SetShown(bool shown);

protected:
    AdView(const char* name, int sortingOrder);
    ~AdView();

    Engine::RectTransform& Root() const;

private:
    Base::Ref<Engine::SceneObject> root_;
};

/// A rewarded ad, which can be closed at any time, or an interstitial, which can once its time is up.
class AdScreen final : public AdView {
public:
    AdScreen(const InventedGame& game, bool rewarded, std::function<void()> onClose);

    void ShowTimeLeft(double left, double length);
    /// Null while it is not offered.
    Engine::Button* CloseButton() const;

private:
    const bool rewarded_;
    Base::Ref<Engine::Button> close_;
    Base::Ref<Engine::Text> status_;
    Base::Ref<Engine::RectTransform> progress_;
};

class BannerStrip final : public AdView {
public:
    BannerStrip(const InventedGame& game, Platform::BannerEdge edge, std::function<void()> onTap);
};

}  // namespace Sandbox
