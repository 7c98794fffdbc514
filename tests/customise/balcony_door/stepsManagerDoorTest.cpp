/*
 * Drives the balcony door customiser through its step buttons and checks the ids, headers, texts,
 * flags and analytics events that follow. Each test builds its own BalconyDoorWorld, presses
 * handlers by name, then reads the manager through m() and the shared selection flags through
 * flags(). Presses have to come in step order, because a forward or back button is meant for the
 * step being shown. The ids do not rise with that order: glass is 6 and comes before trims, which
 * is 5, so a full walk runs 1, 2, 3, 4, 6, 5, 7, 8. Tables of rows cover the forward walk, the
 * default handles and the back buttons.
 */
#include "customise/balcony_door/BalconyDoorWorld.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using balcony_door_testing::BalconyDoorWorld;
using balcony_door_testing::S;
using platform::AnalyticsKind;
using Event = platform::RecordingAnalytics::Event;
using M = talvero::stepsManagerDoor;

// The event name is a fixed part, "Customized_Door_", followed by the room. Without the balcony
// flag only the fixed part remains, as the last test shows.
const std::string kName = "Customized_Door_Balcony";

// One forward press and what must follow it. The rows form a single walk through one world, so
// their order is part of the test and a row cannot be run alone.
struct ForwardRow {
    const char* forward;
    int idAfter;
    const char* headerAfter;
    // Key and value describe the step being left, not the one in headerAfter: the first row
    // already shows "Select Door" while its event reports WallColor, with an empty value because
    // no colour was picked.
    const char* key;
    const char* value;
};

void PrintTo(const ForwardRow& r, std::ostream* os) {
    *os << r.forward;
}

// With only Casement 2 chosen, every step fills its default.
const ForwardRow kForward[] = {
    {"_forwardFromColorPanel", 2, "Select Door", "WallColor", ""},
    {"_forwardFromWindowSelPanel", 3, "Select Texture", "DoorType", "Casement2"},
    {"_forwardFromTextureSelPanel", 4, "Select Handles", "TextureType", "WhitePristine"},
    {"_forwardFromHandlePanel", 6, "Select Glass", "HandleType", "Scroll"},
    {"_forwardFromGlassPanel", 5, "Select Trims", "GlassType", "Single"},
    {"_forwardFromTrimPanel", 7, "Select Mesh", "TrimsType", "None"},
    {"_forwardFromMeshPanel", 8, "Select Grills/Bars", "MeshType", "None"},
    {"_forwardFromBarPanel", 8, "Customization Successful", "GrillsType", "None"},
};

TEST(stepsManagerDoorSteps, ForwardThroughEveryStepWithItsIdHeaderEventAndDefault) {
    BalconyDoorWorld w;
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    EXPECT_EQ(w.header(), "Select Wall Color");
    // Entering the first step sends the LevelStart event by itself, before any button is pressed.
    ASSERT_EQ(w.events().size(), 1u);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, kName, {}}));
    for (const ForwardRow& r : kForward) {
        SCOPED_TRACE(r.forward);
        // The door is the one choice without a default, so it has to be made before the forward
        // press of step 2; the other steps are left untouched on purpose of the defaults.
        if (w.m().currentactivehierarchy == 2)
            w.pick("onCasementWindowClicked", "oncasement2Clicked");
        // The count before the press marks where its events begin, so the comparison sees just
        // what this press sent, in number and in order.
        const size_t before = w.events().size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        std::vector<Event> sent(w.events().begin() + long(before), w.events().end());
        std::vector<Event> expected{{AnalyticsKind::Custom, kName, {{r.key, r.value}}}};
        // The last press leaves the id at 8, so the header and not the id tells that the walk is
        // finished. LevelComplete must come after the GrillsType event.
        if (std::string(r.headerAfter) == "Customization Successful")
            expected.push_back({AnalyticsKind::LevelComplete, kName, {}});
        EXPECT_EQ(sent, expected);
    }
    // Defaults are on the door and in the texts.
    const M& m = w.m();
    EXPECT_EQ(w.text(m._SelectedTextureJourneyText), "WhitePristine");
    EXPECT_EQ(w.text(m._SelectedHandleJourneyText), "Scroll");
    EXPECT_EQ(w.text(m._DynamicHandleColorJourneyText), "GOLD");
    // The default type Scroll is more than a text: it also switches on the casement handles,
    // because the chosen door is a casement.
    for (auto* h : m.casementDoorHandle)
        EXPECT_TRUE(h->activeFlag());
    EXPECT_TRUE(m.glass[0]->activeFlag());
    EXPECT_EQ(w.text(m._SelectedTrimJourneyText), "None");
    EXPECT_EQ(w.text(m._SelectedMeshJourneyText), "None");
    EXPECT_EQ(w.text(m._SelectedBarJourneyText), "None");
    // The final screen plays the door animation and shows share and home.
    EXPECT_TRUE(w.shown(m.Share));
    EXPECT_TRUE(w.shown(m._FinalToMenu));
    EXPECT_FALSE(w.shown(m.Visualise));
    EXPECT_FALSE(m.interactive[10]->interactable());
    ASSERT_NE(m._HouseAnim, nullptr);
    EXPECT_TRUE(m._HouseAnim->enabled());
    EXPECT_EQ(m._HouseAnim->currentState(), "DoorAnimate");
    EXPECT_EQ(w.m().record().environment, "BALCONY");
}

