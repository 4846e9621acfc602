#include "ui/widgets/DownloadabeRawImage.h"

#include "ui/widgets/Rotator.h"

namespace VantorFramework::Utils::UI {

void DownloadabeRawImage::SetUp(const IPromise<std::shared_ptr<Texture>>& promise) {
    if (!promise) return ShowTexture(fallbackTexture);
    ShowLoading(true);
    promise.Done(Bind(&DownloadabeRawImage::ShowTexture));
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
