/*
 * Exercises the pools: reuse order, double returns, the registry, disposal and pooled scene
 * components. The factory names its letters a, b, c in order of creation, so short strings record
 * which object was made, returned or disposed, and when.
 */
#include "core/pooling/BasePooled.h"
#include "core/pooling/BehaviourPool.h"
#include "core/pooling/Pool.h"
#include "core/pooling/SimplePool.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace VantorFramework::Core::Pooling {
namespace {

struct Letter : BasePooled {
    // Keeps a reference to the fixture's string, which must outlive the letter.
    Letter(char name, std::string& disposed) : name(name), disposed(disposed) {}
    void Dispose() override { disposed += name; }

    char name;
    std::string& disposed;
};

struct Spark : Component {
    DESCRIBE(Spark, (Component))
};

struct PoolTest : Testing::EngineTest {
    char next = 'a';
    std::string disposed;
    const std::function<std::shared_ptr<Letter>()> make = [this] { return std::make_shared<Letter>(next++, disposed); };
};

TEST_F(PoolTest, ReusesTheLastReturnedAndNeverHandsOneOutTwice) {
    SimplePool<Letter> pool(make);
    std::string returned;
    pool.OnItemReturnedToPool.Add([&](const auto& letter) { returned += letter->name; });

    const auto a = pool.Take();
    const auto b = pool.Take();
    a->ReturnToPool();
    a->ReturnToPool();
    EXPECT_FALSE(a->Active());
    EXPECT_EQ(pool.Take(), a);
    EXPECT_TRUE(a->Active());
    EXPECT_EQ(pool.Take<Letter>()->name, 'c');
    // A new item passes through the pool before it is handed out, so a, b and c are each heard
    // once on creation. The other a is the first ReturnToPool; the second is silent.
    EXPECT_EQ(std::exchange(returned, ""), "abac");

    pool.ReturnAll();
    // The last taken goes back first.
    EXPECT_EQ(returned, "cab");
}

TEST_F(PoolTest, RegisteredPoolsDisposeOnlyWhatIsIdle) {
    const Pool unregistered(make);
    const auto pool = Pool::Create(make);
    pool->WarmUp(3);
    // The failed cast still takes c out of the idle items, so only b and a are disposed below.
    EXPECT_EQ(pool->Take<Spark>(), nullptr);
    EXPECT_EQ(Pool::GetPool(0), pool);
    EXPECT_THROW(Pool::GetPool(1), ArgumentOutOfRangeError);
    EXPECT_THROW(pool->WarmUp(-1), ArgumentOutOfRangeError);

    Pool::DisposeAllPools();
    EXPECT_EQ(disposed, "ba");
    EXPECT_EQ(Pool::PoolsCount(), 0);

    std::string out;
    pool->ForEachActiveItem([&](IPooled& item) {
        // Taking during the walk makes d, as nothing idle is left, and the same walk must then
        // reach it.
        if (out.empty()) pool->Take();
        out += static_cast<Letter&>(item).name;
    });
    EXPECT_EQ(out, "cd");
    EXPECT_THROW(*pool->GetActiveItems<Spark>().begin(), InvalidCastError);
}

TEST_F(PoolTest, AnObjectMayOutliveItsPool) {
    // The pool is a temporary and is gone by the end of this statement.
    const auto orphan = SimplePool<Letter>(make).Take();
    orphan->ReturnToPool();
    EXPECT_FALSE(orphan->Active());
}

TEST_F(PoolTest, ComponentsAreSwitchedOnWhenTakenAndOffOnlyByReset) {
    BehaviourPool<Spark> pool([] { return Ref(SceneObject::Create("Spark").AddComponent<Spark>()); });
    Spark& first = pool.Take();
    Spark& second = pool.Take();
    pool.Return(first);
    pool.Reset();
    // Return leaves the component's object on; Reset switches off only the one still out.
    EXPECT_TRUE(first.Owner().ActiveSelf());
    EXPECT_FALSE(second.Owner().ActiveSelf());

    Destroy(second.Owner());
    Frames();
    // The destroyed component must be passed over.
    EXPECT_EQ(pool.Take<Spark>(), &first);
    EXPECT_THROW(pool.ReturnAll(), InvalidCastError);
}

}  // namespace
}  // namespace VantorFramework::Core::Pooling
