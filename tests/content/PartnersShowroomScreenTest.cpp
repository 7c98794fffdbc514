/*
 * Opens the locator scene against a fake HTTP peer and checks both the queries it sends and the
 * cards it shows. The fixture installs canned replies for the place tree, the dealers and the
 * offices, then each test sets the category through a shared static before the scene opens. From
 * there a test picks dropdown options, waits for the query that each pick causes and compares its
 * form fields with the ids in the tree. Replies can be swapped after opening, which is how the
 * empty, failing and late cases are made to follow a good first load.
 */
#include "content/PartnersShowroomScreen.h"
#include "content/EnquiryFixture.h"

#include <nlohmann/json.hpp>

namespace talvero::test {
namespace {

using Json = nlohmann::json;
const std::string kTree = "/services/state_city_block";
const std::string kDealers = "/services/dealer_block";
const std::string kOffices = "/services/get_office";

// Maharashtra (1) holds Pune (11) with blocks 111 and 112, and Nashik (12) with no localities; Goa
// (2) has no cities. The cascade tests depend on both empty lists, so keep them when extending the
// tree.
std::string tree() {
    Json pune = {{"city_id", "11"},
                 {"city_name", "Pune"},
                 {"localities",
                  {{{"block_id", "111"}, {"block_name", "Baner"}},
                   {{"block_id", "112"}, {"block_name", "Aundh"}}}}};
    // The empty list is spelled Json::array() because an empty brace pair would not become a JSON
    // array.
    Json nashik = {{"city_id", "12"}, {"city_name", "Nashik"}, {"localities", Json::array()}};
    Json data = {{{"state_id", "1"}, {"state_name", "Maharashtra"}, {"cities", {pune, nashik}}},
                 {{"state_id", "2"}, {"state_name", "Goa"}, {"cities", Json::array()}}};
    return Json{{"status", true}, {"data", data}}.dump();
}

// Builds a successful reply with one row per title, so "Beta" gives "Beta Person" and "Beta Road".
// No titles gives status true with an empty list, which is a different case from a refusal.
std::string dealers(const std::vector<std::string>& titles) {
    // Started as an array because a default Json is null and would be sent as null when there are
    // no titles.
    Json data = Json::array();
    for (auto& t : titles)
        data.push_back({{"title", t}, {"cont_person", t + " Person"}, {"address", t + " Road"}});
    return Json{{"status", true}, {"data", data}}.dump();
}

class LocatorTest : public EnquiryTest {
protected:
    void SetUp() override {
        EnquiryTest::SetUp();
        peer.setReply(kTree, peer::Reply::json(tree()));
        // Dealers and offices answer with different titles, so the cards reveal which service
        // filled them.
        peer.setReply(kDealers, peer::Reply::json(dealers({"Alpha", "Beta"})));
        peer.setReply(kOffices, peer::Reply::json(dealers({"Head"})));
    }
    void openLocator(int type, const std::string& scene = "LocateUs") {
        // Set before the scene opens, since the scene takes its category from this static.
        Constant::Constants::location_type = type;
        open(scene);
        // Office mode sends nothing on opening, so waiting for a first request there would fail.
        if (type != PartnersShowroomScreen::kOfficeMode) {
            ASSERT_TRUE(waitForRequests(kDealers, 1));
            ASSERT_TRUE(waitForRequests(kTree, 1));
        }
        settle();
    }
    // Needs at least one recorded dealer query, because back() on an empty list is undefined.
    // openLocator has waited for one in every mode but the office one.
    peer::RecordedRequest lastDealerQuery() { return requestsTo(kDealers).back(); }
    // Picks an option and waits for the dealer query it sends.
    void pick(const std::string& dropdown, const std::string& option) {
        // Counted before choosing, so the wait is for a new query and is not met by an old one.
        // After opening the count is 1 and the wait is for 2.
        const auto before = requestsTo(kDealers).size();
        choose(dropdown, option);
        ASSERT_TRUE(waitForRequests(kDealers, before + 1));
        settle();
    }
    // Reads panels numbered from 0 and stops at the first number not found, so a gap in the
    // numbering would end the list early.
    std::vector<std::string> cards() {
        std::vector<std::string> out;
        for (int i = 0; world->find("dealorsPanel " + std::to_string(i)); ++i)
            out.push_back(text("dealorsPanel " + std::to_string(i) + "/DealorCompanyName"));
        return out;
    }
    // Checks the newest query, so call it after pick has seen that query arrive. An empty string
    // is expected for a level with no choice.
    void expectIds(const std::string& state, const std::string& city, const std::string& block) {
        auto q = lastDealerQuery();
        EXPECT_EQ(formValue(q, "state_id"), state);
        EXPECT_EQ(formValue(q, "city_id"), city);
        EXPECT_EQ(formValue(q, "block_id"), block);
    }
};

TEST_F(LocatorTest, StartsWithTheTreeAndTheWholeCategory) {
    openLocator(2);
    auto treeQuery = requestsTo(kTree).front();
    EXPECT_EQ(treeQuery.body, "");
    EXPECT_EQ(treeQuery.header("Authorization"), testing_support::dummyAuthorization);
    EXPECT_EQ(treeQuery.header("X-API-KEY"), testing_support::dummyCatalogueKey);
    auto q = lastDealerQuery();
    // Compares the whole body, which fixes the field order and requires ids without a choice to be
    // sent as empty values, not left out.
    EXPECT_EQ(q.body, "location_type=2&state_id=&city_id=&block_id=");
    EXPECT_EQ(q.header("X-API-KEY"), testing_support::dummyCatalogueKey);

    EXPECT_EQ(text("header"), "Partner's Showrooms");
    EXPECT_EQ(options("stateDropDown"),
              (std::vector<std::string>{"-Select State-", "Maharashtra", "Goa"}));
    EXPECT_EQ(options("cityDropDown"), std::vector<std::string>{"-Select City-"});
    EXPECT_EQ(options("localityDropdown"), std::vector<std::string>{"-Select Locality-"});
    EXPECT_EQ(cards(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(text("dealorsPanel 1/DealorName"), "Beta Person");
    EXPECT_EQ(text("dealorsPanel 1/DealorAddress"), "Beta Road");
    EXPECT_FALSE(shown("_loadingPanel"));
    EXPECT_FALSE(shown("_noDataFoundText"));
    EXPECT_TRUE(shown("itemPanel"));
    EXPECT_FALSE(shown("officesItemsPanel"));
}

TEST_F(LocatorTest, CascadeSendsTheIdsOfTheChosenNames) {
    openLocator(1);
    pick("stateDropDown", "Maharashtra");
    expectIds("1", "", "");
    EXPECT_EQ(options("cityDropDown"),
              (std::vector<std::string>{"-Select City-", "Pune", "Nashik"}));

    pick("cityDropDown", "Pune");
    expectIds("1", "11", "");
    EXPECT_EQ(options("localityDropdown"),
              (std::vector<std::string>{"-Select Locality-", "Baner", "Aundh"}));

    // Aundh is the second locality of Pune, so its id 112 shows that the name was looked up and
    // not just the first entry taken.
    pick("localityDropdown", "Aundh");
    expectIds("1", "11", "112");
    EXPECT_EQ(formValue(lastDealerQuery(), "location_type"), "1");

    // A city without localities leaves the earlier ones offered and sends no block.
    pick("cityDropDown", "Nashik");
    expectIds("1", "12", "");
    EXPECT_EQ(options("localityDropdown"),
              (std::vector<std::string>{"-Select Locality-", "Baner", "Aundh"}));

    // Returning to the placeholder counts as a choice: it sends a query with all three ids empty
    // and, unlike the change to Nashik, resets the locality list as well.
    pick("stateDropDown", "-Select State-");
    expectIds("", "", "");
    EXPECT_EQ(options("cityDropDown"), std::vector<std::string>{"-Select City-"});
    EXPECT_EQ(options("localityDropdown"), std::vector<std::string>{"-Select Locality-"});
    EXPECT_EQ(text("cityDropDown"), "-Select City-");
}

TEST_F(LocatorTest, StateWithoutCitiesOffersOnlyThePlaceholder) {
    openLocator(3);
    pick("stateDropDown", "Goa");
    expectIds("2", "", "");
    EXPECT_EQ(options("cityDropDown"), std::vector<std::string>{"-Select City-"});
    EXPECT_EQ(text("header"), "Orvalen Studios");
}

TEST_F(LocatorTest, EmptyReplyShowsTheEmptyLabel) {
    openLocator(2);
    // Replaced after opening, so Alpha and Beta are already on screen and must be cleared by the
    // empty reply.
    peer.setReply(kDealers, peer::Reply::json(dealers({})));
    pick("stateDropDown", "Goa");
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(shown("_noDataFoundText"));
}

// The parameter is the HTTP status to answer with, and 0 selects a refusal in the reply body
// instead.
class LocatorFailure : public LocatorTest, public ::testing::WithParamInterface<int> {};

TEST_P(LocatorFailure, KeepsTheCardsOfTheLastGoodReply) {
    openLocator(2);
    peer.setReply(kDealers, GetParam() ? peer::Reply::httpError(GetParam())
                                       : peer::Reply::refusal("no data"));
    pick("stateDropDown", "Maharashtra");
    EXPECT_EQ(cards(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_FALSE(shown("_loadingPanel"));
    EXPECT_FALSE(shown("_noDataFoundText"));
}

INSTANTIATE_TEST_SUITE_P(Replies, LocatorFailure, ::testing::Values(500, 0));

TEST_F(LocatorTest, ReplyToAnEarlierChoiceIsDropped) {
    openLocator(2);
    peer.setHandler([](const peer::RecordedRequest& r) -> std::optional<peer::Reply> {
        if (r.path.find("dealer_block") == std::string::npos)
            return std::nullopt;
        // Maharashtra's reply is held back and Goa's is not, so the replies arrive in the reverse
        // order of the choices.
        if (formValue(r, "state_id") == "1")
            return peer::Reply::json(dealers({"Old"})).after(700);
        return peer::Reply::json(dealers({"New"}));
    });
    // Uses choose and not pick, because pick would settle after the first choice and the two
    // queries would no longer overlap.
    choose("stateDropDown", "Maharashtra");
    choose("stateDropDown", "Goa");
    // One query from opening plus one for each of the two choices.
    ASSERT_TRUE(waitForRequests(kDealers, 3));
    // Both replies are in, the slow one last.
    world.runUntil([&] { return !world->outsideWorkPending(); }, 600);
    world.runFor(1.0);
    settle();
    EXPECT_EQ(cards(), std::vector<std::string>{"New"});
    EXPECT_FALSE(shown("_loadingPanel"));
}

TEST_F(LocatorTest, LoaderStaysWhileTheLatestQueryIsOut) {
    openLocator(2);
    peer.setReply(kDealers, peer::Reply::json(dealers({"Late"})).after(500));
    // The loader is checked straight after choose, while the reply is held back; pick would settle
    // first and find it gone.
    choose("stateDropDown", "Maharashtra");
    EXPECT_TRUE(shown("_loadingPanel"));
    EXPECT_FALSE(shown("_noDataFoundText"));
    settle();
    EXPECT_FALSE(shown("_loadingPanel"));
    EXPECT_EQ(cards(), std::vector<std::string>{"Late"});
}

TEST_F(LocatorTest, OfficeModeAsksOnlyWhenTheChoiceChanges) {
    openLocator(4);
    world.step(10);
    // Not even the place tree is fetched in office mode.
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_TRUE(shown("officesItemsPanel"));
    EXPECT_FALSE(shown("itemPanel"));
    EXPECT_EQ(text("header"), "Talvero Offices");

    choose("stateDropDownOfficeSelection", "Head Office"); // already shown
    // These frames give an unwanted request time to show up before its absence is checked.
    world.step(5);
    EXPECT_TRUE(requestsTo(kOffices).empty());

    choose("stateDropDownOfficeSelection", "Regional Offices");
    ASSERT_TRUE(waitForRequests(kOffices, 1));
    choose("stateDropDownOfficeSelection", "Head Office");
    ASSERT_TRUE(waitForRequests(kOffices, 2));
    settle();
    auto offices = requestsTo(kOffices);
    // Office queries use the same four fields as dealer queries. Regional Offices sends type 1 and
    // Head Office sends 0, with the ids left empty.
    EXPECT_EQ(offices[0].body, "location_type=1&state_id=&city_id=&block_id=");
    EXPECT_EQ(formValue(offices[1], "location_type"), "0");
    EXPECT_TRUE(requestsTo(kDealers).empty());
    EXPECT_EQ(cards(), std::vector<std::string>{"Head"});
}

TEST_F(LocatorTest, UnknownCategoryKeepsTheHeaderAndSendsItsNumber) {
    // Category 0 still goes through the dealer path, so openLocator waits for both queries as
    // usual.
    openLocator(0);
    EXPECT_EQ(text("header"), "Locate us");
    EXPECT_EQ(formValue(lastDealerQuery(), "location_type"), "0");
}

TEST_F(LocatorTest, OlderDealerNetworkSceneIsTheLocator) {
    openLocator(2, "DealerNetwork");
    EXPECT_EQ(cards(), (std::vector<std::string>{"Alpha", "Beta"}));
}

} // namespace
} // namespace talvero::test
