/*
 * Checks the product catalogue: panel heights as plain calculations, then the screen itself with
 * tabs, panels, product picture, failures and the way on to customising. The fixture creates the
 * Statics_NonDestructables object and resets the static values that decide which products are
 * listed. Helpers build the JSON reply from category entries, and a test sets it before opening
 * the screen. Choosing a tab rebuilds the panels from the list already received, while its picture
 * may be fetched and arrive later.
 */
#include "ContentWorld.h"

#include "content/WindowProductListing.h"
#include "content/common/InformationLayout.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "shell/Statics_NonDestructables.h"

namespace talvero::test {
namespace {

// Gives exactly n characters, line breaks included, spread over the given number of lines.
// chars(300, 2) starts with 299 letters, turns the second into a break and adds one b. n has to be
// greater than 2 * (lines - 1), or a break would fall outside the string.
std::string chars(int n, int lines = 1) {
    std::string s(size_t(n - (lines - 1)), 'a');
    for (int i = 1; i < lines; ++i)
        s[size_t(i)] = '\n';
    s.append(size_t(lines - 1), 'b');
    return s;
}

struct PanelCase {
    int charCount;
    int lines;
    float about;
    float other;
};

class PanelHeightTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelHeightTest, FollowsTheLengthAndLines) {
    const auto& c = GetParam();
    EXPECT_EQ(WindowProductListing::aboutPanelHeight(c.charCount, c.lines), c.about);
    EXPECT_EQ(WindowProductListing::panelHeight(c.charCount, c.lines), c.other);
}

// The extra height shrinks as the text grows, so a panel can get lower at an edge. On one line the
// about panel gets 200 + 140 = 340 but 201 + 50 = 251, and from 401 characters only 20 is added.
// Other panels add 145 at 200 characters, 105 at 201 and 45 at 400. A second line makes 300
// characters 300 + 130 = 430 there.
INSTANTIATE_TEST_SUITE_P(Edges, PanelHeightTest,
                         ::testing::Values(PanelCase{0, 1, 140, 145}, PanelCase{200, 1, 340, 345},
                                           PanelCase{201, 1, 251, 306}, PanelCase{300, 2, 370, 430},
                                           PanelCase{301, 2, 371, 371}, PanelCase{400, 1, 450, 445},
                                           PanelCase{401, 1, 421, 446}));

class CatalogueTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        world->createObject("Statics_NonDestructables").addComponent<Statics_NonDestructables>();
        // The step comes before inst is read, so that the new component has had a frame in which
        // to start.
        world.step();
        auto* s = Statics_NonDestructables::inst.get();
        s->_isWindowSelected = s->_isDoorSelected = false;
        // These are static and outlive a test, so a value set by an earlier test would otherwise
        // decide what this one asks for.
        Constant::Constants::prefs = "Menu";
        Constant::Constants::product_type = 1;
    }
    // JSON forbids a raw line break inside a string, so each becomes a backslash and an n. The
    // search moves on by 2 to pass the two characters just written.
    static std::string escaped(std::string s) {
        for (size_t i = 0; (i = s.find('\n', i)) != std::string::npos; i += 2)
            s.replace(i, 1, "\\n");
        return s;
    }
    // Only about and feature are escaped; name and picture have to be free of quotes and line
    // breaks. The empty recommended text still gets a panel on screen.
    static std::string category(const std::string& name, const std::string& picture,
                                const std::string& about = "About it",
                                const std::string& feature = "Feature") {
        return R"({"category_type_id":"1","category_type_name":")" + name +
               R"(","cat_image":"","file_path":")" + picture + R"(","about":")" + escaped(about) +
               R"(","feature":")" + escaped(feature) +
               R"(","recommended":"","available_in":"White","status":true})";
    }
    void listing(const std::string& categories, int delay = 0) {
        auto r = peer::Reply::json(R"({"status":true,"data":[)" + categories + "]}");
        reply("/services/product_type", delay ? std::move(r).after(delay) : r);
    }
    // A missing object or one without a button also gives false, so the tab's text is worth
    // checking as well.
    bool interactable(const std::string& path) {
        auto* o = object(path);
        auto* b = o ? o->getComponent<platform::Button>() : nullptr;
        return b && b->interactable();
    }
};

