/*
 * Checks how records declared with TALVERO_JSON_RECORD travel between C++ and JSON text. Item and
 * Holder are written with toJson and read back with fromJson, which gives an empty result when the
 * text is not one complete object. Wrong or missing members inside a valid object leave the
 * defaults standing, so those defaults differ from what a stray zero would give. The last group
 * reads the same text by two routes and compares the records by writing both out again.
 */
#include "platform/net/Json.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace jsontest {
// The default count of 7 tells a member the reader left alone from one it set to 0.
struct Item {
    std::string name;
    int count = 7;
};
// The order of names here is the order of members in the written text, which the first test
// compares character by character.
TALVERO_JSON_RECORD(Item, name, count)

struct Holder {
    bool status = false;
    std::string label = "default";
    Item single;
    std::vector<Item> items;
    double ratio = 0.5;
};
TALVERO_JSON_RECORD(Holder, status, label, single, items, ratio)
} // namespace jsontest

using jsontest::Holder;
using platform::json::fromJson;
using platform::json::toJson;

TEST(Json, WritesCompactInDeclarationOrder) {
    Holder h;
    h.status = true;
    h.items = {{"a", 1}, {"b", 2}};
    EXPECT_EQ(toJson(h), R"({"status":true,"label":"default","single":{"name":"","count":7},)"
                         R"("items":[{"name":"a","count":1},{"name":"b","count":2}],"ratio":0.5})");
}

TEST(Json, RoundTripsNestedRecords) {
    Holder h;
    h.status = true;
    // The quote and the newline must be escaped on writing and restored on reading for the round
    // trip to hold.
    h.label = "x\"y\n";
    h.single = {"one", 3};
    h.items = {{"a", 1}};
    auto back = fromJson<Holder>(toJson(h));
    ASSERT_TRUE(back);
    EXPECT_EQ(toJson(*back), toJson(h));
}

TEST(Json, IgnoresUnknownAndKeepsDefaultsForMissingNullAndMistyped) {
    auto h =
        fromJson<Holder>(R"({"extra":{"deep":[1,2]},"status":"yes","label":null,)"
                         R"("single":{"name":5,"count":"many","other":1},)"
                         R"("items":[{"name":"ok"},"not a record",{"count":2.5}],"ratio":[]})");
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->status);
    EXPECT_EQ(h->label, "default");
    EXPECT_EQ(h->single.name, "");
    EXPECT_EQ(h->single.count, 7);
    // An entry that is no record still takes its place in the list, as an Item with its defaults,
    // so three entries give three items. The fraction 2.5 does not become a count of 2; the
    // default 7 stays.
    ASSERT_EQ(h->items.size(), 3u);
    EXPECT_EQ(h->items[0].name, "ok");
    EXPECT_EQ(h->items[0].count, 7);
    EXPECT_EQ(h->items[1].name, "");
    EXPECT_EQ(h->items[2].count, 7);
    EXPECT_EQ(h->ratio, 0.5);
}

TEST(Json, ArrayInPlaceOfRecordAndRecordInPlaceOfArrayKeepDefaults) {
    auto h = fromJson<Holder>(R"({"single":[1],"items":{"name":"x"}})");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->single.count, 7);
    EXPECT_TRUE(h->items.empty());
}

class JsonNotAnObject : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonNotAnObject, FailsWithOneLogLine) {
    platform::log::Capture capture;
    EXPECT_FALSE(fromJson<Holder>(GetParam()));
    // Exactly one line is wanted, naming the record type: silence would hide the failure, and
    // several lines would flood the log for one bad reply.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Holder"));
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonNotAnObject,
                         ::testing::Values("", "   ", "[]", "[{\"status\":true}]", "null", "true",
                                           "42", "\"text\"", "<html>", "{\"status\":true",
                                           "{\"a\":1} trailing"));

// Replies go through the fast reader; each of these must read exactly as the full reader reads
// it: repeated members (the last counts, even when it is of the wrong type), numbers at and past
// the 64-bit limits, integers in float fields and floats in integer fields, escapes.
class JsonReadersAgree : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonReadersAgree, FastReaderMatchesTheFullReader) {
    const auto fast = fromJson<Holder>(GetParam());
    ASSERT_TRUE(fast);
    Holder full;
    // The slower route parses the text into a Value first, then fills a Holder that starts from
    // the same defaults.
    platform::json::read(platform::json::Value::parse(GetParam()), full);
    EXPECT_EQ(toJson(*fast), toJson(full));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonReadersAgree,
    ::testing::Values(R"({"label":"a","label":"b"})", R"({"label":"a","label":5})",
                      R"({"status":true,"status":null})",
                      R"({"single":{"count":1},"single":{"name":"n"}})",
                      R"({"single":{"count":-2147483649}})", R"({"single":{"count":4294967296}})",
                      R"({"single":{"count":18446744073709551615}})",
                      R"({"single":{"count":18446744073709551616}})", R"({"single":{"count":-0}})",
                      R"({"single":{"count":3.0}})", R"({"ratio":3})", R"({"ratio":-1e308})",
                      R"({"ratio":18446744073709551615})", R"({"label":"\u00e9\ud83d\ude00\n\\"})",
                      R"({"items":[{"count":1},{"count":2,"count":3}],"items":[{"name":"z"}]})",
                      R"({"ratio":1.7976931348623157e308,"status":false})"));
