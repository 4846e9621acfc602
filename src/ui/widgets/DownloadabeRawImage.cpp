/*
 * Swaps a spinner for the image once the promised texture arrives, and numbers the requests so
 * that a late answer to an older one is ignored.
 */
#include "ui/widgets/DownloadabeRawImage.h"

#include "ui/widgets/Rotator.h"

namespace VantorFramework::Utils::UI {

void DownloadabeRawImage::SetUp(const IPromise<std::shared_ptr<Texture>>& promise) {
    // Counted before the null test, so that showing the fallback also outdates a download still
    // under way.
    const std::uint64_t call = ++asked_;
    if (!promise) return ShowTexture(fallbackTexture);
    ShowLoading(true);
    promise.Done(Bind([this, call](const std::shared_ptr<Texture>& texture) {
        // After a second call `asked_` is 2, and the first call's texture, which carries 1, is
        // dropped.
        if (call == asked_) ShowTexture(texture);
    }));
}

void DownloadabeRawImage::OnFrame() {
    if (loadingIcon && loadingIcon->Owner().ActiveInHierarchy()) Rotator::Turn(*loadingIcon);
}

void DownloadabeRawImage::ShowTexture(const std::shared_ptr<Texture>& texture) {
    SetTexture(texture);
    ShowLoading(false);
}

void DownloadabeRawImage::ShowLoading(bool loading) {
    if (loadingIcon) loadingIcon->Owner().SetActive(loading);
    GetImage().SetEnabled(!loading);
}

}  // namespace VantorFramework::Utils::UI