TEST_F(CatalogueTest, ShowsTabsAndTheFirstCategory) {
    // Has to be set before the screen opens, because it goes out as product_type_id in the
    // request.
    Constant::Constants::product_type = 2;
    listing(category("Casement", host + "/files/c.png", chars(201), chars(300, 2)) + "," +
            category("Sliding", host + "/files/s.png"));
    open("DoorListing");
    EXPECT_TRUE(shown("imageLoader"));
    settle();
    expectRequest("/services/product_type", {{"product_type_id", "2"}}, kCatalogueKey);
    EXPECT_EQ(text("Title"), "Door catalogue");
    EXPECT_EQ(text("gridLayout/tabTemplate 0"), "Casement");
    EXPECT_EQ(text("gridLayout/tabTemplate 1"), "Sliding");
    // The tab being shown cannot be tapped again, while the others can.
    EXPECT_FALSE(interactable("tabTemplate 0"));
    EXPECT_TRUE(interactable("tabTemplate 1"));
    EXPECT_EQ(text("dynamicViewPanel/windowsAboutPanel 0/DescriptionText"), chars(201));
    EXPECT_EQ(height("windowsAboutPanel 0"), 251);
    EXPECT_EQ(text("windowsPanel 1/HeaderText"), "Features");
    // The feature text has 300 characters on two lines, which gives 430. The empty text of the
    // next panel gives 145, the lowest height in the table above.
    EXPECT_EQ(height("windowsPanel 1"), 430);
    EXPECT_EQ(text("windowsPanel 2/HeaderText"), "Recommended");
    EXPECT_EQ(height("windowsPanel 2"), 145);
    EXPECT_EQ(text("windowsPanel 3/HeaderText"), "Available In");
    auto* screen = world->findComponent<WindowProductListing>();
    EXPECT_EQ(picture("windowsPanel 3/ContentImage"), screen->contentImages[3]);
    EXPECT_EQ(picture("windowsAboutPanel 0/ContentImage"), screen->contentImages[0]);
    ASSERT_TRUE(picture("ProductImage"));
    EXPECT_FALSE(shown("imageLoader"));

    tap("tabTemplate 1");
    settle();
    EXPECT_TRUE(interactable("tabTemplate 0"));
    EXPECT_FALSE(interactable("tabTemplate 1"));
    // Panel numbers run on across tabs: the first category used 0 to 3, so the second starts at 4.
    EXPECT_EQ(text("windowsAboutPanel 4/DescriptionText"), "About it");
    EXPECT_EQ(object("windowsAboutPanel 0"), nullptr);
    // The picture sits in the same container as the panels and has to survive when they are
    // cleared.
    EXPECT_NE(object("dynamicViewPanel/ProductImage"), nullptr);
    EXPECT_EQ(requests("/services/product_type"), 1u);
}

TEST_F(CatalogueTest, APictureForACategoryLeftBehindIsDropped) {
    listing(category("Slow", host + "/files/slow.png") + "," +
            category("Quick", host + "/files/q.png"));
    open("WindowListing");
    // Waits for the tabs only and not for the picture, so the switch happens while the slow one is
    // still on its way.
    world.runUntil([&] { return shown("tabTemplate 1"); });
    tap("tabTemplate 1");
    settle();
    // Leaves time for the slow picture to arrive after the quick one, which is when it could
    // wrongly replace it.
    world.runFor(0.6);
    settle();
    auto shownPicture = picture("ProductImage");
    ASSERT_TRUE(shownPicture);
    EXPECT_EQ(shownPicture->width(), 40); // the quick one, not the slow 30-wide one
    EXPECT_FALSE(shown("imageLoader"));
}

TEST_F(CatalogueTest, ACategoryWithoutAPictureShowsNoOtherCategorysPicture) {
    listing(category("First", host + "/files/f.png") + "," + category("Bare", "") + "," +
            category("Broken", host + "/files/missing.png"));
    open("WindowListing");
    settle();
    ASSERT_TRUE(picture("ProductImage"));
    tap("tabTemplate 1");
    settle();
    EXPECT_FALSE(picture("ProductImage"));
    EXPECT_FALSE(shown("imageLoader"));
    // Going back puts a picture on screen again, so the next check shows that the failed download
    // cleared it.
    tap("tabTemplate 0");
    settle();
    ASSERT_TRUE(picture("ProductImage"));
    tap("tabTemplate 2");
    settle();
    EXPECT_FALSE(picture("ProductImage"));
    EXPECT_FALSE(shown("imageLoader"));
}