TEST(stepsManagerDoorSteps, TheDoorStepRefusesWithoutADoorUntilOneIsPicked) {
    BalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    // Taken after the wall step has sent its own event, so an equal count later proves that the
    // refused press sent nothing.
    const size_t events = w.events().size();
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 2);
    EXPECT_TRUE(w.shown(w.m()._WarningPanel));
    EXPECT_EQ(w.events().size(), events);
    w.press("onOkayFromWrongSelClicked");
    EXPECT_FALSE(w.shown(w.m()._WarningPanel));
    // A family alone is no door.
    w.press("onVillaClicked");
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 2);
    // The second refusal opens the warning again, so it is closed before a model is picked. The
    // family chosen above is still open, which is why the model button alone is enough.
    w.press("onOkayFromWrongSelClicked");
    w.press("onVilla3Clicked");
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 3);
}

// Each family's default handle when no colour was picked.
struct HandleDefault {
    const char* family;
    const char* model;
    const char* type;
    const char* colour;
    // Names the handle list that must be on, as a pointer to a member. The row can thus be written
    // without a world, and the test can compare the pointers to tell the expected list from the
    // others.
    std::vector<platform::SceneObject*> M::*shown;
};

class DoorDefaultHandles : public ::testing::TestWithParam<HandleDefault> {};

// Goes forward from the handle step without touching it, so type, colour and visible handles all
// come from the default of the door's family.
TEST_P(DoorDefaultHandles, FollowTheFamilyOfTheDoor) {
    const HandleDefault& d = GetParam();
    BalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    w.pick(d.family, d.model);
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    w.press("_forwardFromHandlePanel");
    const M& m = w.m();
    EXPECT_EQ(w.text(m._DynamicHandleJourneyText), d.type);
    EXPECT_EQ(w.text(m._SelectedHandleJourneyText), d.type);
    EXPECT_EQ(w.text(m._DynamicHandleColorJourneyText), d.colour);
    // Filling in a default does not count as a choice: the texts are set but this flag stays
    // false.
    EXPECT_FALSE(m._isHandleSelected);
    // Exactly one of the five lists may be active. The flush handles are no family's default, so
    // they have to stay off in every row.
    for (auto list :
         {&M::casementDoorHandle, &M::liftAndSlideDoorHandle, &M::slideAndFoldDoorHandle,
          &M::slidingDoorInlineHandles, &M::slidingDoorFlushHandles})
        for (auto* h : m.*list)
            EXPECT_EQ(h->activeFlag(), list == d.shown) << h->name();
}

// The button names do not follow the list names: onSlidingWindowClicked leads to the
// lift-and-slide handles, while the villa button leads to the inline handles of the sliding doors.
// The model name serves as test name because it has only letters and digits, which googletest
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Families, DoorDefaultHandles,
    ::testing::Values(HandleDefault{"onCasementWindowClicked", "oncasement1Clicked", "Scroll",
                                    "GOLD", &M::casementDoorHandle},
                      HandleDefault{"onSlidingWindowClicked", "onsliding2Clicked", "DSC", "GOLD",
                                    &M::liftAndSlideDoorHandle},
                      HandleDefault{"onCombinationClicked", "oncomb3Clicked", "BiFold", "WHITE",
                                    &M::slideAndFoldDoorHandle},
                      HandleDefault{"onVillaClicked", "onVilla1Clicked", "InLine", "WHITE",
                                    &M::slidingDoorInlineHandles}),
    [](const auto& info) { return std::string(info.param.model); });

