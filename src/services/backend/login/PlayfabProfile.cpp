/*
 * Answers for the player from the login payload in info_, and keeps two things beside it: a
 * picture that arrives later and a Facebook profile built on demand. Linking and unlinking change
 * the payload and the cached profile together, so that LinkedToFacebook and FacebookProfile agree.
 */
#include "services/backend/login/PlayfabProfile.h"

namespace VantorFramework::Playfab {

PlayfabProfile::PlayfabProfile(Backend::LoginPayload info, Ref<INetworkManager> net)
    : info_(std::move(info)), avatar_(Promise<std::shared_ptr<Texture>>::Create()) {
    // The parameter has been moved from by now, so the checks read info_. With no picture to
    // fetch, avatar_ stays pending.
    if (!net || !info_.PlayerProfile || info_.PlayerProfile->AvatarUrl.empty()) return;
    net->DownloadImage(info_.PlayerProfile->AvatarUrl)
        .Done([avatar = avatar_](const std::shared_ptr<Texture>& picture) { avatar.Resolve(picture); });
}

std::string PlayfabProfile::Id() const {
    return info_.PlayerProfile ? info_.PlayerProfile->PlayerId : "";
}

std::string PlayfabProfile::DisplayName() const {
    return info_.PlayerProfile ? info_.PlayerProfile->DisplayName : "";
}

void PlayfabProfile::SetName(const std::string& displayName) {
    if (info_.PlayerProfile) info_.PlayerProfile->DisplayName = displayName;
}

std::shared_ptr<Core::FacebookProfile> PlayfabProfile::FacebookProfile() {
    if (!facebookProfile_ && LinkedToFacebook()) {
        facebookProfile_ = std::make_shared<Core::FacebookProfile>();
        facebookProfile_->Name = Promise<std::string>::Resolved(info_.AccountInfo->FacebookInfo->FullName);
    }
    return facebookProfile_;
}

bool PlayfabProfile::LinkedToFacebook() const {
    return info_.AccountInfo && info_.AccountInfo->FacebookInfo && !info_.AccountInfo->FacebookInfo->FacebookId.empty();
}

void PlayfabProfile::UnlinkFacebookProfile() {
    // AccountInfo itself stays, as the name callback in LinkFacebookProfile reads through it. The
    // cached profile has to go too, or FacebookProfile would still return it.
    if (info_.AccountInfo) info_.AccountInfo->FacebookInfo.reset();
    facebookProfile_ = nullptr;
}

void PlayfabProfile::LinkFacebookProfile(std::shared_ptr<Core::FacebookProfile> facebookProfile) {
    facebookProfile_ = std::move(facebookProfile);
    info_.AccountInfo = Backend::AccountLinks{Backend::FacebookLink{.FacebookId = facebookProfile_->Id}};
    if (!facebookProfile_->Name) return;
    facebookProfile_->Name.Done(Bind([this, id = facebookProfile_->Id](const std::string& name) {
        auto& link = info_.AccountInfo->FacebookInfo;
        // If account B replaced A before A's name arrived, the ids differ and A's name is dropped.
        if (link && link->FacebookId == id) link->FullName = name;
    }));
}

}  // namespace VantorFramework::Playfab
