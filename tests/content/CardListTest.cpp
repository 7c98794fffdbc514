/*
 * Opens the awards, innovation, service, green and trivia screens against canned replies and
 * checks the cards, pictures, loaders and messages that result. A test sets its reply before
 * opening the screen, since opening sends the request, and then settles before it reads the cards.
 * Objects are looked up by name or path, with cards numbered from 0 in reply order. The tests also
 * count requests, to show what is fetched again and what is kept. Failure cases run one body over
 * many screens.
 */
#include "ContentWorld.h"

#include "content/AwardsAccreditation.h"
#include "content/Innovations.h"
#include "content/ServiceInfrastructure.h"
#include "content/common/CollapsibleRow.h"
#include "content/common/InformationLayout.h"

namespace talvero::test {
namespace {

std::string chars(int n) {
    return std::string(size_t(n), 'a');
}
// One character outside the basic plane: 4 bytes, 2 UTF-16 units.
const std::string kSmile = "\xF0\x9F\x98\x80";

// Builds one JSON entry, used for awards and accreditations alike. The arguments go in unescaped,
// so a quote or backslash in them would break the reply.
std::string award(const std::string& picture, const std::string& description) {
    return R"({"file_name":"a","file_path":")" + picture + R"(","description":")" + description +
           R"("})";
}

// A card is its description length plus 150 high, but an award card is at least 350. With 250
// characters the award card stays at 350 and the other is 400; with 251 both are 401.
struct HeightCase {
    std::string description;
    float award; // card height on the awards screen
    float card;  // on the innovations and service screens
};

class CardHeightTest : public ContentTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CardHeightTest, AwardCardsFollowTheirDescriptions) {
    // The picture address is empty, so no download takes part in the measurement.
    reply("/services/awards_accreditions",
          peer::Reply::json(R"({"status":true,"awards":[)" + award("", GetParam().description) +
                            R"(],"accereditions":[]})"));
    open("AwardsAccredation");
    settle();
    EXPECT_EQ(height("gridLayout/awardsPanel 0"), GetParam().award);
}

TEST_P(CardHeightTest, TitledCardsFollowTheirDescriptions) {
    reply("/services/innovation",
          peer::Reply::json(R"({"status":true,"innovation":[{"title":"T","description":")" +
                            GetParam().description + R"("}]})"));
    open("Innovation");
    settle();
    EXPECT_EQ(height("gridContentLayout/innovationViewPanel 0"), GetParam().card);
    EXPECT_EQ(text("innovationViewPanel 0/HeadingText"), "T");
    // The text has to arrive unchanged, which for the last case includes a four-byte character.
    EXPECT_EQ(text("innovationViewPanel 0/DescriptionText"), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CardHeightTest,
                         ::testing::Values(HeightCase{"", 350, 150},
                                           HeightCase{chars(250), 350, 400},
                                           HeightCase{chars(251), 401, 401},
                                           HeightCase{chars(1000), 1150, 1150},
                                           // 249 letters and one wide character count 251.
                                           HeightCase{chars(249) + kSmile, 401, 401}));

