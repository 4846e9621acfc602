/*
 * Checks the list widgets: a set that copies a template element per value, a long list that
 * scrolls a few rows over many values, a toolbar and a star bar. The fixture builds each widget on
 * a canvas of its own and collects clicked values in one vector. Taps and drags go through
 * simulated input and need frames to take effect. Counters in NumberRow show whether elements were
 * reused or set up again.
 */
#include <numeric>

#include "ui/UiTest.h"
#include "ui/lists/InfiniteElementSet.h"
#include "ui/lists/StarBar.h"
#include "ui/lists/Toolbar.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// Counts the two stages apart: Init should run once per object, OnSetUp each time a value is
// assigned.
class NumberRow final : public ElementFor<int> {
public:
    int inits = 0;
    int setUps = 0;

    void Init() override { ++inits; }

private:
    void OnSetUp(const int&) override { ++setUps; }

    DESCRIBE(NumberRow, (Element))
};

struct NamedTab final : ITab {
    explicit NamedTab(std::string title) : name(std::move(title)) {}
    std::string Name() const override { return name; }
    std::shared_ptr<Sprite> Icon() const override { return nullptr; }
    std::string name;
};

std::vector<int> Numbers(int count, int first = 0) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class ListsTest : public EngineTest {
public:
    void OnRowClick(ElementFor<int>& row) { clicked.push_back(row.Value()); }

protected:
    // The template is added as a child and never assigned to the set. OnValidate has to come after
    // that, since it is what makes the set pick up its element.
    template <class E>
    ElementSet& AddSet(RectTransform& parent, const Style::Spot& spot) {
        auto& set = parent.Owner().AddComponent<ElementSet>();
        Style::AddPanel(parent, spot).Owner().AddComponent<E>();
        set.OnValidate();
        return set;
    }

    /// A viewport of 500 and a pitch of 100.
    InfiniteElementSet& AddLongList() {
        ScrollView& view = ScrollView::Create("List", Style::AddGroup(canvas, "Frame", Style::Sized(800, 500)));
        auto& set = view.Owner().AddComponent<InfiniteElementSet>();
        set.scrollRect = view;
        set.spacing = 10;
        set.element = AddElement<NumberRow>(*view.content, "Row");
        // A height of 90 and the spacing of 10 make the pitch of 100 that the expected offsets
        // rely on.
        set.element->GetRectTransform().Dock(Alignment::Top, 90);
        return set;
    }

    /// The values from the top row down, each checked to lie at its own place.
    static std::vector<int> Rows(InfiniteElementSet& set) {
        // Applies the current scroll offset at once, without waiting for a frame.
        set.UpdateElements<NumberRow, int>();
        std::vector<int> values;
        for (const NumberRow* row : set.GetActiveElements<NumberRow>()) {
            EXPECT_EQ(row->GetRectTransform().AnchoredPosition().y, -100.0f * row->Value());
            values.push_back(row->Value());
        }
        // Active rows come in order of reuse. Each was just checked to lie at -100 times its
        // value, so sorting by value puts them from top to bottom.
        std::ranges::sort(values);
        return values;
    }

    Canvas& canvas = Canvas::Create("Canvas");
    User user{*this};
    std::vector<int> clicked;
};

TEST_F(ListsTest, CopiesAreReusedByIndexAndHoldTheClickHandlerOnce) {
    ElementSet& set = AddSet<NumberRow>(Style::AddColumn(canvas), Style::Tall(100));
    // Shrinks, empties and then outgrows the set. The children end up as the template and 12
    // copies, the largest count, and not the sum of all counts.
    for (const int count : {10, 4, 0, 12}) {
        set.SetUp<NumberRow>(Numbers(count, 100 * count), this, &ListsTest::OnRowClick);
        EXPECT_EQ(set.ActiveElementsCount(), count);
    }
    EXPECT_EQ(set.GetTransform().Children().size(), 1u + 12);
    NumberRow& third = *set.GetElementAt<NumberRow>(2);
    EXPECT_EQ(third.inits, 1);
    EXPECT_THROW(set.GetElementAt<NumberRow>(12), ArgumentOutOfRangeError);

    Frames();
    user.Tap(third);
    third.SetInteractable(false);
    user.Tap(third);
    // The last round starts at 100 * 12, so the third row holds 1202. It appears once although the
    // handler was passed on every SetUp, and the tap on the disabled row adds nothing.
    EXPECT_THAT(clicked, ElementsAre(1202));
}

