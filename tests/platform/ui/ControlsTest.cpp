/*
 * Drives the UI controls the way a user would, with touches, mouse moves and key presses, and
 * checks what they report and show. A test builds controls on a canvas through the ui functions,
 * hooks lambdas that record into local variables, feeds input in and compares the records.
 * Controls react to input set through world->input() when the world steps, so a step stands
 * between such input and the checks on it. Touch positions are screen pixels while sizes given to
 * ui::Place are canvas units, and on the 540 by 960 screen one pixel is two units.
 */
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include "platform/ui/Builder.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::centreOf;
using testing_support::tap;
using testing_support::TestWorld;
using testing_support::touchAt;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    // Must stay declared before canvas, whose initialiser uses it: members are built in
    // declaration order. The size is half the 1080 by 1920 reference, which gives a canvas scale
    // of 0.5.
    TestWorld world{540, 960};
    SceneObject& canvas = ui::canvas(*world);
};

// Goes through press, release, short drag, long drag and disabled in one run, so clicks carries
// over from step to step: it reaches 2 after the short drag and must stay there to the end.
TEST_F(ControlsTest, ButtonClicksOnlyWithinDragThresholdAndTintsWhilePressed) {
    int clicks = 0;
    auto& b = ui::button(canvas, "onLoginClicked", [&] { ++clicks; });
    world.step();
    Vec2 c = centreOf(world, "onLoginClicked");
    world->input().touchDown(0, c);
    world.step();
    EXPECT_TRUE(b.pressed());
    EXPECT_EQ(b.targetGraphic->tint, b.pressedTint);
    world->input().touchUp(0, c);
    world.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.targetGraphic->tint, b.normalTint);

    float t = ui::dragThresholdPixels(*world); // 5 px at half the reference size
    EXPECT_FLOAT_EQ(t, 5.f);
    // Moving 4 px stays below the threshold of 5 and still clicks; the 7 px move further down goes
    // past it, and the count stays at 2.
    touchAt(world, c, c + Vec2{t - 1, 0});
    EXPECT_EQ(clicks, 2);
    touchAt(world, c, c + Vec2{t + 2, 0});
    EXPECT_EQ(clicks, 2);
    b.setInteractable(false);
    // The tint follows the interactable state when a frame runs, so the step has to come before
    // the check.
    world.step();
    EXPECT_EQ(b.targetGraphic->tint, b.disabledTint);
    touchAt(world, c, c);
    EXPECT_EQ(clicks, 2);
}

// The buttons are 200 units wide and centred 300 to either side of the middle, so they do not
// touch. A click needs press and release on the same control: a loses it because the finger left,
// b because it was never pressed. The sum catches a click on either one.
TEST_F(ControlsTest, ReleaseOverAnotherControlIsNoClick) {
    int a = 0, b = 0;
    ui::button(
        canvas, "a", [&] { ++a; }, ui::Place::centre(200, 100, -300, 0));
    ui::button(
        canvas, "b", [&] { ++b; }, ui::Place::centre(200, 100, 300, 0));
    world.step();
    touchAt(world, centreOf(world, "a"), centreOf(world, "b"));
    EXPECT_EQ(a + b, 0);
}

TEST_F(ControlsTest, MouseClicksLikeAFinger) {
    int clicks = 0;
    ui::button(canvas, "b", [&] { ++clicks; });
    world.step();
    auto& in = world->input();
    in.setMousePosition(centreOf(world, "b"));
    in.setMouseButton(0, true);
    // The step between the two button changes gives the press a frame of its own; without it the
    // button would be down and up again before a frame had seen it.
    world.step();
    in.setMouseButton(0, false);
    world.step();
    EXPECT_EQ(clicks, 1);
}

// Records the events in one list, because their order matters as much as their presence: enter and
// select come before down, and up comes before click.
TEST_F(ControlsTest, PointerEventsReportDownUpClickEnterExitSelect) {
    std::vector<std::string> seen;
    auto& img = ui::image(canvas, "tile", Color::white(), ui::Place::centre(300, 300));
    auto& pe = img.object().addComponent<PointerEvents>();
    // The first element spells out std::pair so that the list's type can be deduced; the others
    // then convert to it. Each handler keeps its own std::string copy of the name, as the loop
    // variable is gone by the time the event fires.
    for (auto [fn, name] : {std::pair{&pe.onDown, "down"},
                            {&pe.onUp, "up"},
                            {&pe.onClick, "click"},
                            {&pe.onEnter, "enter"},
                            {&pe.onExit, "exit"},
                            {&pe.onSelect, "select"},
                            {&pe.onDeselect, "deselect"}})
        fn->add([&seen, name = std::string(name)](const PointerInfo&) { seen.push_back(name); });
    world.step();
    touchAt(world, centreOf(world, "tile"), centreOf(world, "tile"));
    // Moving the pointer off the tile gives only exit. Deselect waits for the press on empty
    // canvas that follows, so hover and selection end separately.
    world->input().setMousePosition({5, 5});
    world.step();
    touchAt(world, {5, 5}, {5, 5});
    std::vector<std::string> want = {"enter", "select", "down", "up", "click", "exit", "deselect"};
    EXPECT_EQ(seen, want);
}

