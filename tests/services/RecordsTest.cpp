#include "services/Records.h"
#include "services/StoredUser.h"

#include <gtest/gtest.h>

using platform::json::fromJson;
using platform::json::toJson;
namespace RS = talvero::ResponseServer;

namespace {

TEST(Records, LoginReplyReadsNestedUserAndDesigns) {
    auto r = fromJson<RS::ResponseLogin>(
        R"({"status":true,"message":"Welcome","key":"k","userdetail":{"user_id":"42",)"
        R"("name":"Asha","windows":[{"window_id":"7","file_name":"Mine","created_on":"2020"}],)"
        R"("doors":null}})");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->status);
    EXPECT_EQ(r->userdetail.user_id, "42");
    ASSERT_EQ(r->userdetail.windows.size(), 1u);
    EXPECT_EQ(r->userdetail.windows[0].file_name, "Mine");
    EXPECT_EQ(r->userdetail.windows[0].file_path, "");
    EXPECT_TRUE(r->userdetail.doors.empty());
}

TEST(Records, MissingStatusIsARefusalAndNumbersAreNotTexts) {
    auto r = fromJson<RS::ResponseDealors>(R"({"data":[{"id":5,"title":"Showroom"}]})");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->status);
    ASSERT_EQ(r->data.size(), 1u);
    EXPECT_EQ(r->data[0].id, "");
    EXPECT_EQ(r->data[0].title, "Showroom");
}

TEST(Records, EmptyDealerListIsNotAFailure) {
    auto r = fromJson<RS::ResponseDealors>(R"({"status":true,"data":[]})");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->status);
    EXPECT_TRUE(r->data.empty());
}

TEST(Records, LocatorTreeReadsThreeLevels) {
    auto r = fromJson<RS::ResponseStateCityLocality>(
        R"({"status":true,"data":[{"state_id":"1","state_name":"Maharashtra","cities":[)"
        R"({"city_id":"2","city_name":"Pune","localities":[{"block_id":"3","block_name":"Baner"}]}]}]})");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->data.at(0).cities.at(0).localities.size(), 1u);
    EXPECT_EQ(r->data[0].cities[0].localities[0].block_name, "Baner");
}

TEST(Records, CatalogueStatusIsABool) {
    auto r = fromJson<RS::ResponseWindowsListing>(
        R"({"status":true,"data":[{"category_type_name":"Sliding","status":true},{"status":"1"}]})");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->data.size(), 2u);
    EXPECT_TRUE(r->data[0].status);
    EXPECT_FALSE(r->data[1].status);
}

TEST(Records, DesignRecordAlwaysWritesAllEightMembers) {
    talvero::FinalCustomizedData::CustomizedData d;
    d.environment = "Kitchen";
    d.window = "Sliding";
    d.texture = "Golden Oak";
    d.handle = "FLUSH";
    d.glass = "Clear";
    d.mesh = "None";
    EXPECT_EQ(toJson(d), R"({"environment":"Kitchen","window":"Sliding","texture":"Golden Oak",)"
                         R"("handle":"FLUSH","trims":"","glass":"Clear","mesh":"None","bars":""})");
}

TEST(StoredUser, LoginReplyIsStoredWithoutExtraMembersAndWithDefaultKey) {
    auto reply = fromJson<RS::ResponseLogin>(
        R"({"extra":1,"status":true,"message":"ok","userdetail":{"user_id":"42","token":"x",)"
        R"("user_email":"a@example.com"}})");
    ASSERT_TRUE(reply);
    std::string stored = talvero::services::userDataFromLogin(*reply);
    EXPECT_EQ(stored, R"({"status":true,"message":"ok","key":"","userdetail":{"user_id":"42",)"
                      R"("user_name":"","name":"","user_email":"a@example.com","user_phone":"",)"
                      R"("file_path":"","windows":[],"doors":[]}})");
    auto back = talvero::services::userFromUserData(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userdetail.user_id, "42");
    EXPECT_EQ(talvero::services::userDataFromLogin(*back), stored);
}

TEST(StoredUser, EmptyOrDamagedTextGivesNoUser) {
    EXPECT_FALSE(talvero::services::userFromUserData(""));
    EXPECT_FALSE(talvero::services::userFromUserData("{broken"));
    EXPECT_FALSE(talvero::services::userFromUserData("[]"));
}

TEST(StoredUser, NullTextsFromAnotherWriterReadAsEmpty) {
    auto back = talvero::services::userFromUserData(
        R"({"status":true,"message":null,"key":null,"userdetail":{"user_id":"9","name":null}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userdetail.user_id, "9");
    EXPECT_EQ(back->userdetail.name, "");
}

} // namespace
