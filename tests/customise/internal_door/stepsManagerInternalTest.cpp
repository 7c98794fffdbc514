// The step table of both door customisers of the house's rooms, one body for each product line:
// ids, headers and events forward and back, the internal door's shortcut, the defaults, and
// what each way out clears and where it goes.
#include "customise/internal_door/InternalDoorWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using internal_door_testing::InternalDoorWorld;
using internal_door_testing::Line;
using internal_door_testing::S;
using platform::AnalyticsKind;
using Event = platform::RecordingAnalytics::Event;

// The parameter carries only the product line. Each test opens its own InternalDoorWorld from it,
// so a test starts at the first step of a freshly opened scene and must walk to the step it wants
// to check.
class DoorSteps : public ::testing::TestWithParam<Line> {};

// Each TEST_P body below runs twice, once for each product line, so an expectation written as a
// plain literal has to hold for both.
INSTANTIATE_TEST_SUITE_P(BothLines, DoorSteps, ::testing::Values(Line::Upvc, Line::Aluminium));

// One forward press and the state expected right after it. The id is a label for the step and not
// its place in the walk: the casement path runs 1, 2, 3, 4, 6, 5, 7, 8, because glass is 6 and
// trims is 5.
struct ForwardRow {
    const char* forward;
    int idAfter;
    // The last two rows both end on id 8, so only the header tells the grills step from the final
    // screen.
    const char* headerAfter;
    std::vector<Event> sent; // in order, named Customized_Door_Kitchen
};

// Builds a custom event with exactly one parameter. Whole events are compared, so an extra
// parameter or another event kind makes the comparison fail.
Event custom(const std::string& name, const char* key, const char* value) {
    return {AnalyticsKind::Custom, name, {{key, value}}};
}

// Apart from the door itself nothing is chosen on the way, so the values in the events, such as
// WhitePristine, Offset and Single, are the defaults that each step supplies when it is left.
TEST_P(DoorSteps, CasementDoorPassesEveryStepWithItsIdHeaderDefaultAndEvent) {
    InternalDoorWorld w(GetParam());
    const std::string k = "Customized_Door_Kitchen";
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    EXPECT_EQ(w.header(), "Select Wall Color");
    // Opening the scene must have sent exactly one event, the level start. The check is fatal
    // because a wrong start would make the later event slices hard to read.
    ASSERT_EQ(w.events(), (std::vector<Event>{{AnalyticsKind::LevelStart, k, {}}}));
    const std::vector<ForwardRow> rows{
        {"_forwardFromColorPanel", 2, "Select Door", {custom(k, "WallColor", "White")}},
        {"_forwardFromWindowSelPanel", 3, "Select Texture", {custom(k, "DoorType", "Casement2")}},
        {"_forwardFromTextureSelPanel",
         4,
         "Select Handles",
         {custom(k, "TextureType", "WhitePristine")}},
        {"_forwardFromHandlePanel", 6, "Select Glass", {custom(k, "HandleType", "Offset")}},
        {"_forwardFromGlassPanel", 5, "Select Trims", {custom(k, "GlassType", "Single")}},
        {"_forwardFromTrimPanel", 7, "Select Mesh", {custom(k, "TrimsType", "None")}},
        {"_forwardFromMeshPanel", 8, "Select Grills/Bars", {custom(k, "MeshType", "None")}},
        {"_forwardFromBarPanel",
         8,
         "Customization Successful",
         {custom(k, "GrillType", "None"), {AnalyticsKind::LevelComplete, k, {}}}},
    };
    // The rows form one continuous walk through a single world. Each press starts from the step
    // the previous row reached, so rows cannot be reordered or left out.
    for (const ForwardRow& r : rows) {
        SCOPED_TRACE(r.forward);
        // The door step has no default. Without a pick here the press would raise the selection
        // warning and the id would stay at 2.
        if (w.m().currentactivehierarchy == 2)
            w.pickCasement2();
        // Counted after the pick, so whatever the pick itself sends stays out of the slice
        // compared with r.sent.
        const size_t before = w.events().size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        EXPECT_EQ(std::vector<Event>(w.events().begin() + long(before), w.events().end()), r.sent);
    }
    // The defaults are in the record and the handles they name are on the door.
    const auto rec = w.m().record();
    EXPECT_EQ(rec.environment, "KITCHEN");
    EXPECT_EQ(rec.window, "Casement2");
    EXPECT_EQ(rec.handle, "Offset");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "GOLD");
    // The handles are matched by parent, so only those attached to the chosen door have to be
    // shown and the others in the list are not judged.
    for (auto* h : w.m().casementDoorHandle)
        if (h->parent() == w.m()._CasementDoor2)
            EXPECT_TRUE(w.shown(h));
    EXPECT_TRUE(w.shown(w.m().Share));
    EXPECT_TRUE(w.shown(w.m()._FinalToMenu));
    EXPECT_FALSE(w.shown(w.m().barPanel));
    EXPECT_FALSE(w.shown(w.m()._backFromBarPanel));
    EXPECT_FALSE(w.m().interactive[10]->interactable());
}