TEST_F(ContentTest, AwardsCardsShowTheirPicturesAndTabsSwitchWithoutARequest) {
    reply("/services/awards_accreditions",
          peer::Reply::json(R"({"status":true,"awards":[)" + award(host + "/files/a.png", "A1") +
                            "," + award("", "A2") + R"(],"accereditions":[)" +
                            award(host + "/files/c.png", "C1") + "]}"));
    open("AwardsAccredation");
    // The loader is checked before settle, while the reply has not been handled yet.
    EXPECT_TRUE(shown("_loaderView"));
    settle();
    expectRequest("/services/awards_accreditions", {}, kCatalogueKey);
    EXPECT_FALSE(shown("_loaderView"));
    EXPECT_EQ(text("awardsPanel 0/DescriptionText"), "A1");
    EXPECT_EQ(text("awardsPanel 1/DescriptionText"), "A2");
    ASSERT_TRUE(picture("awardsPanel 0/AwardImage"));
    EXPECT_FALSE(shown("awardsPanel 0/AwardImage/Loading Round Wait (7)"));
    // An empty address is not fetched: the card keeps the template's picture.
    EXPECT_FALSE(picture("awardsPanel 1/AwardImage"));
    EXPECT_EQ(requests("/files/a.png"), 0u); // pictures are not service paths
    size_t before = peer.requests().size();
    // One request for the list and one for a.png; the card without an address adds none.
    EXPECT_EQ(before, 2u);

    tap("onAccreditationClicked");
    settle();
    // The accreditation tab has a single card, and its numbering starts at 0 again, so a card 1
    // here would be left over from the awards tab.
    EXPECT_EQ(object("awardsPanel 1"), nullptr);
    EXPECT_EQ(text("awardsPanel 0/DescriptionText"), "C1");
    auto* screen = world->findComponent<AwardsAccreditation>();
    // Finds the label inside a tab's button: index 0 is the awards tab and index 1 the
    // accreditation tab.
    auto tabText = [&](int i) {
        return screen->_buttonImages[size_t(i)]->object().findInChildren<platform::TextLabel>();
    };
    EXPECT_EQ(tabText(1)->color, platform::Color::white());
    EXPECT_EQ(tabText(0)->color, platform::Color::black());
    EXPECT_EQ(screen->_buttonImages[1]->object().getComponent<platform::Image>()->sprite->name,
              "tabChosen");
    EXPECT_EQ(requests("/services/awards_accreditions"), 1u);
    EXPECT_EQ(peer.requests().size(), before + 1); // only the accreditation picture

    tap("onAwardsClicked");
    settle();
    EXPECT_EQ(text("awardsPanel 1/DescriptionText"), "A2");
    // Both lists came in one reply, so going back to the first tab builds its cards without asking
    // the service again.
    EXPECT_EQ(requests("/services/awards_accreditions"), 1u);
}

// The reply is held back so that the tab changes before any data is there. The screen then has to
// fill the tab chosen at that moment and keep the awards for later.
TEST_F(ContentTest, AwardsArrivingAfterTheAccreditationTabGoUnderTheirOwnTab) {
    reply("/services/awards_accreditions",
          peer::Reply::json(R"({"status":true,"awards":[)" + award("", "A1") +
                            R"(],"accereditions":[)" + award("", "C1") + "]}")
              .after(300));
    open("AwardsAccredation");
    tap("onAccreditationClicked");
    // No reply has come yet, so switching tabs must cope with having no list.
    EXPECT_EQ(object("awardsPanel 0"), nullptr);
    settle();
    EXPECT_EQ(text("awardsPanel 0/DescriptionText"), "C1");
    EXPECT_EQ(object("awardsPanel 1"), nullptr);
    tap("onAwardsClicked");
    // There is no settle after this tap: the cards have to be built at once from the list already
    // held.
    EXPECT_EQ(text("awardsPanel 0/DescriptionText"), "A1");
}

TEST_F(ContentTest, NoAwardsShowNothingUntilTheAccreditationTab) {
    reply("/services/awards_accreditions",
          peer::Reply::json(R"({"status":true,"awards":[],"accereditions":[)" + award("", "C1") +
                            "]}"));
    open("AwardsAccredation");
    settle();
    EXPECT_EQ(object("awardsPanel 0"), nullptr);
    // The reply is a success with an empty awards list, so the text is the one for nothing yet and
    // not the one for a failed load.
    EXPECT_EQ(text("statusText"), content::kNothingYetText);
    tap("onAccreditationClicked");
    EXPECT_EQ(text("awardsPanel 0/DescriptionText"), "C1");
    // The message belongs to the empty tab and has to go once a tab with cards is shown.
    EXPECT_FALSE(shown("statusText"));
}

