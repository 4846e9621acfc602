/*
 * Makes modules from JSON assets, templates, bare classes and a search by interface, and checks
 * which of these is used when another is not available. The fixture registers types, a config and
 * a template before the tests link to them. A module link joins an interface with an
 * implementation and, if wanted, a config and a template; the factory builds a module from it, and
 * a boot does so for the links in its manifest. The last test covers a composite, which starts the
 * modules on its own objects one after another.
 */
#include "base/json/Json.h"
#include "core/app/AppBoot.h"
#include "core/app/ScriptedModules.h"
#include "core/modules/BaseModuleManifest.h"
#include "core/modules/CompositeModule.h"
#include "engine/scene/Scenes.h"
#include "support/AppTest.h"

namespace VantorFramework::Core::Scripted {
namespace {

using testing::ElementsAre;

using IPlain = ILetter<'P'>;
using IPart = ILetter<'S'>;

// The level differs from 0 only if the asset was read.
struct Tuning : ModuleConfig {
    int level = 0;
    DESCRIBE(Tuning, (ModuleConfig), level)
};

// Depends on the S part, so it starts second although the manifest names it first.
class Plain final : public Lettered<'P'> {
public:
    Plain() = default;
    // Used when a link brings a config; the path it keeps tells which of the two constructors ran.
    explicit Plain(const ModuleConfigLink& link) : constructedWith(link.Path) {}

    std::string constructedWith;

    DESCRIBE(Plain, (Lettered<'P'>))
    ATTRIBUTES(DependsOn<IPart>(), Configurable<Tuning>())
};

template <char Letter>
using Behaviour = Lettered<Letter, BehaviourModule>;

// Lives on a scene object, from a template or one made for it. The default attribute marks it for
// the search by interface.
class Part final : public Behaviour<'S'> {
    DESCRIBE(Part, (Behaviour<'S'>))
    ATTRIBUTES(Configurable<Tuning>(), DefaultModuleAttribute{})
};

class Whole final : public CompositeModule {
    // Called after each part has started. It notes a plus sign before it may throw, so the trace
    // shows the call even for C, whose hook fails.
    void OnSubModuleInitialized(IModule&) override {
        RunState<Script>().initialized += '+';
        if (RunState<Script>().initialized.ends_with("C+")) throw Error("The hook failed");
    }

    DESCRIBE(Whole, (CompositeModule))
};

// The JSON keys are the field names without the underscore at the end.
class Manifest final : public BaseModuleManifest {
    ModuleLink plain_, unset_, part_;
    DESCRIBE(Manifest, (BaseModuleManifest), plain_, unset_, part_)
    ATTRIBUTES(LinkInterfaceFilter<IPart>("part"))
};

class Demo final : public App<Demo> {};

class DemoBoot final : public AppBoot<Demo> {
    DESCRIBE(DemoBoot, (AppBoot<Demo>))
};

class ModuleFactory : public Testing::AppTest {
protected:
    ModuleFactory() {
        // The JSON assets name their types as text, so the types have to be registered before an
        // asset is read.
        TypeRegistry::Add<IPlain, Plain, IPart, Part, Whole, Tuning, Manifest>("Tests");
        WriteAsset<Tuning>("Tuning", R"("enableDebugLog":true,"level":3)");
        Resources::AddTemplate("Parts/Fancy",
                               []() -> SceneObject& { return SceneObject::Create("").AddComponent<Part>().Owner(); });
    }

    // The fields are the inside of a JSON object without its braces, and at least one is needed
    // because a comma is written ahead of them. The doubled braces are how fmt writes a single
    // one: "level":3 becomes {"assetType":"...","level":3}.
    template <class T>
    void WriteAsset(const std::string& path, const std::string& fields) {
        WriteResource(path + ".json", fmt::format(R"({{"assetType":"{}",{}}})", TypeOf<T>().FullName(), fields));
    }