TEST_F(ListsTest, ATapAimedAtARowGoesNowhereOnceTheRowShowsAnotherValue) {
    // Each case is tapped twice, before the change and after it. Where the first row gets another
    // value, only the second tap counts; where it keeps its value, both do.
    const struct {
        const char* name;
        std::vector<int> before;
        std::function<void(ElementSet&)> change;
        std::vector<int> clicks;
    } cases[] = {
        {"refilled",
         {10, 20},
         [this](ElementSet& set) {
             set.SetUp<NumberRow>({11, 20}, this, &ListsTest::OnRowClick);
         },
         {11}},
        {"swapped",
         {1, 2},
         [this](ElementSet& set) {
             set.SetUp<NumberRow>({2, 1}, this, &ListsTest::OnRowClick);
         },
         {2}},
        {"set up in place", {10, 20}, [](ElementSet& set) { set.GetElementAt<NumberRow>(0)->SetUp(9); }, {9}},
        {"refilled alike",
         {1, 2},
         [this](ElementSet& set) {
             set.SetUp<NumberRow>({1, 2}, this, &ListsTest::OnRowClick);
         },
         {1, 1}},
    };
    for (const auto& [name, before, change, clicks] : cases) {
        ElementSet& set = AddSet<NumberRow>(Style::AddColumn(canvas), Style::Tall(100));
        set.SetUp<NumberRow>(before, this, &ListsTest::OnRowClick);
        Frames();
        const Vec2 first = User::CenterOf(*set.GetElementAt<NumberRow>(0));
        // No frame runs between the input and the change, so the tap is still waiting when the row
        // gets its new value.
        Input::Send(Input::PointerPress{first});
        Input::Send(Input::PointerRelease{first});
        change(set);
        Frames(2);
        user.Tap(first);
        EXPECT_EQ(clicked, clicks) << name << ", then tapped once it was seen";
        clicked.clear();
        // The old set has to be gone before the next case puts a new one on the same canvas.
        Destroy(set.Owner());
        Frames();
    }
}

TEST_F(ListsTest, AWrongTemplateIsReportedAndTheListStays) {
    ElementSet& set = AddSet<NumberRow>(Style::AddGroup(canvas, "Set"), Style::Tall(100));
    set.SetUp<NumberRow>(Numbers(3));
    // The template is a NumberRow, so this call is refused. Like the call without a template
    // below, it reports an error and leaves the three rows alone.
    set.SetUp<StarElement, bool>({true});
    set.element = nullptr;
    set.SetUp<NumberRow>(Numbers(1));
    EXPECT_EQ(set.ActiveElementsCount(), 3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot init ElementSet <b>Set</b> for type <b>StarElement</b>!  "
                                              "<b>Panel</b> does not have this component attached!",
                                              "Cannot init ElementSet <b>Set</b>, element source is null!"));
}

