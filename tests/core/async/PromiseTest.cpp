/*
 * Pins down how promises and the dispatcher behave: the order of callbacks, settling twice, errors
 * and progress along chains, races and groups, when promises are let go, and how other threads
 * hand work to the main one. Many tests let callbacks write words into one trace and compare it
 * whole. Work given to the dispatcher runs only when frames are stepped, so tests that use it step
 * frames before they read results.
 */
#include <thread>

#include "core/Startup.h"
#include "core/async/Dispatcher.h"
#include "core/async/Promise.h"
#include "support/EngineTest.h"

namespace VantorFramework::Core {
namespace {

using testing::ElementsAre;

class Promises : public Testing::EngineTest {
protected:
    Promises() { StartFramework(); }

    // Adds one callback of each kind and ends with an empty function, which has to be accepted and
    // not called. On a promise that is already settled the callbacks run during this call.
    void Watch(const IPromise<int>& promise) {
        promise.Progress([this](float progress) { trace += fmt::format("progress {} ", progress); })
            .Always([this](int value) { trace += fmt::format("always {} ", value); })
            .Done([this](int value) { trace += fmt::format("done {} ", value); })
            .Catch([this](const ErrorPtr& error) { trace += "catch " + error->Message() + " "; })
            .Done(std::function<void(int)>());
    }

