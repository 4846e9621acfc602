#include "support/AppTest.h"

#include "app/wiring/Wiring.h"
#include "core/app/AppBoot.h"
#include "core/app/BootConfig.h"

namespace Testing {

using namespace VantorFramework;

namespace {

class ListedManifest final : public BaseModuleManifest {
public:
    explicit ListedManifest(std::vector<ModuleLink> links) : links_(std::move(links)) {}
    std::vector<ModuleLink> GetModuleLinks() override { return links_; }

private:
    std::vector<ModuleLink> links_;
};

class ListedApp final : public App<ListedApp> {};

class ListedAppBoot final : public AppBoot<ListedApp> {
    DESCRIBE(ListedAppBoot, (AppBoot<ListedApp>))
};

}  // namespace

void AppTest::Install() {
    Wiring::Install();
    web.Connect();
}

void AppTest::Restart() {
    TestRun::Restart();
    Install();
}

void AppTest::List(const Type& interface, const Type& implementation, const std::string& config,
                   const std::string& behaviour) {
    listed.emplace_back(implementation, interface, Link::Create<BehaviourModuleLink>(behaviour),
                        Link::Create<ModuleConfigLink>(config));
}

IPromise<> AppTest::BeginBoot() {
    Resources::AddAsset("ModuleManifest", [links = listed] { return std::make_shared<ListedManifest>(links); });
    Resources::AddAsset("Configs/BootConfig", [] { return std::make_shared<BootConfig>(); });
    return AppBoot<>::BootUp<ListedAppBoot>();
}

void AppTest::Boot() {
    Await(BeginBoot());
}

}  // namespace Testing