struct BackRow {
    const char* back;
    int idAfter;
    // The labels this back press must empty, as pointers to members that each test applies to its
    // own manager.
    std::vector<platform::TextLabel * M::*> emptied;
};

// googletest finds this function through the type of its argument and prints the handler's name
// for a failing row instead of the bytes of the struct.
void PrintTo(const BackRow& r, std::ostream* os) {
    *os << r.back;
}

class DoorBackHandlers : public ::testing::TestWithParam<BackRow> {};

// From each step back: the step before, with the texts its reset empties.
TEST_P(DoorBackHandlers, RunTheResetAndEnterTheStepBefore) {
    const BackRow& r = GetParam();
    BalconyDoorWorld w;
    // The place of the handler in the list gives the number of forwards needed to reach its step.
    // "_backFromHandlePanel" has index 2, so row is 3, and three forwards end on the handle step,
    // id 4.
    const int row = [&] {
        static const char* const backs[] = {"_backFromWindowSelPanel", "_backFromTextureSelPanel",
                                            "_backFromHandlePanel",    "_backFromGlassPanel",
                                            "_backFromTrimPanel",      "_backFromMeshPanel",
                                            "_backFromBarPanel"};
        for (int i = 0; i < 7; ++i)
            if (std::string(backs[i]) == r.back)
                return i + 1;
        return 0;
    }();
    w.forwardTo(row);
    w.flags()._WalnutSelected = true;
    // The labels get a text first, so finding them empty afterwards proves that the back press
    // cleared them and not that they were never filled.
    for (auto t : r.emptied)
        (w.m().*t)->text = "chosen";
    w.press(r.back);
    EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
    for (auto t : r.emptied)
        EXPECT_EQ(w.text(w.m().*t), "");
    // Only the finish back clears the finish flags; the room flag stays on every back.
    EXPECT_EQ(w.flags()._WalnutSelected, row != 2);
    EXPECT_TRUE(w.flags()._BalconySelected);
}

// From the handle step on, a back press empties two texts: that of the step being left and that of
// the step entered again. The ids follow the walk and not the numbers, so back from trims gives 6
// and back from mesh gives 5. The test name skips the leading underscore.
INSTANTIATE_TEST_SUITE_P(
    Steps, DoorBackHandlers,
    ::testing::Values(
        BackRow{"_backFromWindowSelPanel", 1, {}},
        BackRow{"_backFromTextureSelPanel", 2, {&M::_SelectedWindowJourneyText}},
        BackRow{"_backFromHandlePanel",
                3,
                {&M::_SelectedTextureJourneyText, &M::_SelectedHandleJourneyText}},
        BackRow{"_backFromGlassPanel",
                4,
                {&M::_SelectedGlassJourneyText, &M::_SelectedHandleJourneyText}},
        BackRow{
            "_backFromTrimPanel", 6, {&M::_SelectedTrimJourneyText, &M::_SelectedGlassJourneyText}},
        BackRow{
            "_backFromMeshPanel", 5, {&M::_SelectedTrimJourneyText, &M::_SelectedMeshJourneyText}},
        BackRow{
            "_backFromBarPanel", 7, {&M::_SelectedMeshJourneyText, &M::_SelectedBarJourneyText}}),
    [](const auto& info) { return std::string(info.param.back + 1); });

// Back from step 1 has no earlier step to enter, so it loads another scene. It drops the room but
// keeps the finish flags, unlike a Yes on the exit warning.
TEST(stepsManagerDoorSteps, BackFromTheFirstStepClearsTheBalconyAndLeavesForTheDoorMenu) {
    BalconyDoorWorld w;
    w.flags()._DarkOakSelected = true;
    w.press("_backFromColorPanel");
    EXPECT_EQ(w.world->sceneName(), "Live_MenuSelDoor");
    EXPECT_FALSE(w.flags()._BalconySelected);
    EXPECT_TRUE(w.flags()._DarkOakSelected);
}

