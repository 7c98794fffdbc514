/*
 * Runs short text scripts through runScriptText against a small login scene built in code, and
 * compares the exit code, the output text and the error text. The fixture registers two scenes,
 * and its run helper empties both streams before a script, so a check sees the text of the latest
 * script alone. The world is not rebuilt between scripts of one test, so the scene, touches and
 * frame count carry over. Failing scripts are table rows with the exact message expected. Further
 * tests cover added commands, picture capture and the check for a leading load.
 */
#include "support/TestWorld.h"

#include "app/ScriptRunner.h"
#include "platform/ui/Builder.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unistd.h>

using namespace platform;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// A login form and a second scene, enough for every built-in command.
struct LoginForm : Behaviour {
    InputField* loginEmail = nullptr;
    TextLabel* status = nullptr;
    Dropdown* dialCode = nullptr;
    int backPresses = 0;
    void onLoginClicked() {
        status->text = "Hello " + loginEmail->text();
        // Only option 1 changes the scene, so the same button can first be tapped to fill the
        // status and later, after a choose command, to leave the form.
        if (dialCode->value() == 1)
            engine().loadScene("Menu 1");
    }
    void everyFrame() override {
        // The count goes up before it is written, so the first press shows "back 1".
        if (engine().input().getKeyDown("back"))
            status->text = "back " + std::to_string(++backPresses);
    }
};

void buildLogin(Engine& e) {
    SceneObject& canvas = ui::canvas(e);
    auto& ctrl = canvas.addComponent<LoginForm>();
    SceneObject& form = ui::area(canvas, "form");
    ctrl.loginEmail =
        &ui::input(form, "loginEmail", "E-mail", InputField::ContentType::EmailAddress,
                   ui::Place::centre(800, 120, 0, 400));
    ctrl.status = &ui::label(form, "status", "", ui::Place::centre(800, 80, 0, 600));
    ctrl.dialCode =
        &ui::dropdown(form, "dialCode", {"India", "Nepal"}, ui::Place::centre(800, 120, 0, 200));
    // The lambda holds a reference to the LoginForm component on the canvas, so that component has
    // to live as long as the button does.
    ui::button(
        form, "onLoginClicked", [&ctrl] { ctrl.onLoginClicked(); }, {}, "Log in");
    auto& locked = ui::button(
        form, "onLockedClicked", [] {}, ui::Place::centre(400, 100, 0, -300));
    locked.setInteractable(false);
    // Both popup panels go on the canvas after form, while the button lies inside form at the same
    // centre. Its 200 by 100 area fits within their 300 by 300, so a tap on it meets a popup
    // first.
    ui::panel(canvas, "popup", Color::white(), ui::Place::centre(300, 300, 0, -700));
    ui::button(
        form, "under popup", [] {}, ui::Place::centre(200, 100, 0, -700));
    ui::panel(canvas, "popup", Color::white(), ui::Place::centre(300, 300, 0, -700));
}

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world->sceneRegistry().add("Login", buildLogin);
        world->sceneRegistry().add("Menu 1",
                                   [](Engine& e) { ui::label(ui::canvas(e), "title", "Menu"); });
    }
    int run(const std::string& script) {
        out.str("");
        err.str("");
        return talvero::app::runScriptText(*world, script, out, err);
    }
    TestWorld world{540, 960};
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, ScriptDrivesTheFormToTheNextScene) {
    // Names that run to the end of the line need no quotes, as in "expect scene Menu 1". "Menu 1"
    // is quoted after "expect active" because the word no still follows it. The first tap leaves
    // the form open, since option 1 is chosen only later.
    int code = run("# login\n"
                   "load Login\n"
                   "expect scene Login\n"
                   "type loginEmail a b@c.in\n"
                   "expect text loginEmail a b@c.in\n"
                   "tap onLoginClicked\n"
                   "expect text status Hello a b@c.in\n"
                   "expect interactable onLockedClicked no\n"
                   "expect active \"Menu 1\" no\n"
                   "key back\n"
                   "expect text form/status back 1\n"
                   "choose dialCode 1\n"
                   "expect text dialCode Nepal\n"
                   "tap onLoginClicked\n"
                   "expect scene Menu 1\n"
                   "dump\n");
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The 400 by 32 label is centred in the 540 by 960 canvas: (540 - 400) / 2 = 70 and (960 - 32)
    // / 2 = 464. A child is indented by two spaces.
    EXPECT_EQ(out.str(), "Canvas @0,0 540x960\n  title \"Menu\" @70,464 400x32\n");
}

