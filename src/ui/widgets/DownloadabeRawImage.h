#pragma once

#include <cstdint>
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

    /// A handle that holds no promise shows the fallback. After a rejection the spinner stays. Only the latest call's
    /// texture is shown: one asked for earlier belongs to what the image showed then, such as a list row that has been
    /// given another value since.
    void SetUp(const IPromise<std::shared_ptr<Texture>>& promise);
    void SetTexture(std::shared_ptr<Texture> texture) { GetImage().texture = std::move(texture); }
    RawImage& GetImage() { return OwnComponent(*this, image); }

    void OnFrame() override;

private:
    void ShowTexture(const std::shared_ptr<Texture>& texture);
    void ShowLoading(bool loading);

    /// Counts the calls of `SetUp`.
    std::uint64_t asked_ = 0;

    DESCRIBE(DownloadabeRawImage, (Component), loadingIcon, fallbackTexture, image)
};

}  // namespace VantorFramework::Utils::UI
