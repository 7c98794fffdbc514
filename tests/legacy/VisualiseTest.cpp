/*
 * Opens the Visualise scene, works its buttons and dropdowns by name, and checks what the
 * CustomiseWindow component then shows: canvases, handles, wood, glass and trims. Most tests call
 * openWindow() first, since the scene starts on the selection with the window hidden. They then
 * tap or choose, and read the component's own lists through panel() to see which objects are
 * active or which material they carry. The parameterised suites run one such flow over a table of
 * options.
 */
#include "legacy/CustomiseWindow.h"
#include "legacy/LegacyFixture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Dropdown.h"
#include "support/TableRows.h"

#include <fmt/format.h>

namespace talvero::test {
namespace {

using testing_support::PrintTo;

class VisualiseTest : public LegacyTest {
protected:
    void SetUp() override {
        LegacyTest::SetUp();
        open("Visualise");
    }
    // Looked up anew on each call, so no pointer is kept across taps and steps. The result is
    // dereferenced unchecked, so the scene must already hold the component.
    CustomiseWindow& panel() { return *component<CustomiseWindow>("CustomiseWindow"); }
    void openWindow() { tap("onCasementWindowClicked"); }
    // Indices of the handle objects in view.
    std::vector<int> shownHandles() {
        // The indices come out in ascending order, so a test can compare them with an exact list.
        // With no active handle the list is empty.
        std::vector<int> out;
        for (size_t i = 0; i < panel()._Handles.size(); ++i)
            if (panel()._Handles[i]->activeFlag())
                out.push_back(int(i));
        return out;
    }
    std::shared_ptr<platform::Material> materialOf(platform::SceneObject* o) {
        // Returns the shared pointer itself, so callers can compare identity: two parts have the
        // same material only when the pointers match. The object must carry a Renderer.
        return o->getComponent<platform::Renderer>()->material();
    }
};

TEST_F(VisualiseTest, StartsOnTheSelectionWithTheWindowHidden) {
    EXPECT_TRUE(canvasOn("_SelectionCanvas"));
    EXPECT_FALSE(canvasOn("_VisualisationCanvas"));
    EXPECT_FALSE(canvasOn("casementBgCanvas"));
    EXPECT_FALSE(active("CasementWindow"));
    EXPECT_FALSE(active("pivotbg"));
    EXPECT_FALSE(active("pivotbgscript"));
    EXPECT_FALSE(tappable("onBackFrom3DVizClicked"));
}

TEST_F(VisualiseTest, TheWindowOpensInItsViewAndGoesBackToTheSelection) {
    openWindow();
    EXPECT_FALSE(canvasOn("_SelectionCanvas"));
    EXPECT_TRUE(canvasOn("_VisualisationCanvas"));
    EXPECT_TRUE(active("CasementWindow"));
    EXPECT_FALSE(tappable("onCasementWindowClicked"));
    tap("onBackFrom3DVizClicked");
    EXPECT_TRUE(canvasOn("_SelectionCanvas"));
    EXPECT_FALSE(active("CasementWindow"));
    // This second back button belongs to the selection and leaves the scene. A step follows before
    // the scene name is read.
    tap("onBackFromSelectionClicked");
    world->step();
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(VisualiseTest, ThePanelStartsWithBothChoosersClosedAndTheFirstPairAndTrim) {
    openWindow();
    EXPECT_FALSE(active("handletyp"));
    EXPECT_FALSE(active("texturetyp"));
    EXPECT_TRUE(interactable("onHandlesClicked"));
    EXPECT_TRUE(interactable("onTexturesClicked"));
    // An ASSERT, since later checks depend on the count: 62 handles make 31 pairs, and option n
    // stands for handles 2n and 2n + 1.
    ASSERT_EQ(panel()._Handles.size(), 62u);
    EXPECT_EQ(shownHandles(), (std::vector<int>{0, 1}));
    EXPECT_EQ(panel().m_Dropdown->value(), 0);
    EXPECT_EQ(panel().m_GlassDropDown->value(), 0);
    // Stops the test here on another count, because the lines below index trims 0 to 4 directly.
    ASSERT_EQ(panel().trims.size(), 5u);
    EXPECT_TRUE(panel().trims[0]->activeFlag());
    for (size_t i = 1; i < 5; ++i)
        EXPECT_FALSE(panel().trims[i]->activeFlag());
}

TEST_F(VisualiseTest, TheTabsOpenOneChooserAtATime) {
    openWindow();
    tap("onHandlesClicked");
    EXPECT_TRUE(active("handletyp"));
    EXPECT_FALSE(active("texturetyp"));
    // The button of the open chooser is disabled while the other stays usable. The same holds for
    // the handle types: the first pair is showing, so its button is off and the DSC one is on.
    EXPECT_FALSE(interactable("onHandlesClicked"));
    EXPECT_TRUE(interactable("onTexturesClicked"));
    EXPECT_FALSE(interactable("onBiFoldClicked"));
    EXPECT_TRUE(interactable("onDSCClicked"));
    tap("onTexturesClicked");
    EXPECT_FALSE(active("handletyp"));
    EXPECT_TRUE(active("texturetyp"));
    EXPECT_TRUE(interactable("onHandlesClicked"));
    EXPECT_FALSE(interactable("onTexturesClicked"));
}

// One dropdown option and the handle indices it should leave active, in ascending order as
// shownHandles() gives them.
struct PairRow {
    const char* label;
    int option;
    std::vector<int> shown;
};

class HandleDropdown : public VisualiseTest, public ::testing::WithParamInterface<PairRow> {};

TEST_P(HandleDropdown, ShowsThePairOfTheOption) {
    openWindow();
    tap("onHandlesClicked");
    // Options above the list's end come only from a longer list.
    auto& d = *panel().m_Dropdown;
    // Rows within the current list use it unchanged. It is lengthened only for a row that could
    // not be chosen otherwise.
    if (GetParam().option >= int(d.options.size()))
        d.addOptions({"extra", "extra"});
    ASSERT_TRUE(testing_support::choose(*world, "m_Dropdown", GetParam().option));
    EXPECT_EQ(shownHandles(), GetParam().shown);
}

// Option 5 gives handles 10 and 11, and option 30 gives 60 and 61, the last two. Option 31 would
// need 62 and 63, which do not exist, so the starting pair 0 and 1 stays.
INSTANTIATE_TEST_SUITE_P(Pairs, HandleDropdown,
                         ::testing::Values(PairRow{"bifold", 0, {0, 1}}, PairRow{"dsc", 1, {2, 3}},
                                           PairRow{"fifth", 5, {10, 11}},
                                           PairRow{"last", 30, {60, 61}},
                                           PairRow{"past_the_end_changes_nothing", 31, {0, 1}}),
                         testing_support::byLabel);

TEST_F(VisualiseTest, TheHandleTypeButtonsOnlyTouchTheFirstTwoPairs) {
    openWindow();
    tap("onHandlesClicked");
    // Picks a pair outside the first two, to show that the type buttons leave it alone. DSC then
    // adds 2 and 3 beside 10 and 11, and BiFold swaps 2 and 3 for 0 and 1.
    ASSERT_TRUE(testing_support::choose(*world, "m_Dropdown", 5));
    tap("onDSCClicked");
    EXPECT_EQ(shownHandles(), (std::vector<int>{2, 3, 10, 11}));
    EXPECT_FALSE(interactable("onDSCClicked"));
    EXPECT_TRUE(interactable("onBiFoldClicked"));
    tap("onBiFoldClicked");
    EXPECT_EQ(shownHandles(), (std::vector<int>{0, 1, 10, 11}));
}

// The material field is an index into the panel's Textures. A tiled finish gets scale and offset
// 100, 100 on its copy; the others keep the values of the shared material.
struct FinishRow {
    const char* label;
    const char* button;
    int material;
    bool tiled;
};

class Finishes : public VisualiseTest, public ::testing::WithParamInterface<FinishRow> {};

TEST_P(Finishes, PutTheirOwnCopyOnTheWoodenParts) {
    openWindow();
    tap("onTexturesClicked");
    // Both are read before the tap. The scale is copied by value, so the last check can tell
    // whether the tap altered the shared material.
    const auto shared = panel().Textures[size_t(GetParam().material)];
    const auto sharedScale = shared->textureScale;
    tap(GetParam().button);
    // Without this an empty list would skip the loop and the test would pass with nothing checked.
    ASSERT_FALSE(panel().WoodObjects.empty());
    for (auto* wood : panel().WoodObjects) {
        auto m = materialOf(wood);
        // The material must be a different object, while the texture inside it is still the shared
        // one.
        EXPECT_NE(m, shared);
        EXPECT_EQ(m->mainTexture, shared->mainTexture);
        const platform::Vec2 expected = GetParam().tiled ? platform::Vec2{100, 100} : sharedScale;
        EXPECT_EQ(m->textureScale, expected);
        const platform::Vec2 offset =
            GetParam().tiled ? platform::Vec2{100, 100} : shared->textureOffset;
        EXPECT_EQ(m->textureOffset, offset);
    }
    EXPECT_EQ(shared->textureScale, sharedScale); // the shared finish never changes
}

INSTANTIATE_TEST_SUITE_P(Four, Finishes,
                         ::testing::Values(FinishRow{"light_oak", "onLightOakClicked", 0, true},
                                           FinishRow{"mahagony", "onMahagonyClicked", 1, false},
                                           FinishRow{"white_pristine", "onWhitePristineClicked", 2,
                                                     true},
                                           FinishRow{"walnut", "onWalnutClicked", 3, false}),
                         testing_support::byLabel);

TEST_F(VisualiseTest, AFinishAfterATiledOneBringsItsOwnScale) {
    openWindow();
    tap("onTexturesClicked");
    tap("onLightOakClicked");
    // Light oak has just set the scale to 100, 100. The second finish must start from its own
    // shared material, or that tiling would be left on the wood.
    tap("onMahagonyClicked");
    auto m = materialOf(panel().WoodObjects.front());
    EXPECT_EQ(m->mainTexture, panel().Textures[1]->mainTexture);
    EXPECT_EQ(m->textureScale, panel().Textures[1]->textureScale);
}

TEST_F(VisualiseTest, GlassOptionsPutTheirLookOnEveryPane) {
    openWindow();
    ASSERT_FALSE(panel().Glasses.empty());
    // Zero comes last because the dropdown starts there: after 3, 1 and 4 the return to the first
    // look is a real change.
    for (int v : {3, 1, 4, 0}) {
        ASSERT_TRUE(testing_support::choose(*world, "m_GlassDropDown", v));
        // Here each pane carries the very material from the list, unlike the wooden parts, which
        // get copies.
        for (auto* g : panel().Glasses)
            EXPECT_EQ(materialOf(g), panel()._materials[size_t(v)]) << v;
    }
}

struct TrimRow {
    const char* label;
    std::vector<int> choices; // in order; the last one is shown alone
};

class Trims : public VisualiseTest, public ::testing::WithParamInterface<TrimRow> {};

TEST_P(Trims, ShowOneTrimAtATime) {
    openWindow();
    for (int v : GetParam().choices)
        ASSERT_TRUE(testing_support::choose(*world, "m_TrimsDropdown", v));
    const int last = GetParam().choices.back();
    // Checks all five trims, so one left on from an earlier choice fails as well as a missing one.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel().trims[size_t(i)]->activeFlag(), i == last) << i;
}

// The first row goes through 3 because trim 0 is already showing at the start; choosing 0 alone
// would prove nothing.
INSTANTIATE_TEST_SUITE_P(Five, Trims,
                         ::testing::Values(TrimRow{"first_again", {3, 0}}, TrimRow{"second", {1}},
                                           TrimRow{"last", {2, 4}}),
                         testing_support::byLabel);

} // namespace
} // namespace talvero::test
