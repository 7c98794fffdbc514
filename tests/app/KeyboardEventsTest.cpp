#include "app/KeyboardEvents.h"

#include "support/TableRows.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include "platform/render/CanvasPass.h"
#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace talvero::app {
namespace {

using testing_support::TestWorld;

SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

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
    return {key(k), key(k, false)};
}

struct TypingCase {
    const char* label;
    std::vector<std::vector<SDL_Event>> frames; // events of each frame
    std::string text;
    size_t caret;
};

using testing_support::PrintTo;

class WindowTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(WindowTyping, FieldShowsWhatTheKeyboardTyped) {
    TestWorld world{540, 960};
    auto& field = platform::ui::input(platform::ui::canvas(*world), "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress);
    world->input().deliversText = true;
    world.step();
    ASSERT_TRUE(testing_support::tap(world, "loginEmail"));
    for (const auto& frame : GetParam().frames) {
        for (const SDL_Event& e : frame)
            EXPECT_TRUE(applyKeyboardEvent(e, world->input()));
        world.step();
    }
    EXPECT_EQ(field.text(), GetParam().text);
    EXPECT_EQ(field.caret(), GetParam().caret);
    EXPECT_TRUE(field.focused());
}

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
                   1}),
    testing_support::byLabel);

TEST(WindowKeys, AClickPutsTheCaretWhereTheTextWasPressed) {
    TestWorld world{540, 960};
    auto& field = platform::ui::input(platform::ui::canvas(*world), "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress);
    world->input().deliversText = true;
    field.setTextWithoutNotify("asha@example.com");
    world.step();
    const platform::ScreenRect shown = platform::labelTextRect(*field.textLabel);
    const platform::Vec2 start{shown.x + 1, shown.y + shown.h / 2};
    testing_support::touchAt(world, start, start);
    EXPECT_TRUE(field.focused());
    EXPECT_EQ(field.caret(), 0u);
    applyKeyboardEvent(text("x"), world->input());
    world.step();
    EXPECT_EQ(field.text(), "xasha@example.com");
    const platform::ScreenRect longer = platform::labelTextRect(*field.textLabel);
    const platform::Vec2 end{longer.x + longer.w - 1, longer.y + longer.h / 2};
    testing_support::touchAt(world, end, end);
    EXPECT_EQ(field.caret(), 17u);
}

TEST(WindowKeys, EscapeIsAlsoTheBackKey) {
    platform::Input in;
    EXPECT_TRUE(applyKeyboardEvent(key(SDLK_ESCAPE), in));
    EXPECT_TRUE(in.getKeyDown("escape"));
    EXPECT_TRUE(in.getKeyDown("back"));
    SDL_Event other{};
    other.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(applyKeyboardEvent(other, in));
}

TEST(WindowKeys, TabMovesToTheNextFieldDownTheScreen) {
    TestWorld world{540, 960};
    auto& canvas = platform::ui::canvas(*world);
    using platform::ui::Place;
    auto& password = platform::ui::input(canvas, "loginPassword", "Password",
                                         platform::InputField::ContentType::Password,
                                         Place::centre(800, 120, 0, 0));
    auto& email = platform::ui::input(canvas, "loginEmail", "Email",
                                      platform::InputField::ContentType::EmailAddress,
                                      Place::centre(800, 120, 0, 300));
    world->input().deliversText = true;
    world.step();
    ASSERT_TRUE(testing_support::tap(world, "loginEmail"));
    for (const SDL_Event& e : press(SDLK_TAB)) {
        applyKeyboardEvent(e, world->input());
        world.step();
    }
    EXPECT_FALSE(email.focused());
    EXPECT_TRUE(password.focused());
    applyKeyboardEvent(text("pa55"), world->input());
    world.step();
    EXPECT_EQ(password.text(), "pa55");
    EXPECT_EQ(email.text(), "");
    // The focused field shows it: its background is tinted and its other one is not.
    EXPECT_EQ(password.targetGraphic->tint, password.focusedTint);
    EXPECT_EQ(email.targetGraphic->tint, email.normalTint);
}

} // namespace
} // namespace talvero::app
