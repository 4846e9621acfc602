#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/errors/Error.h"
#include "base/events/Event.h"
#include "base/types/TypeOf.h"
#include "core/async/MapResult.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/observable/StatefulEvent.h"
#include "core/services/backend/CloudActionResult.h"
#include "core/services/backend/ICloudProfile.h"
#include "core/services/backend/ICloudSave.h"

namespace VantorFramework::Core {

/// The backend's login session, and the player's data behind it.
class ICloudAuthentication : public virtual IModule {
public:
    /// The base address of the rewards web page.
    virtual std::string Host() const = 0;

    /// The backend sends the player to the app with this bundle identifier.
    Event<std::string> OnAppRedirectionReceived;
    Event<> OnLogin;
    Event<> OnLoginAttempt;

    /// Raised once the session and the profile are cleared.
    Event<> OnLogout;
    Event<> OnUserOpenedWebInterface;
    Event<std::shared_ptr<ICloudProfile>> OnProfileChanged;
    /// Raised as `Profile` comes to be another player's, or none: by a login as someone else, the first login, or a
    /// logout. Whoever keeps what belongs to a player drops or reloads it then. Raised before `OnLogin` and `OnLogout`.
    Event<> OnPlayerChanged;

    /// Whether a profile is held, which may be one from an earlier run.
    virtual bool LoggedIn() const = 0;

    /// Whether the backend can be reached now.
    virtual IStatefulEvent<bool>& Connected() = 0;

    virtual IPromise<SetDisplayNameResult> SetDisplayName(const std::string& name) = 0;

    /// Null unless `LoggedIn`.
    virtual std::shared_ptr<ICloudProfile> Profile() const = 0;

    virtual IPromise<CloudActionResult> Login() = 0;
    virtual IPromise<CloudActionResult> LoginWithDeviceId() = 0;

    virtual IPromise<> UploadData(const std::string& key, const std::string& data) = 0;

    /// Rejects when nothing is stored under `key`.
    virtual IPromise<std::string> GetData(const std::string& key) = 0;

    template <std::derived_from<ICloudSave> T>
    IPromise<std::shared_ptr<T>> DownloadSaveData() {
        return Downcast<T>(DownloadSaveData(TypeOf<T>()));
    }
    virtual IPromise<std::shared_ptr<ICloudSave>> DownloadSaveData(const Type& type) = 0;

    template <Described T>
    IPromise<> UploadSaveData(const T& data) {
        return UploadSaveData(ObjectView::Of(data));
    }
    virtual IPromise<> UploadSaveData(ObjectView data) = 0;

    /// The local save; on a fresh install the cloud's, or failing that the factory's. Rejects only when the local save
    /// is stored but cannot be read: it is neither replaced nor uploaded over the cloud's.
    template <std::derived_from<ICloudSave> T>
    IPromise<std::shared_ptr<T>> GetSaveData(std::function<std::shared_ptr<T>()> defaultSaveData) {
        return Downcast<T>(GetSaveData(TypeOf<T>(), std::move(defaultSaveData)));
    }
    virtual IPromise<std::shared_ptr<ICloudSave>> GetSaveData(
        const Type& type, std::function<std::shared_ptr<ICloudSave>()> defaultSaveData) = 0;

    /// Runs `callback` at once when logged in and connected, or else after a login. One that fails rejects the promise
    /// with the name of its result.
    template <class T>
    void CheckLogin(std::function<void()> callback, Promise<T> promiseToReject) {
        CheckLogin(std::move(callback), [promiseToReject](const ErrorPtr& error) { promiseToReject.Reject(error); });
    }
    virtual void CheckLogin(std::function<void()> callback, std::function<void(const ErrorPtr&)> reject) = 0;

    /// Forgets the credentials, the profile and its local copy.
    virtual void Logout() = 0;

    /// Completes a login that another module made, from the backend's payload, and settles `promise`.
    virtual void ProcessExternalLogin(const std::any& payload, Promise<CloudActionResult> promise) = 0;

    /// For whoever finds the backend out of reach: clears `Connected`.
    virtual void NotifyAboutDisconnect() = 0;

    /// Asks the player first.
    virtual void OpenWebInterface() = 0;

    /// Empty before the first login by custom identifier.
    virtual std::string LoggedInCustomId() const = 0;
    virtual std::string TitleId() const = 0;

private:
    template <class T>
    static IPromise<std::shared_ptr<T>> Downcast(const IPromise<std::shared_ptr<ICloudSave>>& save) {
        return MapResult(save,
                         [](const std::shared_ptr<ICloudSave>& any) { return std::dynamic_pointer_cast<T>(any); });
    }

    DESCRIBE(ICloudAuthentication, (IModule))
};

}  // namespace VantorFramework::Core