TEST_F(ContentTest, ServicePageShowsItsHeaderTextPictureAndCards) {
    reply("/services/service",
          peer::Reply::json(R"({"status":true,"Data":{"page_title":"S","file_name":")" + host +
                            R"(/files/s.png","short_desc":"What we do.","details":[)"
                            R"({"title":"Fitting","description":"By our teams."},)"
                            R"({"title":"Care","description":""}]}})"));
    open("serviceinfra");
    EXPECT_TRUE(shown("imageLoader"));
    settle();
    expectRequest("/services/service", {}, kCatalogueKey);
    EXPECT_EQ(text("serviceInfraText"), "What we do.");
    EXPECT_TRUE(picture("serviceInfraImage"));
    EXPECT_FALSE(shown("imageLoader"));
    EXPECT_EQ(text("serviceInfraPanel 0/HeadingText"), "Fitting");
    EXPECT_EQ(text("serviceInfraPanel 1/HeadingText"), "Care");
    EXPECT_EQ(height("serviceInfraPanel 1"), 150);
    // "By our teams." has 13 characters, so its card is 13 + 150 = 163 high, while the empty
    // description above gives the bare 150.
    EXPECT_EQ(height("serviceInfraPanel 0"), 163);
}

TEST_F(ContentTest, GreenPageAsksForItsOwnListAndFetchesAnEmptyPictureAddressToo) {
    reply("/services/green",
          peer::Reply::json(R"({"status":true,"Data":{"file_name":"","short_desc":"Greener.",)"
                            R"("details":[{"title":"Glass","description":"Low-E"}]}})"));
    open("GreenWindow");
    settle();
    expectRequest("/services/green", {}, kCatalogueKey);
    // This page uses the same card names as the service page, so the request count is what shows
    // that the right list was asked for.
    EXPECT_EQ(requests("/services/service"), 0u);
    EXPECT_EQ(text("serviceInfraPanel 0/HeadingText"), "Glass");
    // The empty address fails as a download would: the loader goes, the picture stays empty.
    EXPECT_FALSE(shown("imageLoader"));
    EXPECT_FALSE(picture("serviceInfraImage"));
}

struct ListFailure {
    const char* name;
    peer::Reply reply;
};

class CardListFailureTest
    : public ContentTest,
      public ::testing::WithParamInterface<std::tuple<const char*, ListFailure>> {};

// The same failure is set on all five list paths, so the body does not need to know which one a
// screen uses.
TEST_P(CardListFailureTest, NoCardsNoLoaderAndAMessage) {
    const char* screen = std::get<0>(GetParam());
    for (const char* path : {"/services/awards_accreditions", "/services/innovation",
                             "/services/service", "/services/green", "/services/trivia"})
        reply(path, std::get<1>(GetParam()).reply);
    open(screen);
    settle();
    EXPECT_EQ(text("statusText"), content::kLoadFailedText);
    EXPECT_TRUE(shown("statusText"));
    EXPECT_FALSE(shown("_loaderView"));
    EXPECT_FALSE(shown("imageLoader"));
    // All four card names are tried on every screen for the same reason.
    for (const char* card :
         {"awardsPanel 0", "innovationViewPanel 0", "serviceInfraPanel 0", "triviaPanel 0"})
        EXPECT_EQ(object(card), nullptr) << card;
    // The key is sent with the requests, and a failed one must not write it to the log.
    EXPECT_FALSE(world.log.contains(kCatalogueKey));
    // The back key still leads home.
    pressBack();
    world.step(2);
    EXPECT_EQ(scene(), "Menu 1");
}