// The internal path has only the door and finish steps after the wall colour. Handles, glass,
// trims, mesh and grills are passed over on the way to the final screen.
TEST_P(DoorSteps, InternalDoorTakesTheShortcutFromItsFinishToTheFinalScreen) {
    InternalDoorWorld w(GetParam(), &S::_BedroomSelectedDoor);
    w.press("_forwardFromColorPanel");
    // The bedroom offers internal doors only.
    EXPECT_FALSE(w.shown(w.m().windowSelections[0]));
    EXPECT_TRUE(w.shown(w.m().windowSelections[1]));
    w.pickInternal1();
    // The category is written without a space and becomes the end of the event name,
    // Customized_Door_Internal1. The DoorType value and the record use "Internal 1" with a space.
    EXPECT_EQ(w.m()._customisedWindowCategory, "Internal1");
    // Taken before the door step is left, so the slice spans both forward presses and the finish
    // tap. It therefore fixes the order across them: LevelComplete comes ahead of TextureType.
    const size_t before = w.events().size();
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 3);
    EXPECT_TRUE(w.shown(w.m().internaldoortexturePanel));
    EXPECT_FALSE(w.shown(w.m().texturePanel));
    EXPECT_TRUE(w.shown(w.m()._forwardFromInternalTextureSelPanel));
    w.press("onTeakClicked");
    w.press("_forwardFromInternalTextureSelPanel");
    EXPECT_EQ(w.header(), "Customization Successful");
    // The final screen keeps the id of the finish step, so code that reads the id alone cannot
    // tell the two apart on this path.
    EXPECT_EQ(w.m().currentactivehierarchy, 3);
    EXPECT_FALSE(w.shown(w.m().internaldoortexturePanel));
    const std::string n = "Customized_Door_Internal1";
    EXPECT_EQ(std::vector<Event>(w.events().begin() + long(before), w.events().end()),
              (std::vector<Event>{custom(n, "DoorType", "Internal 1"),
                                  {AnalyticsKind::LevelComplete, n, {}},
                                  custom(n, "TextureType", "Teak")}));
    const auto rec = w.m().record();
    EXPECT_EQ(rec.environment, "BEDROOM");
    EXPECT_EQ(rec.window, "Internal 1");
    EXPECT_EQ(rec.texture, "Teak");
    // The handle step was never passed, so no default handle reaches the record. The casement walk
    // ends with "Offset" here.
    EXPECT_EQ(rec.handle, "");
}

TEST_P(DoorSteps, TheDoorTypeIsSentBeforeTheSelectionWarning) {
    InternalDoorWorld w(GetParam());
    w.press("_forwardFromColorPanel");
    const size_t before = w.events().size();
    // No door has been picked, so the DoorType event goes out with an empty value although the
    // press is refused and the id stays at 2.
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 2);
    EXPECT_TRUE(w.shown(w.m()._wrongSelection));
    EXPECT_EQ(std::vector<Event>(w.events().begin() + long(before), w.events().end()),
              (std::vector<Event>{custom("Customized_Door_Kitchen", "DoorType", "")}));
    w.press("onOkayFromWrongSelClicked");
    EXPECT_FALSE(w.shown(w.m()._WarningPanel));
}

