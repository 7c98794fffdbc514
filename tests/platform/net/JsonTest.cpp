#include "platform/net/Json.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace jsontest {
struct Item {
    std::string name;
    int count = 7;
};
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
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Holder"));
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonNotAnObject,
                         ::testing::Values("", "   ", "[]", "[{\"status\":true}]", "null", "true",
                                           "42", "\"text\"", "<html>", "{\"status\":true",
                                           "{\"a\":1} trailing"));
