/*
 * Exercises JSON writing and reading through described types: exact text, round trips, partial
 * overwrites and error messages. Chest gathers one field of nearly every supported kind, and its
 * defaults differ from zero, so a field that was left alone can be told from one that was cleared.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "base/json/Json.h"

namespace Base {
namespace {

enum class Rank { Low, High };

struct Item {
    std::string id = "none";
    int count = 1;
    DESCRIBE(Item, (), id, count)
};

struct Owned {
    std::int64_t owner = 0;
    DESCRIBE(Owned, (), owner)
};

class Chest : public Owned {
public:
    float weight = 0.2f;
    Rank rank = Rank::High;
    std::vector<Item> items;
    std::optional<std::string> note;
    std::shared_ptr<Chest> inner;
    std::map<std::string, double> prices;
    RawJson extra;
    // Left out of the DESCRIBE list, so it never reaches the text; it only counts calls of the
    // hook below.
    int reads = 0;

    void OnAfterDeserialize() { ++reads; }

private:
    // Appears in the text as "locked", without the trailing underscore.
    bool locked_ = true;
    DESCRIBE(Chest, (Owned), weight, rank, items, note, inner, prices, extra, locked_)
};

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsItBack) {
    Chest chest;
    chest.owner = std::numeric_limits<std::int64_t>::min();
    // The empty braces make an item with its defaults, which are written out in full.
    chest.items = {{"a\"\n\x01ю", 2}, {}};
    chest.prices = {{"gold", 1e100}};
    chest.extra = {"[1,{}]"};
    const std::string text =
        R"({"owner":-9223372036854775808,"weight":0.2,"rank":1,"items":[{"id":"a\"\n\u0001ю","count":2},)"
        R"({"id":"none","count":1}],"note":null,"inner":null,"prices":{"gold":1e+100},"extra":[1,{}],"locked":true})";
    EXPECT_EQ(Json::Write(chest), text);
    EXPECT_EQ(Json::Write(Json::Read<Chest>(text)), text);
}

TEST(Json, WhatItWritesCanAlwaysBeRead) {
    // The stray byte is no valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(Json::Read<Item>(Json::Write(Item{"a\xFF"})).id, "a\uFFFD");
    Chest chest;
    for (const float weight : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
        chest.weight = weight;
        EXPECT_EQ(Json::Read<Chest>(Json::Write(chest)).weight, weight);
    }
    // JSON has no number for NaN, so the field of the freshly made Chest keeps its default of 0.2.
    chest.weight = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Json::Read<Chest>(Json::Write(chest)).weight, 0.2f);
}

TEST(Json, OverwritesOnlyWhatTheTextHolds) {
    Chest chest;
    chest.owner = 7;
    chest.items = {{"old", 9}, {"older", 9}};
    chest.note = "mine";
    // A list is replaced, not merged: the new item has id "none", not "old". Null empties the
    // optional note but leaves the plain integer at 7, an unknown key is skipped, 3.0 passes as a
    // whole number, and the missing inner object is created.
    Json::Overwrite(R"({"items":[{"count":3.0}],"note":null,"owner":null,"unknown":[],"inner":{"rank":0}})", chest);
    EXPECT_EQ(chest.owner, 7);
    EXPECT_EQ(Json::Write(chest.items), R"([{"id":"none","count":3}])");
    EXPECT_FALSE(chest.note);
    EXPECT_EQ(chest.inner->rank, Rank::Low);
    EXPECT_EQ(chest.reads, 1);
}

TEST(Json, BadTextNamesThePlaceAndChangesNothing) {
    // Positions count from 1: the brace after the trailing comma is the 12th character. Many cases
    // put a valid owner before the fault, so applying values as they are read would show up. 1e39
    // fits a double but not a float, while 1e999 fits neither.
    const std::pair<std::string, std::string> cases[] = {
        {"", "position 1"},
        {R"({"owner":1,})", "position 12"},
        {"null", "Chest: expected an object"},
        {R"({"owner":1,"items":[{},{"count":"2"}]})", "Chest.items[1].count: expected a whole number"},
        {R"({"owner":1,"items":[{"count":2147483648}]})", "in range"},
        {R"({"owner":9223372036854775808})", "in range"},
        {R"({"owner":1.5})", "Chest.owner"},
        {R"({"owner":1,"weight":1e39})", "Chest.weight"},
        {R"({"owner":1,"weight":1e999})", "out of range"},
        {R"({"owner":1,"inner":{"prices":{"tin":true}}})", "Chest.inner.prices.tin"},
        {R"({"owner":1,"extra":)" + std::string(100'000, '['), "deeper than 64"},
    };
    for (const auto& [text, message] : cases) {
        Chest chest;
        EXPECT_THAT([&] { Json::Overwrite(text, chest); },
                    testing::ThrowsMessage<Json::ParseError>(testing::HasSubstr(message)));
        EXPECT_EQ(Json::Write(chest), Json::Write(Chest())) << message;
    }
    // Brackets within a string add no depth, and the escaped quote before them does not end that
    // string.
    EXPECT_FALSE(Json::IsTooDeep(R"(["\")" + std::string(100, '[') + R"("])"));
}

}  // namespace
}  // namespace Base