// Follows one edit from focus to end. The limit of 6 counts characters, not bytes: "pässword" is
// cut to "pässwo", which is 6 characters but 7 bytes in UTF-8.
TEST_F(ControlsTest, InputFieldTypesMasksLimitsAndEndsEditWhenPressedElsewhere) {
    std::vector<std::string> changes, ends;
    auto& f = ui::input(canvas, "loginPassword", "Password", InputField::ContentType::Password,
                        ui::Place::centre(800, 120, 0, 300));
    f.characterLimit = 6;
    f.onValueChanged.add([&](const std::string& s) { changes.push_back(s); });
    f.onEndEdit.add([&](const std::string& s) { ends.push_back(s); });
    world.step();
    EXPECT_TRUE(f.placeholder->enabled());
    ASSERT_TRUE(tap(world, "loginPassword"));
    EXPECT_TRUE(f.focused());
    // The whole string goes in with one call, and onValueChanged fires once for it with the text
    // already cut, not once per character.
    f.typeCharacters("pässword");
    EXPECT_EQ(f.text(), "pässwo");
    EXPECT_EQ(f.textLabel->text, "******"); // one mask per character, not per byte
    EXPECT_FALSE(f.placeholder->enabled());
    world->input().pressKey("backspace");
    world.step();
    EXPECT_EQ(f.text(), "pässw");
    // The field's centre is at y 630 on this screen (480 plus half of 300), so a press at y 100 is
    // well clear of it. That press takes the focus away and fires onEndEdit once, with the last
    // text.
    touchAt(world, {270, 100}, {270, 100});
    EXPECT_FALSE(f.focused());
    std::vector<std::string> wantChanges = {"pässwo", "pässw"};
    EXPECT_EQ(changes, wantChanges);
    EXPECT_EQ(ends, std::vector<std::string>{"pässw"});
}

struct ContentCase {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
};

class InputContentTest : public ::testing::TestWithParam<ContentCase> {};

