#pragma once

#include <memory>

#include "core/async/Promise.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/OwnComponent.h"

namespace VantorFramework::Utils::UI {

/// An image that shows a spinner until its texture arrives.
class DownloadabeRawImage final : public Component {
public:
    /// Optional. This component turns it.
    Ref<Transform> loadingIcon;
    std::shared_ptr<Texture> fallbackTexture;
    Ref<RawImage> image;

    /// A handle that holds no promise shows the fallback. After a rejection the spinner stays. Every texture is shown
    /// as it arrives, also that of an earlier call.
    void SetUp(const IPromise<std::shared_ptr<Texture>>& promise);
    void SetTexture(std::shared_ptr<Texture> texture) { GetImage().texture = std::move(texture); }
    RawImage& GetImage() { return OwnComponent(*this, image); }

    void OnFrame() override;

private:
    void ShowTexture(const std::shared_ptr<Texture>& texture);
    void ShowLoading(bool loading);

    DESCRIBE(DownloadabeRawImage, (Component), loadingIcon, fallbackTexture, image)
};

}  // namespace VantorFramework::Utils::UI