TEST(stepsManagerDoorSteps, ExitWarningYesClearsTheBalconyAndFinishesAndLeavesForTheDoorMenu) {
    BalconyDoorWorld w;
    w.forwardTo(3);
    w.flags()._WalnutSelected = true;
    w.press("homeBtn");
    EXPECT_TRUE(w.shown(w.m()._ExitWarning));
    // No only closes the warning; the step reached by three forwards, id 4, stays as it was. The
    // home button must then be pressed again to bring the warning back before Yes.
    w.press("onNoFromWarningPanelClicked");
    EXPECT_FALSE(w.shown(w.m()._ExitWarning));
    EXPECT_EQ(w.m().currentactivehierarchy, 4);
    w.press("homeBtn");
    w.press("onYesFromWarningPanelClicked");
    EXPECT_EQ(w.world->sceneName(), "Live_MenuSelDoor");
    EXPECT_FALSE(w.flags()._BalconySelected);
    EXPECT_FALSE(w.flags()._WalnutSelected);
    EXPECT_TRUE(w.flags()._Casement2Sel); // model flags are never cleared
}

TEST(stepsManagerDoorSteps, HomeFromTheFinalScreenKeepsEveryFlag) {
    BalconyDoorWorld w;
    w.forwardTo(8);
    w.flags()._WalnutSelected = true;
    // This button leads to "Menu 1" and not to the door menu, and it resets nothing on the way, so
    // the next scene still finds room, finish and door in the shared flags.
    w.press("_FinalToMenu");
    EXPECT_EQ(w.world->sceneName(), "Menu 1");
    EXPECT_TRUE(w.flags()._BalconySelected);
    EXPECT_TRUE(w.flags()._WalnutSelected);
    EXPECT_TRUE(w.flags()._Casement2Sel);
    EXPECT_FALSE(w.flags()._noWindowSelected);
}

TEST(stepsManagerDoorSteps, TheStoragePermissionIsAskedOnlyWhenNotGrantedAndNotWaitedFor) {
    const std::string storage = "android.permission.WRITE_EXTERNAL_STORAGE";
    BalconyDoorWorld granted;
    EXPECT_EQ(granted.permissions->queries, std::vector<std::string>{storage});
    EXPECT_TRUE(granted.permissions->requests.empty());
    // The second argument makes the permission start as not granted, so the query is followed by
    // one request. The first argument keeps the balcony flag set, as by default.
    BalconyDoorWorld refused(true, true);
    EXPECT_EQ(refused.permissions->requests, std::vector<std::string>{storage});
    // The first step is already shown although nobody has answered the request.
    EXPECT_EQ(refused.header(), "Select Wall Color");
    EXPECT_EQ(refused.m().currentactivehierarchy, 1);
}

TEST(stepsManagerDoorSteps, BackToTheWallStepKeepsTheFamilyShownAndOneView) {
    BalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    w.pick("onCombinationClicked", "oncomb2Clicked");
    w.press("extButton");
    w.press("_backFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    // Entering the wall step again sends LevelStart again, so one visit to the scene can send that
    // event more than once.
    EXPECT_EQ(w.events().back(), (Event{AnalyticsKind::LevelStart, kName, {}}));
    EXPECT_TRUE(w.m().isCombWindowSelected);
    EXPECT_EQ(w.m().doorOnShow(), M::slideFold2);
    // The exterior view stays the only one.
    EXPECT_TRUE(w.shown(w.m().exteriorDrawing));
    EXPECT_FALSE(w.shown(w.m().interiorDrawing));
}

TEST(stepsManagerDoorSteps, WithoutTheBalconyFlagEventsHaveNoCategoryAndViewsStay) {
    BalconyDoorWorld w(false);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, "Customized_Door_", {}}));
    // The visibility is read before the press and compared afterwards, so the test does not depend
    // on which view the scene starts with. Without a room the exterior button changes neither the
    // view nor its flag.
    const bool interior = w.shown(w.m().interiorDrawing);
    w.press("extButton");
    EXPECT_EQ(w.shown(w.m().interiorDrawing), interior);
    EXPECT_FALSE(w.m().isInteriorClicked);
}

} // namespace