TEST_F(ScriptRunnerTest, TimeCommandsStepExactFrames) {
    auto start = world->frameCount();
    EXPECT_EQ(run("wait 0.5\nframes 3\nframes 0\n"), 0);
    // Half a second is 30 frames at 60 a second, then come 3 more, and "frames 0" is accepted and
    // adds none.
    EXPECT_EQ(world->frameCount() - start, 33u);
    start = world->frameCount();
    EXPECT_EQ(run("load Login\ntap onLoginClicked\n"), 0);
    EXPECT_EQ(world->frameCount() - start, 3u); // load: 1, tap: press frame and release frame
}

struct FailCase {
    const char* label;
    const char* script;
    const char* message;
};

class ScriptFailureTest : public ScriptRunnerTest,
                          public ::testing::WithParamInterface<FailCase> {};

TEST_P(ScriptFailureTest, FirstFailureIsReportedWithItsLineAndExitCode) {
    EXPECT_EQ(run(GetParam().script), 1);
    // The whole error text has to equal one message, so a script that went on after its first
    // failure and reported another would not pass.
    EXPECT_EQ(err.str(), GetParam().message);
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailureTest,
    ::testing::Values(
        FailCase{"WrongText", "load Login\n\nexpect text status Bye\nexpect scene Nowhere\n",
                 "line 3: expected text \"Bye\", found \"\"\n"},
        FailCase{"WrongScene", "load Login\nexpect scene Menu 1\n",
                 "line 2: expected scene \"Menu 1\", found scene \"Login\"\n"},
        FailCase{"UnknownScene", "load Nowhere\n",
                 "line 1: expected scene \"Nowhere\", found no such scene\n"},
        FailCase{"TapNotInteractable", "load Login\ntap onLockedClicked\n",
                 "line 2: expected \"onLockedClicked\" tappable, found not interactable\n"},
        FailCase{"TapCovered", "load Login\ntap under popup\n",
                 "line 2: expected \"under popup\" tappable, found covered by \"popup\"\n"},
        FailCase{"TapMissing", "load Login\ntap nothing here\n",
                 "line 2: expected object \"nothing here\", found none\n"},
        FailCase{"ActiveMismatch", "load Login\nexpect active loginEmail no\n",
                 "line 2: expected \"loginEmail\" active no, found yes\n"},
        FailCase{"ChooseOutOfRange", "load Login\nchoose dialCode 2\n",
                 "line 2: expected an option index from 0 to 1, found \"2\"\n"},
        FailCase{"UnknownCommand", "load Login\nfly away\n",
                 "line 2: expected a command, found \"fly\"\n"}),
    testing_support::byLabel);

TEST_F(ScriptRunnerTest, OtherModulesAddCommands) {
    // next() takes one word, or a quoted group without its quotes, and rest() takes what remains
    // with the spaces at both ends removed. Returning true lets the script end with code 0.
    talvero::app::addScriptCommand("note",
                                   [](talvero::app::ScriptContext& c, talvero::app::ScriptArgs& a) {
                                       std::string first, rest;
                                       a.next(first);
                                       a.rest(rest);
                                       c.out << "[" << first << "|" << rest << "]\n";
                                       return true;
                                   });
    EXPECT_EQ(run("note \"two words\" and the rest  \n"), 0);
    EXPECT_EQ(out.str(), "[two words|and the rest]\n");
}

TEST_F(ScriptRunnerTest, InputCommandsReachTheEngineAndBadOnesFail) {
    EXPECT_EQ(run("load Login\ntouch 0 down 100 200\n"), 0);
    // The script never lifts the finger, so the touch is still counted after the run has ended.
    EXPECT_EQ(world->input().touchCount(), 1);
    EXPECT_EQ(run("gyro 1 2\n"), 1);
    EXPECT_NE(err.str().find("line 1: expected gyro with valid arguments"), std::string::npos);
}

TEST_F(ScriptRunnerTest, CaptureWritesThePngOfTheFrame) {
    // One name per process: test runs of other checkouts share the folder.
    std::string path =
        ::testing::TempDir() + "runner-capture-" + std::to_string(::getpid()) + ".png";
    // A leftover file with this name would let the check pass without a capture.
    std::remove(path.c_str());
    EXPECT_EQ(run("load Login\ncapture " + path + "\n"), 0) << err.str();
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[8] = {};
    EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG signature has the letters PNG in its second to fourth bytes, so index 1 is the P.
    EXPECT_EQ(sig[1], 'P');
    EXPECT_EQ(run("capture " + path + "/under-a-file.png\n"), 1); // a file is no folder
    std::remove(path.c_str());
}

TEST(ScriptStart, LoadFirstSkipsTheFirstScene) {
    EXPECT_TRUE(talvero::app::scriptStartsWithLoad("# c\n\nload Menu 1\n"));
    EXPECT_FALSE(talvero::app::scriptStartsWithLoad("tap x\nload Menu 1\n"));
}

} // namespace