TEST_F(ListsTest, TenThousandValuesScrollThroughSixRows) {
    InfiniteElementSet& set = AddLongList();
    ScrollView& view = *set.scrollRect;
    set.SetUp<NumberRow>(Numbers(10'000));
    EXPECT_EQ(view.content->Size().y, 1'000'000);

    // The top row is the offset divided by 100, rounded up, minus one, and never below 0. So 100
    // still keeps row 0, 101 gives row 1 and 2000 gives row 19. The huge offset stops at the end,
    // where the last six of 10,000 rows start at 9994.
    const std::pair<float, int> offsetsAndTops[] = {{0, 0}, {100, 0}, {101, 1}, {2000, 19}, {1e7f, 9994}, {350, 3}};
    for (const auto& [offset, top] : offsetsAndTops) {
        view.SetOffset(offset);
        EXPECT_EQ(Rows(set), Numbers(6, top)) << offset;
    }

    Frames();
    // Starts from offset 350 and drags by 200. That alone reaches only row 5, so a top row above 6
    // shows that the list glides on after the release.
    user.Drag(User::CenterOf(view) - Vec2(0, 100), User::CenterOf(view) + Vec2(0, 100));
    Seconds(3);
    const int top = Rows(set).front();
    EXPECT_GT(top, 6);
    // Together with the next line this checks that the six rows cover the whole viewport of 500,
    // wherever the glide ends.
    EXPECT_LE(top * 100, view.Offset());
    EXPECT_GE((top + 6) * 100, view.Offset() + 500);
    EXPECT_EQ(view.content->Children().size(), 1u + 6);

    const auto bindings = [&] {
        int total = 0;
        for (const NumberRow* row : set.GetActiveElements<NumberRow>()) total += row->setUps;
        return total;
    };
    const int before = bindings();
    // Moving by one pitch brings one new value into range, so one row is set up again. The second
    // update finds nothing to do.
    view.SetOffset(view.Offset() + 100);
    Rows(set);
    Rows(set);
    EXPECT_EQ(bindings(), before + 1);
}

TEST_F(ListsTest, ALongListMayBeRefilledWithFewValuesOrNoneWhileScrolled) {
    InfiniteElementSet& set = AddLongList();
    set.SetUp<NumberRow>(Numbers(100));
    set.scrollRect->SetOffset(2000);
    set.SetUp<NumberRow>(Numbers(50));
    // With 50 values the content is still 5000 high, so offset 2000 stays valid and the list does
    // not jump. With three values or none it is shorter than the viewport and starts at the top.
    EXPECT_EQ(Rows(set), Numbers(6, 19));
    for (const int count : {3, 0}) {
        set.SetUp<NumberRow>(Numbers(count));
        EXPECT_EQ(Rows(set), Numbers(count));
    }
}

TEST_F(ListsTest, AToolbarMarksAndPublishesTheTappedTabEveryTime) {
    RectTransform& row = Style::AddRow(canvas, Style::Sized(900, 120));
    const Style::TwoStateButton look = Style::AddTab(row, "");
    auto& original = look.button.Owner().AddComponent<ToolbarButton>();
    original.nameText = Style::CaptionOf(look.off);
    original.selectedState = look.on;
    original.unSelectedState = look.off;
    auto& set = row.Owner().AddComponent<ElementSet>();
    set.element = original;
    auto& toolbar = row.Owner().AddComponent<Toolbar>();
    // Added before the first SetUp, so the selection published by each SetUp is recorded too. That
    // accounts for the two zeros ahead of the two taps.
    toolbar.SelectedTab().OnValueChanged.Add([&](int index) { clicked.push_back(index); });

    const auto tab = [](const char* name) { return std::make_shared<NamedTab>(name); };
    toolbar.SetUp({tab("A"), tab("B"), tab("C")}, 0);
    // Going from three tabs to two must retire the third button and give the others their new
    // names.
    toolbar.SetUp({tab("Day"), tab("Week")}, 0);
    Frames();
    const std::vector<ToolbarButton*> buttons = set.GetActiveElements<ToolbarButton>();
    ASSERT_EQ(buttons.size(), 2u);
    user.Tap(*buttons[1]);
    user.Tap(*buttons[1]);
    EXPECT_THAT(clicked, ElementsAre(0, 0, 1, 1));
    EXPECT_TRUE(User::Sees(buttons[1]->selectedState));
    EXPECT_FALSE(User::Sees(buttons[0]->selectedState));
    EXPECT_TRUE(User::SeesText("Day"));
}

TEST_F(ListsTest, StarsAreLitUpToTheCurrentOne) {
    auto& bar = AddElement<StarBar>(canvas.GetTransform(), "Stars");
    bar.starsSet = AddSet<StarElement>(bar.GetRectTransform(), Style::Sized(50, 50));
    auto& original = static_cast<StarElement&>(*bar.starsSet->element);
    original.activeStar = Style::AddIcon(original, "star").Owner();

    // Each pair is the number of lit stars and the total. Too many lit stars are cut to the total,
    // and a total of zero or less shows none. One bar goes through all cases, so stars lit earlier
    // must be switched off again.
    const std::pair<std::pair<int, int>, std::string> cases[] = {
        {{3, 5}, "***.."}, {{7, 5}, "*****"}, {{0, 2}, ".."}, {{2, 0}, ""}, {{1, -1}, ""}};
    for (const auto& [value, expected] : cases) {
        bar.SetUp(value);
        std::string seen;
        for (const StarElement* star : bar.starsSet->GetActiveElements<StarElement>()) {
            seen += star->activeStar->ActiveSelf() ? '*' : '.';
        }
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace

}  // namespace Testing