// Categories are looked up by name, so the second Twin shows the text of the first. The tab states
// still follow the tab that was tapped.
TEST_F(CatalogueTest, SameNamedCategoriesBothShowTheFirst) {
    listing(category("Twin", "", "One") + "," + category("Twin", "", "Two"));
    open("WindowListing");
    settle();
    tap("tabTemplate 1");
    EXPECT_EQ(text("windowsAboutPanel 4/DescriptionText"), "One");
    EXPECT_FALSE(interactable("tabTemplate 1"));
    EXPECT_TRUE(interactable("tabTemplate 0"));
}

struct CatalogueFailure {
    const char* name;
    peer::Reply reply;
    const char* status;
};

class CatalogueFailureTest : public CatalogueTest,
                             public ::testing::WithParamInterface<CatalogueFailure> {};

TEST_P(CatalogueFailureTest, NoTabsNoLoaderAndAMessage) {
    reply("/services/product_type", GetParam().reply);
    open("WindowListing");
    settle();
    EXPECT_EQ(object("tabTemplate 0"), nullptr);
    EXPECT_FALSE(shown("imageLoader"));
    EXPECT_EQ(text("statusText"), GetParam().status);
    EXPECT_FALSE(world.log.contains(kCatalogueKey));
}

// A refusal and an empty list are told apart by status: false gives the load-failed text, while
// true with no entries gives the nothing-yet text.
INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogueFailureTest,
    ::testing::Values(CatalogueFailure{"HttpError", peer::Reply::httpError(500),
                                       content::kLoadFailedText},
                      CatalogueFailure{"Refused", peer::Reply::json(R"({"status":false})"),
                                       content::kLoadFailedText},
                      CatalogueFailure{"Garbage", peer::Reply::notJson(), content::kLoadFailedText},
                      CatalogueFailure{"Empty", peer::Reply::json(R"({"status":true,"data":[]})"),
                                       content::kNothingYetText}),
    [](const auto& info) { return std::string(info.param.name); });

struct CustomiseCase {
    int productType;
    bool signedIn;
    const char* prefs;
    const char* scene; // where the user ends up
    bool window, door; // flags set
};

class CustomiseTest : public CatalogueTest, public ::testing::WithParamInterface<CustomiseCase> {};

// The product type alone decides between window and door; the door rows open WindowListing too.
// Signed out, the choice is kept in Constants::prefs, but the login comes first and neither flag
// is set.
TEST_P(CustomiseTest, GoesThroughTheLoginWhenSignedOut) {
    const auto& c = GetParam();
    Constant::Constants::product_type = c.productType;
    if (c.signedIn)
        world.prefs->setString("user_data", R"({"status":true,"userdetail":{"user_id":"7"}})");
    listing(category("Casement", ""));
    open("WindowListing");
    settle();
    expectRequest("/services/product_type", {{"product_type_id", std::to_string(c.productType)}},
                  kCatalogueKey);
    tap("onEditButtonClicked");
    world.runFor(0.5);
    EXPECT_EQ(Constant::Constants::prefs, c.prefs);
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(Statics_NonDestructables::inst->_isWindowSelected, c.window);
    EXPECT_EQ(Statics_NonDestructables::inst->_isDoorSelected, c.door);
}

// Type 3 is neither window nor door, so the button changes nothing: prefs keeps the "Menu" from
// SetUp and the screen stays.
INSTANTIATE_TEST_SUITE_P(
    Products, CustomiseTest,
    ::testing::Values(CustomiseCase{1, true, "Window", "Live_MenuSel 1", true, false},
                      CustomiseCase{2, true, "Door", "Live_MenuSelDoor", false, true},
                      CustomiseCase{1, false, "Window", "Login-SignUp4", false, false},
                      CustomiseCase{2, false, "Door", "Login-SignUp4", false, false},
                      CustomiseCase{3, true, "Menu", "WindowListing", false, false}));

TEST_F(CatalogueTest, BackButtonAndBackKeyGoHome) {
    listing(category("Casement", ""));
    open("WindowListing");
    // Tapped straight after opening, without settle, so leaving has to work before the list is
    // shown.
    tap("onbackfromWindow");
    world.step();
    EXPECT_EQ(scene(), "Menu 1");
    open("DoorListing");
    pressBack();
    world.step(2);
    EXPECT_EQ(scene(), "Menu 1");
}

} // namespace
} // namespace talvero::test
