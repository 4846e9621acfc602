/*
 * Moves the player's save between the device and the backend's user data, where it lies as JSON
 * text under SaveDataKey. GetSaveData ties the steps together: GetLocalState reads or creates the
 * device's copy, then the outcome of Login decides whether DownloadSaveData is asked for the
 * cloud's. An error from GetData travels unchanged through DownloadSaveData, so GetSaveData can
 * tell its kind and upload the local copy only for a MissingDataError.
 */
#include <fmt/format.h>

#include "base/json/Json.h"
#include "base/text/Strings.h"
#include "core/app/IApp.h"
#include "core/services/device/ISerializator.h"
#include "engine/runtime/Log.h"
#include "services/backend/BackendSession.h"
#include "services/backend/login/PlayfabAuthManager.h"

namespace VantorFramework::Playfab {
namespace {

using Save = std::shared_ptr<ICloudSave>;

constexpr char kNotLoggedIn[] = "PLAYFAB: Not logged in";

/// The backend answered, and holds nothing under the key. No other failure makes it safe to write there.
struct MissingDataError : ErrorKind<MissingDataError> {
    using ErrorKind::ErrorKind;
};

// JSON null is turned away before the parse, even with blanks around it, as it describes no save
// to fill in. An object that Overwrite threw on is not handed out, since it may be half filled.
void ParseSave(const std::string& text, const Type& type, const Promise<Save>& promise) {
    if (text.empty()) return promise.Reject(Error("PLAYFAB: parse Playfab save data"));
    const std::string complaint = "PLAYFAB: Cannot parse Playfab save data: " + text;
    if (Trim(text) == "null") return promise.Reject(Error(complaint));

    Save save;
    try {
        save = type.New<ICloudSave>();
        Json::Overwrite(text, *save);
    } catch (const Error& error) {
        Engine::Log::Error(complaint + " \n " + error.Message());
        return promise.Reject(error);
    }
    promise.Resolve(save);
}

}  // namespace

IPromise<> PlayfabAuthManager::UploadData(const std::string& key, const std::string& data) {
    const auto promise = Promise<>::Create();
    const auto onResult = [this, promise](const Backend::UpdateUserDataResult& result) {
        Log("data saved: " + Json::Write(result));
        promise.Resolve();
    };
    const auto onError = [this, promise](const Backend::BackendError& error) {
        Log("data saving error: " + error.message);
        promise.Reject(Error(error.message));
    };
    Session().Send(&Backend::BackendClient::UpdateUserData,
                   Backend::UpdateUserDataRequest{{{key, data}}, Backend::kPublicPermission}, Bind(onResult),
                   Bind(onError));
    return promise;
}

IPromise<std::string> PlayfabAuthManager::GetData(const std::string& key) {
    const auto promise = Promise<std::string>::Create();
    const auto onResult = [this, key, promise](const Backend::UserDataResult& result) {
        // A reply without the data map does not prove that the key is empty, so it gets a plain
        // Error; GetSaveData would answer a MissingDataError with an upload.
        if (!result.Data) {
            Log("Cannot get data: the reply holds no data");
            return promise.Reject(Error("The backend's reply holds no user data"));
        }
        if (result.Data->contains(key)) return promise.Resolve(result.Data->at(key).Value);
        Log("Cannot get data: " + key);
        promise.Reject(MissingDataError("Cannot get data with key " + key));
    };
    const auto onError = [this, promise](const Backend::BackendError& error) {
        Log("Cannot get data: " + error.message);
        promise.Reject(Error(error.message));
    };
    Session().Send(&Backend::BackendClient::GetUserData, Backend::KeysRequest{{key}}, Bind(onResult), Bind(onError));
    return promise;
}

// The reply is parsed only when it arrives and type is captured by reference, so the descriptor
// has to outlive the request.
IPromise<Save> PlayfabAuthManager::DownloadSaveData(const Type& type) {
    if (!TypeOf<ICloudSave>().IsAssignableFrom(type)) {
        return Promise<Save>::Rejected(Error(
            fmt::format("PLAYFAB: Save file of type {} should implement IPlayfabCloudSave interface!", type.Name())));
    }
    if (!profile_) return Promise<Save>::Rejected(Error(kNotLoggedIn));

    const auto promise = Promise<Save>::Create();
    GetData(SaveDataKey)
        .Done([&type, promise](const std::string& text) { ParseSave(text, type, promise); })
        .Catch([promise](const ErrorPtr& error) { promise.Reject(error); });
    return promise;
}

// The object is turned into text before anything is sent, so the view need only stay valid during
// this call.
IPromise<> PlayfabAuthManager::UploadSaveData(ObjectView data) {
    if (!profile_) return Promise<>::Rejected(Error(kNotLoggedIn));
    return UploadData(SaveDataKey, Json::Write(data));
}

PlayfabAuthManager::LocalState PlayfabAuthManager::GetLocalState(const Type& type, const SaveFactory& defaultSave) {
    ISerializator& store = *App().Serializator();
    if (const std::shared_ptr<void> stored = store.Read(type)) {
        // Upcast finds the ICloudSave part of the untyped object, and the aliasing constructor
        // makes the result share ownership with stored.
        return {Save(stored, type.Upcast<ICloudSave>(stored.get())), false};
    }
    Save fresh = defaultSave();
    store.Serialize(ObjectView::Of(*fresh), type);
    return {std::move(fresh), true};
}

// Once the local copy is in hand, a failed login or download still resolves, with that copy. A
// device that already had a save gets it back without a download; with a fresh one, a successful
// login leads to the cloud's save, or to the fresh one if the download fails.
IPromise<Save> PlayfabAuthManager::GetSaveData(const Type& type, SaveFactory defaultSaveData) {
    LocalState local;
    try {
        local = GetLocalState(type, defaultSaveData);
    } catch (const Json::ParseError& error) {
        return Promise<Save>::Rejected(error);
    }
    const auto promise = Promise<Save>::Create();
    const auto onDownloadFailed = [this, local, promise](const ErrorPtr& error) {
        // The promise does not wait for this upload, and a failed upload does not change the
        // answer.
        if (error->Is<MissingDataError>()) UploadSaveData(ObjectView::Of(*local.save));
        promise.Resolve(local.save);
    };
    const auto onLogin = [this, &type, local, promise, onDownloadFailed](CloudActionResult result) {
        if (result != CloudActionResult::Success || !local.newSaveCreated) return promise.Resolve(local.save);
        DownloadSaveData(type)
            .Done([promise](const Save& save) { promise.Resolve(save); })
            .Catch(Bind(onDownloadFailed));
    };
    Login().Done(Bind(onLogin)).Catch([local, promise] { promise.Resolve(local.save); });
    return promise;
}

}  // namespace VantorFramework::Playfab