// Back from each step of the casement path, and from the internal door's finish.
struct BackRow {
    const char* back;
    int idAfter;
    const char* headerAfter;
};

// The casement rows are listed from the last step to the first, since each back press starts where
// the one before it ended. The ids go 8, 7, 5, 6, 4, 3, 2, the forward order reversed.
TEST_P(DoorSteps, BackReturnsToTheStepBeforeAndRunsItsReset) {
    const std::vector<std::pair<const char*, BackRow>> casement{
        {"_forwardFromBarPanel", {"_backFromBarPanel", 7, "Select Mesh"}},
        {"_forwardFromMeshPanel", {"_backFromMeshPanel", 5, "Select Trims"}},
        {"_forwardFromTrimPanel", {"_backFromTrimPanel", 6, "Select Glass"}},
        {"_forwardFromGlassPanel", {"_backFromGlassPanel", 4, "Select Handles"}},
        {"_forwardFromHandlePanel", {"_backFromHandlePanel", 3, "Select Texture"}},
        {"_forwardFromTextureSelPanel", {"_backFromTextureSelPanel", 2, "Select Door"}},
    };
    InternalDoorWorld w(GetParam());
    w.press("_forwardFromColorPanel");
    w.pickCasement2();
    w.press("_forwardFromWindowSelPanel");
    // A finish is chosen so that the back press from the finish step has a flag to clear;
    // otherwise the later check on _WalnutSelected would hold without any reset.
    w.press("onWalnutClicked");
    for (const char* f :
         {"_forwardFromTextureSelPanel", "_forwardFromHandlePanel", "_forwardFromGlassPanel",
          "_forwardFromTrimPanel", "_forwardFromMeshPanel"})
        w.press(f);
    // The five presses take the id from 3 through 4, 6, 5 and 7 to 8. The walk stops at the grills
    // step, before the final screen, and the back presses only make sense from there.
    ASSERT_EQ(w.m().currentactivehierarchy, 8);
    for (const auto& [label, r] : casement) {
        SCOPED_TRACE(r.back);
        w.press(r.back);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
    }
    // Back from the finish cleared the finish flags; back from the door keeps the room.
    EXPECT_FALSE(w.flags()._WalnutSelected);
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "");
    // This press leaves the door step, so the door's flag goes while the room's flag stays.
    w.press("_backFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    EXPECT_FALSE(w.flags()._caseDoor2Sel);
    EXPECT_TRUE(w.flags()._KitchenSelectedDoor);
    EXPECT_TRUE(w.m().isCasementDoorSelected); // the door still on show keeps its family

    // The internal finish has its own back button and its own flags, so it gets a second world
    // opened in another room.
    InternalDoorWorld inner(GetParam(), &S::_DrawingRoomSelectedDoor);
    inner.press("_forwardFromColorPanel");
    inner.pickInternal1();
    inner.press("_forwardFromWindowSelPanel");
    inner.press("onWalnutDoorClicked");
    // Confirms that the tap set the flag, so that finding it false after the back press proves a
    // reset.
    ASSERT_TRUE(inner.flags()._WalnutIntSelected);
    inner.press("_backFromInternalTextureSelPanel");
    EXPECT_EQ(inner.m().currentactivehierarchy, 2);
    EXPECT_EQ(inner.header(), "Select Door");
    EXPECT_FALSE(inner.flags()._WalnutIntSelected);
    EXPECT_EQ(inner.m()._progressStep1->fillAmount(), 0.3f);
}

// Each way out: the flags it clears, the flags it leaves and the scene it loads.
struct WayOutRow {
    const char* name;
    std::vector<const char*> taps;
    bool menuOfTheLine; // else "Menu 1"
    bool clearsChoices; // model and finish flags too, not only the rooms
};