    static ModuleConfigLink Tuned() { return Link::Create<ModuleConfigLink>("Tuning"); }
    static BehaviourModuleLink Fancy() { return Link::Create<BehaviourModuleLink>("Parts/Fancy"); }
};

TEST_F(ModuleFactory, AnAppBootsFromJsonAssets) {
    // The config names no manifest, and the one written at "ModuleManifest" is used.
    WriteResource("Configs/BootConfig.json", R"({"assetType":"VantorFramework.Core.BootConfig"})");
    WriteAsset<Manifest>("ModuleManifest",
                         fmt::format(R"("plain":{},"unset":{},"part":{})",
                                     Json::Write(ModuleLink::Create<IPlain>(TypeOf<Plain>(), {}, Tuned())),
                                     Json::Write(ModuleLink::Create<IPart>()),
                                     Json::Write(ModuleLink::Create<IPart>(TypeOf<Part>(), Fancy(), Tuned()))));
    EXPECT_EQ(AppBoot<>::BootUp<DemoBoot>().CurrentState(), PromiseState::Resolved);
    // Loads another scene after the boot; the modules have to outlive the change, the one on a
    // scene object included.
    Scenes::Add("next", [] {});
    Scenes::Load("next");
    Frames();

    EXPECT_EQ(RunState<Script>().initialized, "SP");
    EXPECT_EQ(Get<Plain>().constructedWith, "Tuning");
    EXPECT_EQ(Get<Part>().GetModuleConfig<Tuning>()->level, 3);
    // The config switches logging on for this module, so the line gets through.
    Get<Plain>().Log("let through");
    EXPECT_EQ(log.Count("let through"), 1);

    const auto manifest = Resources::Load<Manifest>("ModuleManifest");
    // The link with an interface but no implementation is left out, which leaves two of the three.
    EXPECT_EQ(manifest->GetModuleLinks().size(), 2u);
    // The manifest does hold a link for this interface, but only the field with an interface
    // filter is found this way.
    EXPECT_FALSE(manifest->FindModuleLink<IPlain>());
    const ModuleLink link = manifest->FindModuleLink<IPart>();
    EXPECT_EQ(link.ToString(), "Interface: ILetter, Implementation: Part, Config: Tuning, Behaviour: Fancy");
    EXPECT_EQ(link.GetModule<Part>()->Owner().Name(), "Fancy");
}

TEST_F(ModuleFactory, AnInvalidSetUpLeavesTheBootPending) {
    WriteResource("Configs/BootConfig.json",
                  R"({"assetType":"VantorFramework.Core.BootConfig","modulesManifest":{"Path":"null"}})");
    // A failed setup does not reject the promise. It stays pending, and the reasons are found in
    // the log alone.
    EXPECT_TRUE(AppBoot<>::BootUp<DemoBoot>().IsPending());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ModuleManifest not found: null", "Setup is invalid."));

    Restart();
    // A config that cannot be parsed ends like one that is not there: after the parse error it is
    // reported as not found, and no app is created.
    WriteResource("Configs/BootConfig.json", "{");
    EXPECT_TRUE(AppBoot<>::BootUp<DemoBoot>().IsPending());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::HasSubstr("BootConfig.json"),
                            testing::HasSubstr("BootConfig not found! Should be at Resources/Configs/BootConfig")));
    EXPECT_FALSE(Core::App<>::Core());
}

TEST_F(ModuleFactory, FallsBackFromTheTemplateToTheClassAndFromTheClassToASearch) {
    // The template holds only a Part, which does not fit, so the class itself is made; with no
    // config its default constructor runs.
    const auto unconfigured = ModuleLink::Create<IPlain>(TypeOf<Plain>(), Fancy()).CreateModule<IPlain>().As<Plain>();
    EXPECT_EQ(unconfigured->constructedWith, "");
    // Without a config the module's logging is off, so not even this error reaches the log, as the
    // check of the errors below confirms.
    unconfigured->LogError("held back");

    RuntimeModuleFactory factory;
    // With neither implementation nor template given, the search picks the class, and the object
    // made for it takes the class's name.
    EXPECT_EQ(factory.CreateModule<IPart>().As<Part>()->Owner().Name(), "Part");
    EXPECT_TRUE(factory.CreateAnyImplementation(TypeOf<IPlain>(), Tuned()).As<Plain>()->LogsEnabled());
    EXPECT_EQ(RuntimeModuleFactory::FindDefaultModuleImplementation(TypeOf<IPart>()), &TypeOf<Part>());

    // The named type is no module, so the result is empty and an error is logged instead of
    // thrown.
    EXPECT_FALSE(factory.CreateModule(ModuleLink::Create<IPlain>(TypeOf<Tuning>())));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Tuning is not a IModule")));
    // Links are compared without their configs.
    EXPECT_EQ(ModuleLink::Create<IPlain>(TypeOf<Plain>()), ModuleLink::Create<IPlain>(TypeOf<Plain>(), {}, Tuned()));
}

TEST_F(ModuleFactory, ACompositeStartsItsPartsInTurnAndSkipsFailures) {
    // The parts sit on the root, its child and its grandchild, and start in that order.
    Resources::AddTemplate("Whole", []() -> SceneObject& {
        SceneObject& root = SceneObject::Create("").AddComponent<Whole>().Owner();
        root.AddComponent<Behaviour<'A'>>();
        root.AddChild("b").AddComponent<Behaviour<'B'>>().Owner().AddChild("c").AddComponent<Behaviour<'C'>>();
        return root;
    });
    const auto lateB = Promise<>::Create();
    RunState<Script>().starts['B'] = [lateB] { return lateB; };
    List<IModule, Whole>("null", "Whole");
    const IPromise<> booted = BeginBoot();
    // C has not been asked to start: each part waits for the one before it to settle.
    EXPECT_EQ(RunState<Script>().started, "AB");

    lateB.Reject(Error("broken"));
    // B is rejected and skipped without a call to the hook, and C still gets its turn. The hook
    // then fails after C, which is logged, and the boot resolves nevertheless.
    EXPECT_EQ(RunState<Script>().initialized, "A+C+");
    EXPECT_EQ(booted.CurrentState(), PromiseState::Resolved);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("The hook failed")));
    // The parts belong to the composite: it can find them, while the app does not know them as
    // modules of its own.
    EXPECT_TRUE(Get<Whole>().GetSubmodule<IC>());
    EXPECT_FALSE(App().GetModule<IC>());
}

}  // namespace
}  // namespace VantorFramework::Core::Scripted