// Eight screens times three failures give 24 cases: an HTTP error, a well-formed refusal and a
// body that is not JSON.
INSTANTIATE_TEST_SUITE_P(
    Failures, CardListFailureTest,
    ::testing::Combine(::testing::Values("AwardsAccredation", "Innovation", "serviceinfra",
                                         "GreenWindow", "Trivia", "Awards", "Innovations",
                                         "GreenWindows"),
                       ::testing::Values(ListFailure{"HttpError", peer::Reply::httpError(503)},
                                         ListFailure{"Refused", peer::Reply::refusal("no")},
                                         ListFailure{"Garbage", peer::Reply::notJson()})),
    [](const auto& info) {
        // The scene names listed here hold only letters, so they can go into a test name as they
        // are. One with a space would have to be cleaned first.
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// Two rows share the question "Q" but differ in their answers, so rows have to be told apart by
// position and not by question. The row with both texts empty still gets its panel.
TEST_F(ContentTest, TriviaRowsComeInReplyOrderAndOpen) {
    reply("/services/trivia",
          peer::Reply::json(R"({"status":true,"Data":[{"question":"Q","answer":"First"},)"
                            R"({"question":"Q","answer":"Second"},{"question":"","answer":""}]})"));
    open("Trivia");
    settle();
    expectRequest("/services/trivia", {}, kCatalogueKey);
    EXPECT_EQ(text("triviaPanel 0/AnswerText"), "First");
    EXPECT_EQ(text("triviaPanel 1/AnswerText"), "Second");
    EXPECT_EQ(text("triviaPanel 2/QuestionText"), "");
    EXPECT_FALSE(shown("triviaPanel 0/AnswerText"));
    EXPECT_TRUE(shown("triviaPanel 0/QuestionText/ArrowDown"));
    // Measured before the first tap, to compare with the height after the row has opened and
    // closed again.
    float closed = height("triviaPanel 0");
    tap("triviaPanel 0/QuestionText");
    // The row is given half a second to finish opening before its height is read.
    world.runFor(0.5);
    EXPECT_TRUE(shown("triviaPanel 0/AnswerText"));
    EXPECT_TRUE(shown("triviaPanel 0/QuestionText/ArrowUp"));
    EXPECT_GT(height("triviaPanel 0"), closed);
    EXPECT_FALSE(shown("triviaPanel 1/AnswerText")); // each row opens on its own
    // This is a static value shared by all rows, and it tells whether the last toggle opened or
    // closed a row.
    EXPECT_TRUE(content::CollapsibleRow::lastToggledOpen);
    tap("triviaPanel 0/QuestionText");
    world.runFor(0.5);
    EXPECT_EQ(height("triviaPanel 0"), closed);
    EXPECT_FALSE(content::CollapsibleRow::lastToggledOpen);
}

TEST_F(ContentTest, EmptyTriviaSaysSo) {
    // An empty list with status true is not a failure, so the message differs from the one for a
    // failed load.
    reply("/services/trivia", peer::Reply::json(R"({"status":true,"Data":[]})"));
    open("Trivia");
    settle();
    EXPECT_EQ(object("triviaPanel 0"), nullptr);
    EXPECT_EQ(text("statusText"), content::kNothingYetText);
}

TEST_F(ContentTest, CardListSideMenuReachesEveryPageAndList) {
    const std::pair<const char*, const char*> entries[] = {
        {"onAboutTalveroClicked", "AboutTalvero"},
        {"onwhatisUpvc", "WhatisUPVC"},
        {"onBenefitsofupvc", "UpvcBenifits"},
        {"onInnovations", "Innovation"},
        {"onAwards", "AwardsAccredation"},
        {"onGreen", "GreenWindow"},
        {"onservice", "serviceinfra"}};
    for (const auto& [handler, target] : entries) {
        // The tap before has left the screen, so it is opened afresh for each entry.
        open("Innovation");
        tap("onRightButton");
        // The longer path limits the search to the side menu's own entries.
        tap(std::string("RightPanel/entries/") + handler);
        world.step();
        EXPECT_EQ(scene(), target) << handler;
    }
}

} // namespace
} // namespace talvero::test
