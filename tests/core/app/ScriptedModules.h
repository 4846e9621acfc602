/*
 * Supplies modules told apart by a letter, whose starts, dependencies and failures are looked up
 * in one script per run, and which write into it the order they go through. A letter enters the
 * first list when its start is asked for and the second when its OnInit runs, so a letter in the
 * first alone is still starting or has failed.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/modules/Module.h"
#include "engine/runtime/RunState.h"

namespace VantorFramework::Core::Scripted {

/// What the modules below do when they are started, by letter, and the order in which they were.
struct Script {
    // Called at the moment a module starts. A letter without an entry starts at once.
    std::map<char, std::function<IPromise<>()>> starts;
    std::map<char, std::vector<const Type*>> dependencies;
    std::string started;
    std::string initialized;
    /// Those whose `OnInit` throws once it has counted.
    std::string failingOnInit;
};

// The letter makes each instance an interface type of its own. The virtual base lets a class share
// one IModule with other bases that inherit it virtually too.
template <char Letter>
class ILetter : public virtual IModule {
    DESCRIBE(ILetter, (IModule))
};

// The second parameter chooses the base, so the same scripted behaviour serves plain modules and
// those that live on scene objects.
template <char Letter, class Kind = Module>
class Lettered : public Kind, public ILetter<Letter> {
    IPromise<> GetInitPromise() override {
        Script& script = RunState<Script>();
        // Noted before the scripted function is called, so a start that throws is counted too.
        script.started += Letter;
        return script.starts.contains(Letter) ? script.starts[Letter]() : Promise<>::Resolved();
    }

    void OnInit() override {
        Script& script = RunState<Script>();
        script.initialized += Letter;
        if (script.failingOnInit.find(Letter) != std::string::npos) throw Error("broken");
    }

    std::vector<ModuleLink> GetDependencies() override {
        std::vector<ModuleLink> links = Kind::GetDependencies();
        // Looking up a letter with no entry adds an empty list, so such a module gets only its
        // base's dependencies.
        for (const Type* type : RunState<Script>().dependencies[Letter])
            links.push_back(this->App().GetModuleLink(*type));
        return links;
    }

    DESCRIBE(Lettered, (Kind, ILetter<Letter>))
};

using IA = ILetter<'A'>;
using IB = ILetter<'B'>;
using IC = ILetter<'C'>;

// clang-format off
class A final : public Lettered<'A'> { DESCRIBE(A, (Lettered<'A'>)) };
class B final : public Lettered<'B'> { DESCRIBE(B, (Lettered<'B'>)) };
class C final : public Lettered<'C'> { DESCRIBE(C, (Lettered<'C'>)) };
// clang-format on

}  // namespace VantorFramework::Core::Scripted
