/*
 * Checks which control a press reaches when several lie on top of each other, and how the UI
 * reports what is under a point. The table test builds the same two overlapping buttons each time,
 * lets the case change the scene, runs a frame and presses the middle of the screen. Either button
 * adds its name to one string, so the result shows who was clicked. The tests after the table ask
 * the UI directly, without a click: whether a point lies on a control, and what keeps a tap from
 * working.
 */
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include "platform/ui/Builder.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// Two buttons at the same place: "back" built first, "front" over it. Each case changes the
// scene and says which button a press in the middle reaches.
struct HitCase {
    const char* label;
    // Runs after both buttons are built and before the frame that precedes the press, so it may
    // move, hide or add objects by name.
    std::function<void(Engine&)> change;
    const char* expected; // "back", "front" or "" for none
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

// The names are appended rather than assigned, so a press that reached both buttons would show as
// both names and fail.
TEST_P(HitTest, PressGoesToTopMostVisibleInteractableControl) {
    TestWorld world(540, 960);
    std::string clicked;
    SceneObject& canvas = ui::canvas(*world);
    SceneObject& backHolder = ui::area(canvas, "backHolder");
    ui::button(
        backHolder, "back", [&] { clicked += "back"; }, ui::Place::centre(400, 200));
    SceneObject& frontHolder = ui::area(canvas, "frontHolder");
    ui::button(
        frontHolder, "front", [&] { clicked += "front"; }, ui::Place::centre(400, 200));
    GetParam().change(*world);
    world.step();

    // The centre of the 540 by 960 screen, where both buttons are centred. Press and release are
    // at the same point, so drag plays no part.
    testing_support::touchAt(world, {270, 480}, {270, 480});
    EXPECT_EQ(clicked, GetParam().expected);
}

// Also finds inactive objects. The result is used unchecked, so the name must belong to an
// existing object with a Button.
Button& buttonOf(Engine& e, const char* name) {
    return *e.findIncludingInactive(name)->getComponent<Button>();
}

// A canvas below the named holder with a panel over both buttons.
Canvas& nestedCanvasUnder(Engine& e, const char* holder, bool ownOrder, int order) {
    auto& inner = ui::area(*e.find(holder), "inner");
    auto& canvas = inner.addComponent<Canvas>();
    // With this set, the order ranks the canvas on its own, wherever it sits in the hierarchy;
    // without it the order is ignored. Under backHolder an order of 3 covers front with the flag,
    // but stays behind front without it.
    canvas.overrideSorting = ownOrder;
    canvas.sortOrder = order;
    ui::panel(inner, "cover", Color::white());
    return canvas;
}

// An empty result means something took the press and did not click, which differs from letting it
// through to back. A group with alpha 0 or with blocking off (the last argument) lets the press
// through; one that only has interactable off (the argument before) still stops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(
        HitCase{"LaterSiblingIsOnTop", [](Engine&) {}, "front"},
        HitCase{"HiddenObjectGetsNothing", [](Engine& e) { e.find("front")->setActive(false); },
                "back"},
        HitCase{"HiddenParentHidesChild",
                [](Engine& e) { e.find("frontHolder")->setActive(false); }, "back"},
        HitCase{"NonInteractableButtonStillCovers",
                [](Engine& e) { buttonOf(e, "front").setInteractable(false); }, ""},
        HitCase{"DisabledComponentPassesThrough",
                [](Engine& e) {
                    buttonOf(e, "front").setEnabled(false);
                    // The image has to go off too, because a graphic without a button can stop a
                    // press by itself, as the cover panel does in other cases.
                    e.find("front")->getComponent<Image>()->setEnabled(false);
                },
                "back"},
        HitCase{"TransparentGroupLetsPressesThrough",
                [](Engine& e) { ui::group(*e.find("frontHolder"), 0); }, "back"},
        HitCase{"NonBlockingGroupLetsPressesThrough",
                [](Engine& e) { ui::group(*e.find("frontHolder"), 1, true, false); }, "back"},
        HitCase{"NonInteractableGroupBlocksButDoesNotClick",
                [](Engine& e) { ui::group(*e.find("frontHolder"), 1, false, true); }, ""},
        HitCase{"GroupOnBackDoesNotMatter", [](Engine& e) { ui::group(*e.find("backHolder"), 0); },
                "front"},
        HitCase{"CoveringPanelTakesThePress",
                [](Engine& e) { ui::panel(*e.find("Canvas"), "cover", Color::white()); }, ""},
        HitCase{"PanelBehindDoesNotCover",
                [](Engine& e) {
                    auto& p = ui::panel(*e.find("Canvas"), "cover", Color::white());
                    // Index 0 puts the panel before both holders, and earlier siblings lie behind
                    // later ones.
                    p.setSiblingIndex(0);
                },
                "front"},
        HitCase{"LabelsDoNotCatchPresses",
                [](Engine& e) { ui::label(*e.find("Canvas"), "caption", "over everything"); },
                "front"},
        HitCase{"HigherCanvasCoversLowerOne",
                [](Engine& e) {
                    auto& top = ui::canvas(e, "Popup", 5);
                    ui::panel(top, "dim", Color(0, 0, 0, 0.5f));
                    e.find("Canvas")->setSiblingIndex(1); // hierarchy order must not matter
                },
                ""},
        HitCase{"LowerCanvasLaterInHierarchyIsBehind",
                [](Engine& e) {
                    // Order 2 against 1 keeps this canvas in front, although the other one is
                    // created later.
                    e.find("Canvas")->getComponent<Canvas>()->sortOrder = 2;
                    auto& below = ui::canvas(e, "Below", 1);
                    ui::panel(below, "dim", Color::white());
                },
                "front"},
        HitCase{"NestedCanvasWithItsOwnHigherOrderCoversWhereverItSits",
                [](Engine& e) { nestedCanvasUnder(e, "backHolder", true, 3); }, ""},
        HitCase{"NestedCanvasWithItsOwnLowerOrderIsBehind",
                [](Engine& e) { nestedCanvasUnder(e, "frontHolder", true, -1); }, "front"},
        HitCase{"NestedCanvasWithoutAnOrderTakesItsPlaceInTheParent",
                [](Engine& e) { nestedCanvasUnder(e, "backHolder", false, 3); }, "front"},
        HitCase{"DisabledNestedCanvasTakesItsPlaceInTheParent",
                [](Engine& e) { nestedCanvasUnder(e, "backHolder", true, 3).setEnabled(false); },
                "front"},
        HitCase{"ClippedByScrollViewport",
                [](Engine& e) {
                    // The viewport is the top 200 units, which is y 860 to 960 on this screen. The
                    // press at y 480 is outside it, so front cannot be hit there once it is part
                    // of the content, and back gets the press.
                    auto& sv = ui::scrollView(*e.find("Canvas"), "list",
                                              ui::Place::at(Align::Top, 0, 0, 1080, 200));
                    e.find("front")->setParent(&sv.content->object());
                    e.find("front")->getComponent<RectArea>()->sizeOffset = {400, 200};
                },
                "back"}),
    testing_support::byLabel);

