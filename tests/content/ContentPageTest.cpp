#include "ContentWorld.h"

#include "content/ContentPage.h"
#include "content/common/InformationLayout.h"

namespace talvero::test {
namespace {

struct PageCase {
    const char* scene;
    int id;
    bool sideMenu;
    bool loader;
    bool backKey;
};

class ContentPageTest : public ContentTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void pageReply(const std::string& picture) {
        reply("/services/get_page",
              peer::Reply::json(R"({"status":true,"message":"ok","Data":{"title":"Our story",)"
                                R"("file_name":"x","file_path":")" +
                                picture + R"(","content":"Made to measure.\nFitted by us."}})"));
    }
};

TEST_P(ContentPageTest, FetchesItsPageAndShowsIt) {
    const auto& c = GetParam();
    pageReply(host + "/files/page.png");
    open(c.scene);
    if (c.loader)
        EXPECT_TRUE(shown("imageLoader"));
    else
        EXPECT_EQ(object("imageLoader"), nullptr);
    settle();
    expectRequest("/services/get_page", {{"id", std::to_string(c.id)}}, kContentKey);
    EXPECT_EQ(text("headingText"), "Our story");
    EXPECT_EQ(text("dynamicText"), "Made to measure.\nFitted by us.");
    auto shownPicture = picture("dynamicImage");
    ASSERT_TRUE(shownPicture);
    EXPECT_EQ(shownPicture->width(), 40);
    EXPECT_FALSE(shown("imageLoader"));
    EXPECT_FALSE(shown("statusText"));
    // Every page is fetched anew on each visit.
    open(c.scene);
    settle();
    EXPECT_EQ(requests("/services/get_page"), 2u);
}

TEST_P(ContentPageTest, SideMenuOpensClosesAndLeads) {
    const auto& c = GetParam();
    pageReply("");
    open(c.scene);
    settle();
    if (!c.sideMenu) {
        EXPECT_EQ(object("onRightButton"), nullptr);
        EXPECT_EQ(object("RightPanel"), nullptr);
        return;
    }
    EXPECT_FALSE(shown("RightPanel"));
    EXPECT_FALSE(shown("closePanel"));
    tap("onRightButton");
    EXPECT_TRUE(shown("RightPanel"));
    EXPECT_TRUE(shown("closePanel"));
    tap("closePanel");
    EXPECT_FALSE(shown("RightPanel"));
    tap("onRightButton");
    tap("RightPanel/entries/onGreen");
    world.step();
    EXPECT_EQ(scene(), "GreenWindow");
}

TEST_P(ContentPageTest, BackKeyGoesHomeEvenWhileTheRequestRuns) {
    const auto& c = GetParam();
    reply("/services/get_page", peer::Reply::success().after(500));
    open(c.scene);
    pressBack();
    world.step(2);
    EXPECT_EQ(scene(), c.backKey ? "Menu 1" : c.scene);
}

TEST_P(ContentPageTest, BackButtonGoesHome) {
    pageReply("");
    open(GetParam().scene);
    tap("topBar/onBackPressed");
    world.step();
    EXPECT_EQ(scene(), "Menu 1");
}

INSTANTIATE_TEST_SUITE_P(Pages, ContentPageTest,
                         ::testing::Values(PageCase{"AboutTalvero", 2, true, true, true},
                                           PageCase{"WhatisUPVC", 9, true, true, true},
                                           PageCase{"UpvcBenifits", 10, true, true, true},
                                           PageCase{"PrivacyPolicy", 1, false, true, true},
                                           PageCase{"Terms", 3, false, true, true},
                                           PageCase{"SiteReadiness", 11, false, true, true},
                                           // The service page lives in the older scene "Infra".
                                           PageCase{"Infra", 13, false, false, false},
                                           PageCase{"AboutTal", 2, true, true, true},
                                           PageCase{"UpvcDet", 9, true, true, true},
                                           PageCase{"UpvcBen", 10, true, true, true}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(ContentTest, HeldBackKeyLeavesOncePerPress) {
    int homes = 0;
    world->sceneRegistry().add("Menu 1", [&homes](platform::Engine&) { ++homes; });
    open("Terms");
    world->input().pressKey("back");
    world.step(5);
    world->input().releaseKey("back");
    world.step(2);
    EXPECT_EQ(homes, 1);
}

struct FailureCase {
    const char* name;
    peer::Reply reply;
    const char* status; // what the page then says
};

class ContentPageFailureTest : public ContentTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ContentPageFailureTest, LoaderGoesAndThePageSaysWhy) {
    reply("/services/get_page", GetParam().reply);
    open("AboutTalvero");
    settle();
    EXPECT_FALSE(shown("imageLoader"));
    EXPECT_TRUE(shown("statusText"));
    EXPECT_EQ(text("statusText"), GetParam().status);
    // The heading keeps the screen's own title.
    EXPECT_EQ(text("headingText"), "About Talvero");
    EXPECT_FALSE(picture("dynamicImage"));
    EXPECT_FALSE(world.log.contains(kContentKey));
    EXPECT_FALSE(world.log.contains("ZHVtbXktdXNlcjpkdW1teS1wYXNz"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ContentPageFailureTest,
    ::testing::Values(
        FailureCase{"HttpError", peer::Reply::httpError(500), content::kLoadFailedText},
        FailureCase{"Closed", peer::Reply::closeConnection(), content::kLoadFailedText},
        FailureCase{"Refused", peer::Reply::refusal("no page"), content::kLoadFailedText},
        FailureCase{"Garbage", peer::Reply::notJson(), content::kLoadFailedText},
        FailureCase{"NoData", peer::Reply::success(), content::kNothingYetText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentTest, PageWithoutAPictureStartsNoDownloadAndDropsTheLoader) {
    reply("/services/get_page",
          peer::Reply::json(
              R"({"status":true,"Data":{"title":"Terms","file_path":"","content":""}})"));
    open("Terms");
    settle();
    EXPECT_EQ(text("headingText"), "Terms");
    EXPECT_EQ(text("dynamicText"), "");
    EXPECT_FALSE(shown("imageLoader"));
    EXPECT_EQ(peer.requests().size(), 1u);
}

TEST_F(ContentTest, PictureThatFailsLeavesThePictureEmpty) {
    reply("/services/get_page",
          peer::Reply::json(R"({"status":true,"Data":{"title":"T","file_path":")" + host +
                            R"(/files/missing.png","content":"c"}})"));
    open("PrivacyPolicy");
    settle();
    EXPECT_EQ(text("headingText"), "T");
    EXPECT_FALSE(shown("imageLoader"));
    EXPECT_FALSE(picture("dynamicImage"));
}

} // namespace
} // namespace talvero::test