// The filter also applies to text set from code. It looks at position and at what came before, not
// just at the character: in "-12a-3" the leading minus stays and the second goes, and in "1.2.3"
// only the first point is kept.
TEST_P(InputContentTest, ContentTypeKeepsOnlyItsCharacters) {
    TestWorld world;
    auto& f = ui::input(ui::canvas(*world), "field", "", GetParam().type);
    f.setText(GetParam().typed);
    EXPECT_EQ(f.text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Types, InputContentTest,
    ::testing::Values(ContentCase{InputField::ContentType::Standard, "a b\nc", "a bc"},
                      ContentCase{InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
                      ContentCase{InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
                      ContentCase{InputField::ContentType::Pin, "-12 34", "1234"},
                      ContentCase{InputField::ContentType::Alphanumeric, "ab-1_c", "ab1c"},
                      ContentCase{InputField::ContentType::EmailAddress, "a@b.in", "a@b.in"}));

// Rows are objects named "Item" and the option's index, counted from 0, so "Item 2" is Oman.
// Choosing a row sets the value, updates the caption, closes the list and reports once.
TEST_F(ControlsTest, DropdownOpensChoosesAndCloses) {
    std::vector<int> values;
    auto& d = ui::dropdown(canvas, "country", {"India", "Nepal", "Oman"});
    d.onValueChanged.add([&](int v) { values.push_back(v); });
    world.step();
    EXPECT_EQ(d.captionText->text, "India");
    ASSERT_TRUE(tap(world, "country"));
    ASSERT_TRUE(d.isExpanded());
    // The open list covers the dropdown's neighbours.
    EXPECT_TRUE(tap(world, "Item 2"));
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(d.captionText->text, "Oman");
    ASSERT_TRUE(tap(world, "country"));
    // Closing without a choice must leave the value alone and report nothing, which is why values
    // still holds the single 2 at the end.
    touchAt(world, {10, 10}, {10, 10}); // outside the rows
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(values, std::vector<int>{2});
}

// The last argument adds the search field, which is active while the list is open and inactive
// again after a choice.
TEST_F(ControlsTest, SearchableDropdownFiltersRowsAndKeepsIndices) {
    auto& d =
        ui::dropdown(canvas, "dialCode", {"India +91", "Indonesia +62", "Oman +968"}, {}, true);
    world.step();
    ASSERT_TRUE(tap(world, "dialCode"));
    ASSERT_TRUE(d.searchField->object().activeInScene());
    ASSERT_TRUE(tap(world, "Search"));
    // The filter ignores case, as "oman" finds "Oman +968".
    d.searchField->setText("oman");
    world.step();
    // The filtered list holds indices into the full option list. The one row left is therefore
    // still 2 and named "Item 2", and choosing it gives value 2, not 0 for its place on the
    // screen.
    EXPECT_EQ(d.shownOptions(), std::vector<int>{2});
    EXPECT_EQ(world->find("Item 0"), nullptr);
    ASSERT_TRUE(tap(world, "Item 2"));
    EXPECT_EQ(d.value(), 2);
    EXPECT_FALSE(d.searchField->object().activeInScene());
}

// The press alone already moves the value: 20% of the range 0 to 10 gives 2, and the drag to 90%
// gives 9. Both are reported, in that order, and the starting 5 is not.
TEST_F(ControlsTest, SliderFollowsPressAndDrag) {
    std::vector<float> values;
    auto& s = ui::slider(canvas, "volume", 0, 10, 5, ui::Place::centre(1000, 60));
    s.wholeNumbers = true;
    s.onValueChanged.add([&](float v) { values.push_back(v); });
    world.step();
    ScreenRect r = s.object().getComponent<RectArea>()->screenRect();
    touchAt(world, {r.x + r.w * 0.2f, r.centre().y}, {r.x + r.w * 0.9f, r.centre().y});
    EXPECT_EQ(s.value(), 9);
    EXPECT_EQ(values, (std::vector<float>{2, 9}));
    // The fill is sized by its anchor, as a share of the track: 9 of 10 is 0.9.
    EXPECT_FLOAT_EQ(s.fillRect->anchorMax.x, 0.9f);
}

// Toggle a starts on and b off. Tapping b turns a off through the shared group, checkmark
// included, with no tap on a.
TEST_F(ControlsTest, TogglesInAGroupSwitchEachOther) {
    auto& group = canvas.addComponent<ToggleGroup>();
    auto& a = ui::toggle(canvas, "a", true, "A", ui::Place::centre(400, 100, 0, 200));
    auto& b = ui::toggle(canvas, "b", false, "B", ui::Place::centre(400, 100, 0, -200));
    a.group = b.group = &group;
    std::vector<bool> bChanges;
    b.onValueChanged.add([&](bool on) { bChanges.push_back(on); });
    world.step();
    ASSERT_TRUE(tap(world, "b"));
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    EXPECT_FALSE(a.checkmark->enabled());
    // A second tap on the toggle that is on changes nothing and so reports nothing; bChanges keeps
    // its single true.
    ASSERT_TRUE(tap(world, "b")); // the group keeps one on
    EXPECT_TRUE(b.isOn());
    EXPECT_EQ(bChanges, std::vector<bool>{true});
}

// Ten rows of 150 make 1500 units of content in a view 600 high, which leaves 900 to scroll. The
// rows are buttons, so the drag starts on something clickable and has to take the press away from
// it.
TEST_F(ControlsTest, ScrollViewDragsContentWithinRangeAndCancelsTheClick) {
    int clicks = 0;
    auto& sv = ui::scrollView(canvas, "list", ui::Place::centre(1080, 600));
    for (int i = 0; i < 10; ++i)
        ui::button(
            sv.content->object(), "row " + std::to_string(i), [&] { ++clicks; },
            ui::Place::sized(0, 150));
    world.step();
    EXPECT_FLOAT_EQ(sv.range().y, 1500 - 600);
    Vec2 c = centreOf(world, "list");
    touchAt(world, c, c + Vec2{0, 100}); // 100 px at scale 0.5 = 200 canvas units
    EXPECT_FLOAT_EQ(sv.offset().y, 200);
    EXPECT_EQ(clicks, 0);
    // 2000 px would be 4000 units; the offset stops at 900, the end of the range, where the
    // normalised position is 0.
    touchAt(world, c, c + Vec2{0, 2000});
    EXPECT_FLOAT_EQ(sv.offset().y, 900);
    EXPECT_FLOAT_EQ(sv.normalisedPosition().y, 0);
}

// A cloned row's components must point at objects inside that row. If they kept the template's
// pointers, typing into one row would change the template's label and pressing its button would
// tint the template's image.
TEST_F(ControlsTest, ClonedTemplateRowsKeepTheirOwnReferences) {
    SceneObject& tmpl = ui::listTemplate(canvas, "customizedWindowPanel");
    auto& b = ui::button(
        tmpl, "onOpen", [] {}, {}, "Open");
    auto& f = ui::input(tmpl, "note", "Note");
    SceneObject& row0 = ui::cloneRow(tmpl, 0);
    SceneObject& row1 = ui::cloneRow(tmpl, 1);
    world.step();
    EXPECT_EQ(row1.name(), "customizedWindowPanel 1");
    // The template stays hidden and serves only as a pattern; its clones are active.
    EXPECT_TRUE(row0.activeInScene());
    EXPECT_FALSE(tmpl.activeInScene());
    auto* b1 = row1.findChild("onOpen")->getComponent<Button>();
    EXPECT_EQ(b1->targetGraphic, row1.findChild("onOpen")->getComponent<Image>());
    EXPECT_NE(b1->targetGraphic, b.targetGraphic);
    auto* f0 = row0.findChild("note")->getComponent<InputField>();
    f0->setText("x");
    EXPECT_EQ(row0.findChild("note/Text")->getComponent<TextLabel>()->text, "x");
    EXPECT_EQ(f.textLabel->text, "");
    // Removes the clones but not the template, which is the one child left on the canvas after the
    // step.
    ui::clearRows(tmpl);
    world.step();
    EXPECT_EQ(canvas.childCount(), 1u);
}

// A button inside an inner holder inside an outer one, each with a group; each case changes
// the fields straight (nothing is told) and says which tint the next frame shows.
struct TintCase {
    const char* label;
    std::function<void(CanvasGroup& outer, CanvasGroup& inner, Button&)> change;
    const char* expected; // "normal" or "disabled"
};

using testing_support::PrintTo;

class TintTest : public ::testing::TestWithParam<TintCase> {};

// The first step and the ASSERT fix the starting point: the button shows its normal tint, so a
// "disabled" result comes from the change. The fields send no notice, so the button has to work
// out its tint again each frame, which also overwrites a tint set by hand.
TEST_P(TintTest, TintFollowsGroupsAndStateEveryFrame) {
    TestWorld world{540, 960};
    auto& canvas = ui::canvas(*world);
    auto& outerHolder = ui::area(canvas, "outer");
    auto& innerHolder = ui::area(outerHolder, "inner");
    auto& outer = ui::group(outerHolder);
    auto& inner = ui::group(innerHolder);
    auto& b = ui::button(innerHolder, "b", [] {});
    world.step();
    ASSERT_EQ(b.targetGraphic->tint, b.normalTint);
    GetParam().change(outer, inner, b);
    world.step();
    // Held as a std::string so that the comparison below is of text; two const char pointers would
    // compare addresses.
    const std::string expected = GetParam().expected;
    EXPECT_EQ(b.targetGraphic->tint, expected == "normal" ? b.normalTint : b.disabledTint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TintTest,
    ::testing::Values(
        TintCase{"Unchanged", [](CanvasGroup&, CanvasGroup&, Button&) {}, "normal"},
        TintCase{"OuterGroupNotInteractable",
                 [](CanvasGroup& o, CanvasGroup&, Button&) { o.interactable = false; }, "disabled"},
        TintCase{"InnerGroupNotInteractable",
                 [](CanvasGroup&, CanvasGroup& i, Button&) { i.interactable = false; }, "disabled"},
        TintCase{"InnerGroupIgnoresTheOuterOne",
                 [](CanvasGroup& o, CanvasGroup& i, Button&) {
                     // The inner group cuts the button off from the groups above it, so the outer
                     // false never arrives and the tint stays normal.
                     o.interactable = false;
                     i.ignoreParentGroups = true;
                 },
                 "normal"},
        TintCase{"DisabledOuterGroupCountsForNothing",
                 [](CanvasGroup& o, CanvasGroup&, Button&) {
                     // A disabled group has no say at all: its interactable value of false is
                     // passed over.
                     o.interactable = false;
                     o.setEnabled(false);
                 },
                 "normal"},
        TintCase{"DisabledInnerGroupDoesNotShieldFromTheOuter",
                 [](CanvasGroup& o, CanvasGroup& i, Button&) {
                     o.interactable = false;
                     i.ignoreParentGroups = true;
                     // With the inner group disabled its ignoreParentGroups no longer counts
                     // either, so the outer false reaches the button.
                     i.setEnabled(false);
                 },
                 "disabled"},
        TintCase{"DisabledButton",
                 [](CanvasGroup&, CanvasGroup&, Button& b) { b.setEnabled(false); }, "disabled"},
        TintCase{
            "TintSetByHandIsPutRight",
            [](CanvasGroup&, CanvasGroup&, Button& b) { b.targetGraphic->tint = b.pressedTint; },
            "normal"}),
    testing_support::byLabel);

} // namespace