    std::string trace;
};

TEST_F(Promises, CallbacksRunInOrderWhetherAddedBeforeOrAfterSettling) {
    const auto resolved = Promise<int>::Create();
    Watch(resolved);
    resolved.ReportProgress(0.5f);
    resolved.Resolve(7);
    Watch(resolved);
    // The second half comes from the watcher added after settling: it is given the last progress
    // and then the value, just as the first was.
    EXPECT_EQ(std::exchange(trace, {}), "progress 0.5 always 7 done 7 progress 0.5 always 7 done 7 ");

    const auto rejected = Promise<int>::Create();
    Watch(rejected);
    rejected.Reject(Error("no"));
    Watch(rejected);
    // A rejected promise has no value, so Always is given the default, 0. Progress is never
    // reported here, and late watchers hear of none either.
    EXPECT_EQ(trace, "always 0 catch no always 0 catch no ");
}

TEST_F(Promises, SettlingAgainOnlyLogs) {
    const auto typed = Promise<int>::Create();
    typed.Resolve(1);
    // The second value is dropped and 1 stays. The progress reported next is dropped as well, so
    // the watcher sees 0.
    typed.Resolve(2);
    typed.ReportProgress(1);
    Watch(typed);
    const auto plain = Promise<>::Create();
    plain.Reject(Error("no"));
    // Asks for the hop to the main thread, yet the refusal is logged with no frame in between.
    plain.Reject(Error("no"), true);
    plain.ReportProgress(1);
    EXPECT_EQ(trace, "progress 0 always 1 done 1 ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to relolve promise with state: Resolved",
                                              "Trying to report progress on promise with state Resolved",
                                              "Trying to reject promise with state: Rejected",
                                              "Trying to report progress on promise with state: Rejected"));
}

TEST_F(Promises, ThenPassesOnProgressAndTheSameErrorButNotAfterAThrow) {
    // Shared, so that the comparison below is of pointers: the very same error has to come out at
    // the far end.
    const ErrorPtr error = FormatError("no").Share();
    const auto source = Promise<std::pair<int, bool>>::Create();
    float progress = 0;
    ErrorPtr seen;
    // The pair is spread over two parameters. The callback must not run, since the source is
    // rejected, but progress and error pass through it.
    source.Then([](int, bool) { FAIL(); })
        .Progress([&](float value) { progress = value; })
        .Catch([&](const ErrorPtr& caught) { seen = caught; });
    source.ReportProgress(0.25f);
    source.Reject(error);
    EXPECT_EQ(progress, 0.25f);
    EXPECT_EQ(seen, error);

    const auto throwing = Promise<>::Create();
    // The throw leaves through Resolve to its caller. By then the source is already resolved, the
    // callback added after this one is skipped, and the follow-on never settles.
    const IPromise<> next = throwing.Then([] { throw Error("broken"); });
    throwing.Done([] { FAIL(); });
    EXPECT_THROW(throwing.Resolve(), Error);
    EXPECT_EQ(throwing.CurrentState(), PromiseState::Resolved);
    EXPECT_TRUE(next.IsPending());
}

TEST_F(Promises, TheFirstInputDecidesARace) {
    const auto slow = Promise<int>::Create();
    // The slow input is still pending, so the first settled one in the list wins with 2, ahead of
    // the rejected one behind it.
    Watch(Promise<int>::Race({slow, Promise<int>::Resolved(2), Promise<int>::Rejected(Error("no"))}));
    const IPromise<> lost = Promise<>::Race<int>({slow, Promise<int>::Rejected(Error("no"))});
    slow.Resolve(1);
    EXPECT_EQ(trace, "progress 0 always 2 done 2 ");
    EXPECT_EQ(lost.CurrentState(), PromiseState::Rejected);
    // With no input there is nothing to decide the race, so it stays open.
    EXPECT_TRUE(Promise<>::Race({}).IsPending());
}

TEST_F(Promises, AllCountsEverySuccessAndFailsWithTheFirstFailure) {
    const auto first = Promise<>::Create(), second = Promise<>::Create(), third = Promise<>::Create();
    std::vector<float> shares;
    // The third promise is given twice and counts twice. First makes 1/4, and the failure of
    // second adds nothing; third then makes 2/4 and 3/4, although the group has already been
    // rejected.
    const IPromise<> failing =
        Promise<>::All({first, second, third, third}, [&](float share) { shares.push_back(share); });
    const IPromise<> passing = Promise<>::All({first, third});
    first.Resolve();
    second.Reject(Error("no"));
    EXPECT_EQ(failing.CurrentState(), PromiseState::Rejected);
    EXPECT_TRUE(passing.IsPending());
    third.Resolve();
    EXPECT_EQ(passing.CurrentState(), PromiseState::Resolved);
    EXPECT_THAT(shares, ElementsAre(0.25f, 0.5f, 0.75f));
    // A group of none is complete at once, unlike a race of none.
    EXPECT_EQ(Promise<>::All({}).CurrentState(), PromiseState::Resolved);
}

TEST_F(Promises, AReleasedPromiseComesBackNewAndASettledOneBreaksItsCycles) {
    const auto captured = std::make_shared<int>();
    auto promise = Promise<int>::Create();
    const std::int32_t id = promise.Id();
    // The callback holds its own promise, a cycle that would keep both alive, and clears the outer
    // handle while it runs. Settling drops the callbacks, so the captured pointer is left with one
    // owner.
    promise.Always([captured, self = promise, &promise] { promise = Promise<int>(); });
    promise.ReportProgress(1);
    promise.Resolve(5);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_THROW(promise.Id(), NullReferenceError);

    promise = Promise<int>::Create();
    // The new promise has an id of its own and carries over neither the progress 1 nor the value 5
    // of the one before it.
    EXPECT_NE(promise.Id(), id);
    promise.Reject(Error("no"));
    Watch(promise);
    EXPECT_EQ(trace, "always 0 catch no ");
}

TEST_F(Promises, AFollowOnRunsItsCallbacksBeforeThoseAddedAfterItsLink) {
    const auto source = Promise<>::Create();
    // The follow-on settles as soon as its link is reached in the source's list, so its callbacks
    // run before those the source was given later.
    source.Then([&] { trace += "link "; }).Then().Done([&] { trace += "follow-on "; });
    source.Done([&] { trace += "after "; });
    // A throw inside a follow-on comes out of the source's Resolve too. It stops the source's
    // remaining callbacks and leaves the promise behind it pending.
    const IPromise<> throwing = source.Then().Done([] { throw Error("broken"); }).Then();
    source.Done([] { FAIL(); });
    EXPECT_THROW(source.Resolve(), Error);
    EXPECT_EQ(trace, "link follow-on after ");
    EXPECT_TRUE(throwing.IsPending());
}

TEST_F(Promises, ALongChainSettlesAndIsLetGoWithoutACallALink) {
    // So many links that one nested call for each could run out of stack, both when settling and
    // when letting go.
    constexpr int kLinks = 300'000;
    const std::int64_t before = PromiseBody::PendingCount();
    const ErrorPtr error = Error("no").Share();
    for (const bool resolves : {true, false}) {
        const auto source = Promise<int>::Create();
        int links = 0;
        float progress = 0;
        IPromise<> chain = source.Then([&](int) { ++links; });
        // Starts at 1 because the first link is made above, so kLinks callbacks count in all. On
        // rejection none of them runs and the Catch at the end sets -1.
        for (int link = 1; link < kLinks; ++link) chain = chain.Then([&] { ++links; });
        chain.Progress([&](float value) { progress = value; }).Catch([&](const ErrorPtr& caught) {
            EXPECT_EQ(caught, error);
            links = -1;
        });
        source.ReportProgress(0.5f);
        EXPECT_EQ(progress, 0.5f);
        if (resolves)
            source.Resolve(1);
        else
            source.Reject(error);
        EXPECT_EQ(links, resolves ? kLinks : -1);
        EXPECT_EQ(chain.CurrentState(), resolves ? PromiseState::Resolved : PromiseState::Rejected);
    }

    auto unsettled = Promise<>::Create();
    IPromise<> chain = unsettled;
    for (int link = 0; link < kLinks; ++link) chain = chain.Then();
    // Letting go of the far end frees nothing, because each promise holds the ones chained to it.
    // The count is the links plus the source; dropping the source then releases them all.
    chain = IPromise<>();
    EXPECT_EQ(PromiseBody::PendingCount(), before + kLinks + 1);
    unsettled = Promise<>();
    EXPECT_EQ(PromiseBody::PendingCount(), before);
}

TEST_F(Promises, APromiseCountsAsPendingUntilItIsSettledOrLetGo) {
    const std::int64_t before = PromiseBody::PendingCount();
    auto resolved = Promise<int>::Create();
    auto rejected = Promise<>::Create();
    auto dropped = Promise<>::Create();
    // The fourth pending promise: a follow-on counts by itself.
    const auto chained = dropped.Then([] {});
    EXPECT_EQ(PromiseBody::PendingCount(), before + 4);

    resolved.Resolve(1);
    resolved.Resolve(2);
    rejected.Reject(Error("no"));
    EXPECT_EQ(PromiseBody::PendingCount(), before + 2) << "settling again counts once";
    dropped = Promise<>();
    EXPECT_EQ(PromiseBody::PendingCount(), before + 1) << "the one chained to it is still held";
    // This one left the count when it was resolved, so letting it go must not lower the count
    // again.
    resolved = Promise<int>();
    EXPECT_EQ(PromiseBody::PendingCount(), before + 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to relolve promise with state: Resolved"));
}

TEST_F(Promises, OtherThreadsSettleThroughTheDispatcher) {
    // No thread counts as the main one before the first frame, so a frame is run ahead of the
    // workers.
    EXPECT_FALSE(Dispatcher::IsOnMainThread());
    Frames();
    std::atomic<int> onMainThread = 0;
    // Adds 1 on the main thread and 0 elsewhere. Eight workers with three promises each make 24
    // only if all callbacks ran there.
    const auto count = [&] { onMainThread += Dispatcher::IsOnMainThread(); };
    std::vector<std::jthread> workers;
    for (int i = 0; i < 8; ++i) {
        const auto typed = Promise<std::string>::Create();
        const auto plain = Promise<>::Create(), failing = Promise<>::Create();
        typed.Done(count), plain.Done(count), failing.Catch(count);
        // The handles are copied into the worker, because the loop's own are gone before it may
        // have finished.
        workers.emplace_back([=] {
            for (int churn = 0; churn < 100; ++churn) Promise<>::Resolved();
            typed.Resolve("text", true);
            plain.ResolveOnMainThread();
            failing.Reject(Error("no"), true);
        });
    }
    Frames();
    // Clearing joins the workers. The frame before it runs while they may still be settling, and
    // the one after picks up whatever they queued last.
    workers.clear();
    Frames();
    EXPECT_EQ(onMainThread, 24);
}

TEST_F(Promises, TheDispatcherRunsOneBatchAFrameAndGoesOnPastAThrow) {
    Dispatcher::RunOnMainThread([&] {
        trace += 'a';
        // Queued while a batch is running, so it waits for the next frame: "ac" comes first and
        // "b" follows.
        Dispatcher::RunOnMainThread([&] { trace += 'b'; });
    });
    Dispatcher::RunOnMainThread([] { throw Error("broken"); });
    const auto behind = Promise<int>::Create();
    behind.Done([&](int) { trace += 'c'; });
    // The temporary thread is joined at once, so its hop is queued behind the throwing one before
    // the frame runs.
    std::jthread([behind] { behind.Resolve(1, true); }).join();
    Frames();
    EXPECT_EQ(trace, "ac");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Error: broken (in Dispatcher)"));
    Frames(2);
    EXPECT_EQ(trace, "acb");
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// Four workers keep hopping to the main thread while the runtime is taken down and set up again
// around them.
TEST_F(Promises, HopsFromOtherThreadsWhileRunsEndAreDropped) {
    std::atomic<int> hops = 0;
    std::atomic<bool> stop = false;
    std::vector<std::jthread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            while (!stop) {
                Dispatcher::RunOnMainThread([] {});
                Promise<int>::Create().Resolve(1, true);
                Promise<>::Create().ResolveOnMainThread();
                ++hops;
            }
        });
    }
    // Waits for 200 more hops, so that the workers have been busy in the present state before the
    // test goes on.
    const auto hopsGoOn = [&] {
        for (const int before = hops; hops < before + 200;) std::this_thread::yield();
    };
    bool late = false;
    for (int run = 0; run < 3; ++run) {
        hopsGoOn();
        Frames();
        // From here to Restart there is no runtime. What is queued in between has to be dropped
        // and not run in the next run, which the late flag would show.
        runtime.reset();
        hopsGoOn();
        Dispatcher::RunOnMainThread([&] { late = true; });
        EXPECT_FALSE(Dispatcher::IsOnMainThread());
        Restart();
        StartFramework();
        Frames(2);
    }
    // Has to come before clear, which joins the workers; their loops end only on this flag.
    stop = true;
    workers.clear();
    EXPECT_FALSE(late);
}

}  // namespace
}  // namespace VantorFramework::Core
