/*
 * Builds SDL events by hand, passes them through applyKeyboardEvent into the world's Input and
 * steps the world so that the focused InputField acts on them. Characters travel as text events,
 * while key events carry editing, shortcuts and focus moves. A table covers typing, selection and
 * the clipboard; the tests after it cover clicks, masking, scrolling and the Return, Escape and
 * Tab keys. A field has to be tapped before it takes any typing.
 */
#include "app/KeyboardEvents.h"

#include "support/TableRows.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include "platform/input/Clipboard.h"
#include "platform/render/CanvasPass.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace talvero::app {
namespace {

using testing_support::TestWorld;

// Makes the event SDL sends for typed characters, as UTF-8.
SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the array holds. The event was zeroed above, so the last
    // byte stays 0 and the text is terminated even when it is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// Makes a key event, a press unless down is false. The modifier state travels in the event itself,
// so a shifted key needs mod set even if a Shift press was sent before it.
SDL_Event key(SDL_Keycode k, bool down = true, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A key pressed and released, as a person taps it.
std::vector<SDL_Event> press(SDL_Keycode k) {
    // Both events usually land in one frame, so the field must notice a key that is already up
    // again when the frame runs.
    return {key(k), key(k, false)};
}

// A modifier and a key pressed and let go together, all within one frame.
std::vector<SDL_Event> chord(SDL_Keycode modifier, SDL_Keycode k) {
    // Left Ctrl maps to its own flag and everything else to left Shift, so another modifier passed
    // here would act as Shift.
    const Uint16 mod = modifier == SDLK_LCTRL ? KMOD_LCTRL : KMOD_LSHIFT;
    return {key(modifier), key(k, true, false, mod), key(k, false, false, mod),
            key(modifier, false)};
}

// One row of the typing table: the events of each frame, then the text, caret and selection
// expected at the end. Positions count characters, not bytes: "Zoë Müller" takes 12 bytes and ends
// with the caret at 10.
struct TypingCase {
    const char* label;
    std::vector<std::vector<SDL_Event>> frames; // events of each frame
    std::string text;
    size_t caret;
    // Defaults to an empty selection at the caret. It reads caret, so it has to be declared after
    // it.
    std::pair<size_t, size_t> selection{caret, caret};
};

using testing_support::PrintTo;

class WindowTyping : public ::testing::TestWithParam<TypingCase> {};

// Taps the field to focus it, plays the frames one by one and compares both the field and the
// label that draws it.
TEST_P(WindowTyping, FieldShowsWhatTheKeyboardTyped) {
    TestWorld world{540, 960};
    auto& field = platform::ui::input(platform::ui::canvas(*world), "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress);
    // Tells the input that characters arrive as text events. Key presses then type nothing
    // themselves, or a letter sent as a key and as text would appear twice.
    world->input().deliversText = true;
    world.step();
    ASSERT_TRUE(testing_support::tap(world, "loginEmail"));
    for (const auto& frame : GetParam().frames) {
        // All events of a frame go in before the single step. Each must be accepted, key releases
        // included.
        for (const SDL_Event& e : frame)
            EXPECT_TRUE(applyKeyboardEvent(e, world->input()));
        world.step();
    }
    EXPECT_EQ(field.text(), GetParam().text);
    EXPECT_EQ(field.caret(), GetParam().caret);
    EXPECT_TRUE(field.focused());
    EXPECT_EQ(field.selectionStart(), GetParam().selection.first);
    EXPECT_EQ(field.selectionEnd(), GetParam().selection.second);
    // The label shows the selection the field holds.
    const bool selecting = GetParam().selection.first != GetParam().selection.second;
    // The label marks "no selection" with -1 at both ends, whereas the field reports start and end
    // both at the caret.
    EXPECT_EQ(field.textLabel->selectionFrom, selecting ? int(GetParam().selection.first) : -1);
    EXPECT_EQ(field.textLabel->selectionTo, selecting ? int(GetParam().selection.second) : -1);
}

// Some rows traced: in arrowLandsOnTheSelectionsEdge, two Shift+Left in "abc" select 1 to 3; Right
// drops the selection and lands on its right edge, 3, so "x" gives "abcx", not "abxc". In
// shiftHomeThenBackspaceErasesTheSelection, Left moves the caret from 4 to 3, Shift+Home selects 0
// to 3, and Backspace leaves "d". In shiftLeftSelectsBackwards the caret is the moving end, so it
// equals the start, 2, of the selection 2 to 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowTyping,
    ::testing::Values(
        // Shift+2 on a US layout: the key is "2", the character "@".
        TypingCase{"symbolsOfShiftedKeys",
                   {{key(SDLK_LSHIFT), key(SDLK_2, true, false, KMOD_LSHIFT), text("@")},
                    {key(SDLK_2, false), key(SDLK_LSHIFT, false)},
                    {text("asha+test_1"), text("!")}},
                   "@asha+test_1!",
                   13},
        TypingCase{"lettersComeOnceAsTyped",
                   {{key(SDLK_a, true, false, KMOD_LSHIFT), text("A")}, press(SDLK_a)},
                   "A",
                   1},
        TypingCase{"accentsFromAnInputMethod",
                   {{text("Zo\xc3\xab M\xc3\xbcller")}},
                   "Zo\xc3\xab M\xc3\xbcller",
                   10},
        TypingCase{"heldBackspaceRepeats",
                   {{text("abcd")},
                    {key(SDLK_BACKSPACE)},
                    {key(SDLK_BACKSPACE, true, true)},
                    {key(SDLK_BACKSPACE, false)}},
                   "ab",
                   2},
        TypingCase{"arrowsMoveTheCaret", {{text("ac")}, press(SDLK_LEFT), {text("b")}}, "abc", 2},
        TypingCase{
            "homeThenDelete", {{text("xabc")}, press(SDLK_HOME), press(SDLK_DELETE)}, "abc", 0},
        TypingCase{"endAfterHome",
                   {{text("ab")}, press(SDLK_HOME), press(SDLK_END), {text("c")}},
                   "abc",
                   3},
        TypingCase{"backspaceBeforeAnAccent",
                   {{text("n\xc3\xa9z")}, press(SDLK_LEFT), press(SDLK_BACKSPACE)},
                   "nz",
                   1},
        TypingCase{"shiftLeftSelectsBackwards",
                   {{text("abcd")}, chord(SDLK_LSHIFT, SDLK_LEFT), chord(SDLK_LSHIFT, SDLK_LEFT)},
                   "abcd",
                   2,
                   {2, 4}},
        TypingCase{"typingReplacesTheSelection",
                   {{text("abcd")},
                    chord(SDLK_LSHIFT, SDLK_LEFT),
                    chord(SDLK_LSHIFT, SDLK_LEFT),
                    {text("X")}},
                   "abX",
                   3},
        TypingCase{"shiftHomeThenBackspaceErasesTheSelection",
                   {{text("abcd")},
                    press(SDLK_LEFT),
                    chord(SDLK_LSHIFT, SDLK_HOME),
                    press(SDLK_BACKSPACE)},
                   "d",
                   0},
        TypingCase{"shiftEndThenDelete",
                   {{text("abcd")},
                    press(SDLK_HOME),
                    press(SDLK_RIGHT),
                    chord(SDLK_LSHIFT, SDLK_END),
                    press(SDLK_DELETE)},
                   "a",
                   1},
        TypingCase{"arrowLandsOnTheSelectionsEdge",
                   {{text("abc")},
                    chord(SDLK_LSHIFT, SDLK_LEFT),
                    chord(SDLK_LSHIFT, SDLK_LEFT),
                    press(SDLK_RIGHT),
                    {text("x")}},
                   "abcx",
                   4},
        TypingCase{"ctrlASelectsEverything",
                   {{text("asha@x.in")}, chord(SDLK_LCTRL, SDLK_a)},
                   "asha@x.in",
                   9,
                   {0, 9}},
        TypingCase{"ctrlAThenTypingStartsAgain",
                   {{text("old")}, chord(SDLK_LCTRL, SDLK_a), {text("n\xc3\xa9w")}},
                   "n\xc3\xa9w",
                   3},
        TypingCase{"cutThenPasteTwice",
                   {{text("ab")},
                    chord(SDLK_LCTRL, SDLK_a),
                    chord(SDLK_LCTRL, SDLK_x),
                    chord(SDLK_LCTRL, SDLK_v),
                    chord(SDLK_LCTRL, SDLK_v)},
                   "abab",
                   4},
        TypingCase{"copyLeavesTheTextThenPastesAtTheCaret",
                   {{text("\xc3\xa9t\xc3\xa9")},
                    chord(SDLK_LSHIFT, SDLK_LEFT),
                    chord(SDLK_LCTRL, SDLK_c),
                    press(SDLK_HOME),
                    chord(SDLK_LCTRL, SDLK_v)},
                   "\xc3\xa9\xc3\xa9t\xc3\xa9",
                   1},
        TypingCase{"ctrlLettersTypeNothing", {{text("ab")}, chord(SDLK_LCTRL, SDLK_b)}, "ab", 2}),
    testing_support::byLabel);

TEST(WindowKeys, AClickPutsTheCaretWhereTheTextWasPressed) {
    TestWorld world{540, 960};
    auto& field = platform::ui::input(platform::ui::canvas(*world), "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress);
    world->input().deliversText = true;
    // Fills the field without typing; the step after it lets the label take up the text before its
    // rectangle is measured.
    field.setTextWithoutNotify("asha@example.com");
    world.step();
    const platform::ScreenRect shown = platform::labelTextRect(*field.textLabel);
    // One unit inside the left edge falls on the front half of the first letter, so the caret goes
    // before it.
    const platform::Vec2 start{shown.x + 1, shown.y + shown.h / 2};
    // The same point as start and end makes a plain click rather than a drag.
    testing_support::touchAt(world, start, start);
    EXPECT_TRUE(field.focused());
    EXPECT_EQ(field.caret(), 0u);
    applyKeyboardEvent(text("x"), world->input());
    world.step();
    EXPECT_EQ(field.text(), "xasha@example.com");
    // Measured again because the added "x" made the text longer; the old rectangle would put the
    // click short of the end.
    const platform::ScreenRect longer = platform::labelTextRect(*field.textLabel);
    const platform::Vec2 end{longer.x + longer.w - 1, longer.y + longer.h / 2};
    testing_support::touchAt(world, end, end);
    // The 16 characters of the address plus the typed "x".
    EXPECT_EQ(field.caret(), 17u);
}

TEST(WindowKeys, AMaskedFieldNeverGivesItsTextToTheClipboard) {
    TestWorld world{540, 960};
    auto& field = platform::ui::input(platform::ui::canvas(*world), "loginPassword", "Password",
                                      platform::InputField::ContentType::Password);
    world->input().deliversText = true;
    auto* clipboard = world->services().get<platform::Clipboard>();
    ASSERT_NE(clipboard, nullptr);
    // A known value, so that a copy or cut which reached the clipboard would show as a change.
    clipboard->setText("before");
    world.step();
    ASSERT_TRUE(testing_support::tap(world, "loginPassword"));
    // Types the password, selects it whole, then tries to copy and to cut, each in its own frame.
    for (const auto& frame : {std::vector<SDL_Event>{text("s3cret")}, chord(SDLK_LCTRL, SDLK_a),
                              chord(SDLK_LCTRL, SDLK_c), chord(SDLK_LCTRL, SDLK_x)}) {
        for (const SDL_Event& e : frame)
            applyKeyboardEvent(e, world->input());
        world.step();
    }
    EXPECT_EQ(clipboard->text(), "before");
    // Cut must not erase either: the text would be lost, since the clipboard did not receive it.
    EXPECT_EQ(field.text(), "s3cret");
    // One star for each of the six characters, so the label does not hold the password.
    EXPECT_EQ(field.textLabel->text, "******");
    // Pasting into it still works.
    for (const SDL_Event& e : chord(SDLK_LCTRL, SDLK_v))
        applyKeyboardEvent(e, world->input());
    world.step();
    // Everything was still selected from Ctrl+A, so the paste replaces the password instead of
    // being added to it.
    EXPECT_EQ(field.text(), "before");
}

TEST(WindowKeys, DraggingOverAFieldBeingEditedSelects) {
    TestWorld world{540, 960};
    auto& field = platform::ui::input(platform::ui::canvas(*world), "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress);
    world->input().deliversText = true;
    field.setTextWithoutNotify("asha@example.com");
    world.step();
    // The field is focused first because dragging selects in a field already being edited.
    ASSERT_TRUE(testing_support::tap(world, "loginEmail"));
    const platform::ScreenRect shown = platform::labelTextRect(*field.textLabel);
    const platform::Vec2 start{shown.x + 1, shown.y + shown.h / 2};
    // Ends one unit inside the right edge, on the last letter's far half, so the selection takes
    // in all 16 characters.
    const platform::Vec2 end{shown.x + shown.w - 1, start.y};
    testing_support::touchAt(world, start, end);
    EXPECT_EQ(field.selectionStart(), 0u);
    EXPECT_EQ(field.selectionEnd(), 16u);
    EXPECT_TRUE(field.focused());
    // A plain click afterwards drops the selection and puts the caret there.
    testing_support::touchAt(world, start, start);
    EXPECT_FALSE(field.hasSelection());
    EXPECT_EQ(field.caret(), 0u);
}

// While a field is edited, its label holds just the part of the text that fits. The test types an
// address wider than the field and follows that visible part to the end, to the start and back.
TEST(WindowKeys, ALongTextScrollsSoTheCaretStaysInView) {
    TestWorld world{540, 960};
    using platform::ui::Place;
    auto& field = platform::ui::input(platform::ui::canvas(*world), "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress,
                                      Place::centre(400, 120));
    world->input().deliversText = true;
    world.step();
    ASSERT_TRUE(testing_support::tap(world, "loginEmail"));
    const std::string typed =
        "anastasia.konstantinopoulou.longname@very-long-company-domain.example";
    // Puts the events into one frame and steps once.
    auto send = [&](const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events)
            applyKeyboardEvent(e, world->input());
        world.step();
    };
    // The 69 characters go in as four frames of 20, 20, 20 and 9. They are plain ASCII, so cutting
    // by bytes splits no character, and here size() equals the caret position.
    for (size_t i = 0; i < typed.size(); i += 20) // a text event holds a few characters
        send({text(typed.substr(i, 20).c_str())});
    ASSERT_EQ(field.text(), typed);
    auto shown = [&] { return field.textLabel->text; };
    // True when the visible part is drawn as it is: on one line and with nothing cut off by the
    // layout.
    auto whole = [&] {
        const platform::render::TextLayout layout = platform::layoutLabel(*field.textLabel);
        return !layout.shortened && layout.lines.size() == 1;
    };
    // The end of the text shows, unshortened, with the caret after its last letter.
    ASSERT_LT(shown().size(), typed.size());
    EXPECT_TRUE(typed.ends_with(shown())) << shown();
    EXPECT_TRUE(whole());
    // The label's caret counts from the start of the visible part, while field.caret() counts from
    // the start of the whole text.
    EXPECT_EQ(field.textLabel->caret, int(shown().size()));
    // Home shows the start; a press on the first letter puts the caret before it.
    send(press(SDLK_HOME));
    EXPECT_TRUE(typed.starts_with(shown())) << shown();
    EXPECT_TRUE(whole());
    // With the start of the text in view the two counts agree, and both are 0.
    EXPECT_EQ(field.textLabel->caret, 0);
    send(press(SDLK_END));
    const platform::ScreenRect r = platform::labelTextRect(*field.textLabel);
    const platform::Vec2 last{r.x + r.w - 1, r.y + r.h / 2};
    testing_support::touchAt(world, last, last);
    // The click falls on the last visible letter, yet the caret must come out as 69: the hidden
    // part on the left has to be added to the position in the label.
    EXPECT_EQ(field.caret(), typed.size());
    // Once the edit ends, the field shows the whole text again, cut short by an ellipsis.
    send(press(SDLK_RETURN));
    EXPECT_EQ(shown(), typed);
}

// Two panels each have a default button, and the field's own panel has a hidden one as well.
// Return must press the visible default beside the field and no other.
TEST(WindowKeys, ReturnPressesTheDefaultButtonOfTheFieldsOwnPanel) {
    TestWorld world{540, 960};
    auto& canvas = platform::ui::canvas(*world);
    using platform::ui::Place;
    auto& signIn = platform::ui::panel(canvas, "SignIn", platform::Color::white(),
                                       Place::centre(540, 480, 0, 240));
    auto& other = platform::ui::panel(canvas, "Other", platform::Color::white(),
                                      Place::centre(540, 480, 0, -240));
    auto& email = platform::ui::input(signIn, "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress,
                                      Place::centre(400, 100, 0, 100));
    int signInClicks = 0, otherClicks = 0, hiddenClicks = 0;
    auto& hidden = platform::ui::button(
        signIn, "Hidden", [&] { ++hiddenClicks; }, Place::centre(200, 80, 0, 0));
    // Made before the Login button, so taking the first default found without asking whether it is
    // active would press this one.
    hidden.isDefault = true;
    hidden.object().setActive(false);
    // button() returns the new button, which is marked as default in the same statement.
    platform::ui::button(
        signIn, "Login", [&] { ++signInClicks; }, Place::centre(200, 80, 0, -100))
        .isDefault = true;
    platform::ui::button(
        other, "Send", [&] { ++otherClicks; }, Place::centre(200, 80, 0, 0))
        .isDefault = true;
    world->input().deliversText = true;
    world.step();
    ASSERT_TRUE(testing_support::tap(world, "loginEmail"));
    applyKeyboardEvent(text("a@b.in"), world->input());
    world.step();
    // Press and release arrive in one frame, and the button must still be clicked exactly once.
    for (const SDL_Event& e : press(SDLK_RETURN))
        applyKeyboardEvent(e, world->input());
    world.step();
    EXPECT_EQ(signInClicks, 1);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(hiddenClicks, 0);
    // Return also ends the edit, and the typed text stays in the field.
    EXPECT_FALSE(email.focused());
    EXPECT_EQ(email.text(), "a@b.in");
}

TEST(WindowKeys, EscapeIsAlsoTheBackKey) {
    // A bare Input is enough: the key state can be read as soon as the event is applied, with no
    // world and no step.
    platform::Input in;
    EXPECT_TRUE(applyKeyboardEvent(key(SDLK_ESCAPE), in));
    EXPECT_TRUE(in.getKeyDown("escape"));
    EXPECT_TRUE(in.getKeyDown("back"));
    SDL_Event other{};
    other.type = SDL_MOUSEMOTION;
    // False tells the caller that the event is not a keyboard one.
    EXPECT_FALSE(applyKeyboardEvent(other, in));
}

TEST(WindowKeys, TabMovesToTheNextFieldDownTheScreen) {
    TestWorld world{540, 960};
    auto& canvas = platform::ui::canvas(*world);
    using platform::ui::Place;
    // Created first but placed lower: y grows upwards, so the email field at 300 stands above this
    // one at 0.
    auto& password = platform::ui::input(canvas, "loginPassword", "Password",
                                         platform::InputField::ContentType::Password,
                                         Place::centre(800, 120, 0, 0));
    auto& email = platform::ui::input(canvas, "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress,
                                      Place::centre(800, 120, 0, 300));
    world->input().deliversText = true;
    world.step();
    ASSERT_TRUE(testing_support::tap(world, "loginEmail"));
    // Unlike the other tests, press and release get a frame each, which shows that letting go of
    // Tab does not move the focus a second time.
    for (const SDL_Event& e : press(SDLK_TAB)) {
        applyKeyboardEvent(e, world->input());
        world.step();
    }
    EXPECT_FALSE(email.focused());
    EXPECT_TRUE(password.focused());
    applyKeyboardEvent(text("pa55"), world->input());
    world.step();
    EXPECT_EQ(password.text(), "pa55");
    // The typed text went to the focused field alone, and the Tab key itself left no character in
    // either field.
    EXPECT_EQ(email.text(), "");
    // The focused field shows it: its background is tinted and its other one is not.
    EXPECT_EQ(password.targetGraphic->tint, password.focusedTint);
    EXPECT_EQ(email.targetGraphic->tint, email.normalTint);
}

} // namespace
} // namespace talvero::app