// The bar takes the top 200 of 1920, so it starts at y 1720: 1850 is on it and 900 is not.
TEST(PointerOverControl, ReportsPressesThatLandOnUi) {
    TestWorld world;
    SceneObject& canvas = ui::canvas(*world);
    ui::panel(canvas, "bar", Color::white(), ui::Place::top(200));
    world.step();
    EXPECT_TRUE(ui::isPointerOverControl(*world, {540, 1850}));
    EXPECT_FALSE(ui::isPointerOverControl(*world, {540, 900}));
    world->input().touchDown(0, {540, 1800});
    // Without a position the call uses the current pointer. No step runs after touchDown, so the
    // answer is there before the next frame.
    EXPECT_TRUE(ui::isPointerOverControl(*world));
}

// The cover spans x 390 to 690 and hides the middle of a, while b starts at x 1040 and is clear of
// it.
TEST(TapCheck, NamesWhatStopsATap) {
    TestWorld world;
    SceneObject& canvas = ui::canvas(*world);
    auto& a = ui::button(canvas, "a", [] {});
    auto& b = ui::button(
        canvas, "b", [] {}, ui::Place::centre(200, 200, 600, 0));
    ui::panel(canvas, "cover", Color::white(), ui::Place::centre(300, 300));
    b.setInteractable(false);
    world.step();
    auto covered = ui::checkTap(*world, a.object());
    EXPECT_EQ(covered.problem, ui::TapProblem::Covered);
    EXPECT_EQ(covered.coveredBy, world->find("cover"));
    EXPECT_EQ(ui::checkTap(*world, b.object()).problem, ui::TapProblem::NotInteractable);
    // b is still not interactable here, yet the answer changes to Hidden: when both hold, Hidden
    // is the one reported.
    b.object().setActive(false);
    EXPECT_EQ(ui::checkTap(*world, b.object()).problem, ui::TapProblem::Hidden);
}

} // namespace