// The first back button drops the room flags only, while the exit warning drops the door and
// finish flags as well.
TEST_P(DoorSteps, EachWayOutClearsItsFlagsAndLoadsItsScene) {
    const std::vector<WayOutRow> rows{
        {"first back", {"_backFromColorPanel"}, true, false},
        {"exit warning", {"homeBtn", "onYesFromWarningPanelClicked"}, true, true},
    };
    for (const WayOutRow& r : rows) {
        SCOPED_TRACE(r.name);
        InternalDoorWorld w(GetParam());
        // These flags are set by hand on top of the kitchen the scene was opened with. The balcony
        // flag shows that room flags are cleared even for a room that is not the one open.
        w.flags()._caseDoor3Sel = true;
        w.flags()._TeakSelected = true;
        w.flags()._BalconySelectedDoor = true;
        for (const char* t : r.taps)
            w.press(t);
        w.world.step(2);
        EXPECT_EQ(w.world->sceneName(), internal_door_testing::menuOf(GetParam()));
        EXPECT_FALSE(w.flags()._KitchenSelectedDoor);
        EXPECT_FALSE(w.flags()._BalconySelectedDoor);
        // With clearsChoices false the flag must still be true, so the row checks that choices
        // survive as well as that they go.
        EXPECT_EQ(w.flags()._caseDoor3Sel, !r.clearsChoices);
        EXPECT_EQ(w.flags()._TeakSelected, !r.clearsChoices);
    }
    // Home from the final screen of an internal door.
    InternalDoorWorld w(GetParam(), &S::_BathroomSelectedDoor);
    w.press("_forwardFromColorPanel");
    w.pickInternal1();
    w.press("_forwardFromWindowSelPanel");
    w.press("onNaturalOakClicked");
    w.press("_forwardFromInternalTextureSelPanel");
    w.press("_FinalToMenu");
    w.world.step(2);
    // Leaving from the final screen loads "Menu 1" for both lines, whereas the exits in the loop
    // load the menu that menuOf gives for the line.
    EXPECT_EQ(w.world->sceneName(), "Menu 1");
    EXPECT_FALSE(w.flags()._BathroomSelectedDoor);
    EXPECT_FALSE(w.flags()._internalKitchen1);
    EXPECT_FALSE(w.flags()._NaturalOakSelected);
}

TEST_P(DoorSteps, JourneyPanelMovesAsideForAnInternalDoorAndBackForACasementDoor) {
    InternalDoorWorld w(GetParam());
    // Reads the position afresh on each call, so the same lambda serves before and after the
    // second pick.
    auto x = [&] {
        return w.m()._JourneyPanel->getComponent<platform::RectArea>()->anchoredPosition.x;
    };
    w.press("_forwardFromColorPanel");
    w.pickInternal1();
    w.world.step();
    EXPECT_EQ(x(), 312);
    EXPECT_FALSE(w.shown(w.m()._InternalJourneyPanel));
    w.pickCasement2();
    w.world.step();
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(w.shown(w.m()._InternalJourneyPanel));
    // The internal pick named the category; the casement door does not give the room back.
    EXPECT_EQ(w.m()._customisedWindowCategory, "Internal1");
    EXPECT_TRUE(w.flags()._caseDoor2Sel);
    EXPECT_FALSE(w.flags()._internalKitchen1);
    EXPECT_TRUE(w.shown(w.m()._CasementDoor2));
    EXPECT_FALSE(w.shown(w.m()._InternalKitchenDoor1));
}

TEST_P(DoorSteps, ADoorEditOverTheInternalFinishReturnsToIt) {
    InternalDoorWorld w(GetParam());
    w.press("_forwardFromColorPanel");
    w.pickInternal1();
    w.press("_forwardFromWindowSelPanel");
    // The edit is called on the manager directly while the finish step is open. It swaps the
    // finish panel for the door panel and changes the header with it.
    w.m().onUpdatewindowname();
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    EXPECT_FALSE(w.shown(w.m().internaldoortexturePanel));
    EXPECT_EQ(w.header(), "Select Door");
    // Cancelling has to bring back the internal finish panel and not the casement one, although
    // both go under the header "Select Texture".
    w.m().cancelwindowchange();
    EXPECT_TRUE(w.shown(w.m().internaldoortexturePanel));
    EXPECT_FALSE(w.shown(w.m().texturePanel));
    EXPECT_EQ(w.header(), "Select Texture");
    // A finish edit on its own step only shows its bar.
    w.m().onUpdateTextureChange();
    EXPECT_TRUE(w.shown(w.m().bottomChange[1]));
    EXPECT_FALSE(w.shown(w.m().texturePanel));
}

} // namespace
