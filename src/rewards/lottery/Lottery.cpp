/*
 * Builds and holds the three lottery handlers and starts them in order. Init boots the SDK, takes
 * the backend modules from it and calls Load, which loads the configuration, creates the handlers,
 * then fetches the instant lotteries and the raffle's data. The accessors work only once that
 * chain has ended well. All state lives in one LotteryService kept by RunState.
 */
#include "rewards/lottery/Lottery.h"

#include "engine/runtime/RunState.h"
#include "rewards/sdk/Tovarin.h"
#include "rewards/sdk/TovarinApp.h"

namespace TovarinSDK::Lottery {
namespace {

struct LotteryService {
    const InvalidOperationError NotInitializedException{
        "Lottery is not initialized. Call Lottery.Init().Done(() => {}) first!"};

    std::shared_ptr<LotteryConfig> config;
    bool initialized = false;
    Ref<ICloudConfigManager> cloudConfig;
    Ref<ICloudScriptManager> scripts;
    Ref<IWalletManager> wallet;
    Ref<ICloudAuthentication> auth;
    std::optional<InstantLotteryHandler> instantLotteries;
    std::optional<DailyLotteryHandler> daily;
    std::optional<SlotMachineHandler> slotMachine;
    Promise<> initPromise;
};

LotteryService& Service() {
    return RunState<LotteryService>();
}

// Guards the accessors: the optionals may already be filled while the fetches still run, so the
// flag decides, not their presence.
LotteryService& ReadyService() {
    if (!Service().initialized) throw Service().NotInitializedException;
    return Service();
}

}  // namespace

// Calls made while loading or after success share one promise. After a rejection a new promise is
// made and only Load runs again, with the modules already taken.
IPromise<> Lottery::Init() {
    LotteryService& service = Service();
    if (!service.initPromise) {
        // Must exist before Tovarin::Init is called, since Load settles the promise it finds in
        // the service.
        service.initPromise = Promise<>::Create();
        Tovarin::Init([&service] {
            TovarinApp& app = TovarinApp::Main();
            service.cloudConfig = app.CloudConfig();
            service.scripts = app.Script();
            service.wallet = app.Wallet();
            service.auth = app.Auth();
            service.config = std::make_shared<LotteryConfig>();
            Load();
        });
    } else if (service.initPromise.CurrentState() == PromiseState::Rejected) {
        service.initPromise = Promise<>::Create();
        Load();
    }
    return service.initPromise;
}

void Lottery::Load() {
    LotteryService& service = Service();
    // A copy of this attempt's promise, so the callbacks settle the one their own callers hold.
    const Promise<> loaded = service.initPromise;
    if (!service.cloudConfig || !service.scripts || !service.wallet) {
        return loaded.Reject(InvalidOperationError("The lotteries need the backend's modules and the wallet"));
    }
    // Always, so a failed configuration load does not stop the start; the handlers then work with
    // what the config object holds.
    service.cloudConfig->LoadConfig(service.config).Always([&service, loaded] {
        service.instantLotteries.emplace(service.scripts, service.wallet, service.config);
        service.daily.emplace(service.scripts, service.wallet, service.config);
        service.slotMachine.emplace(service.scripts, service.wallet, service.config);
        // What the handlers hold is one player's; each handler made by a reload replaces the subscription with it.
        if (service.auth) {
            service.auth->OnPlayerChanged.Add(&*service.instantLotteries,
                                              [&service] { service.instantLotteries->ForgetPlayer(); });
            service.auth->OnPlayerChanged.Add(&*service.daily, [&service] { service.daily->ForgetPlayer(); });
        }
        // This fetch never rejects, so Done is enough here; only the raffle's fetch needs a Catch.
        service.instantLotteries->FetchLotteries().Done([&service, loaded] {
            service.daily->FetchLotteryData()
                .Done([&service, loaded] {
                    service.initialized = true;
                    loaded.Resolve();
                })
                .Catch([loaded](const ErrorPtr& error) { loaded.Reject(error); });
        });
    });
}

bool Lottery::Initialized() {
    return Service().initialized;
}

// Set before LoadConfig is called, so a non-null result does not mean that loading has finished.
std::shared_ptr<const LotteryConfig> Lottery::Config() {
    return Service().config;
}

InstantLotteryHandler& Lottery::Instant() {
    return *ReadyService().instantLotteries;
}

DailyLotteryHandler& Lottery::Daily() {
    return *ReadyService().daily;
}

SlotMachineHandler& Lottery::SlotMachine() {
    return *ReadyService().slotMachine;
}

}  // namespace TovarinSDK::Lottery
