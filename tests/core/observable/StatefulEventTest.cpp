/*
 * Checks the order of a stateful event's two notifications and what is stored when an observer
 * throws. Observers write into one list, so the order across both events is visible.
 */
#include <gmock/gmock.h>

#include "base/errors/Error.h"
#include "core/observable/StatefulEvent.h"

namespace VantorFramework::Core {
namespace {

TEST(StatefulEvent, AlwaysNotifiesTheValueFirstAndThenTheChange) {
    StatefulEvent<int> credits;
    std::vector<std::string> heard;
    // Subscribed first but heard second, so the order belongs to the event and not to the
    // subscriptions.
    credits.OnValueChangedDelta.Add([&](int from, int to) { heard.push_back(Format("{0}>{1}", from, to)); });
    credits.OnValueChanged.Add([&](int value) { heard.push_back(ToText(value)); });

    credits.SetValue(0);
    // The silent change is still stored, which is why the next change reads 5>7 and not 0>7.
    credits.SetValueWithoutNotify(5);
    credits.SetValue(7);
    EXPECT_THAT(heard, testing::ElementsAre("0", "0>0", "7", "5>7"));
    EXPECT_TRUE(credits == StatefulEvent(7));
    EXPECT_EQ(credits.GetHashCode(), -1937169414 + 7);
}

TEST(StatefulEvent, AnObserverThatThrowsLeavesTheValueStored) {
    StatefulEvent<bool> connected;
    connected.OnValueChanged.Add([](bool) { throw Error("observer"); });
    // The throw above must end the notification before this event is raised.
    connected.OnValueChangedDelta.Add([](bool, bool) { ADD_FAILURE(); });
    EXPECT_THROW(connected.SetValue(true), Error);
    EXPECT_EQ(connected.ToString(), "True");
}

}  // namespace
}  // namespace VantorFramework::Core
