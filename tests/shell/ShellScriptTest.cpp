/*
 * Runs text scripts against the app's scenes and checks the result code and the error text. One
 * script walks the whole way from the splash to the popup, and the other has to fail.
 */
#include "ShellFixture.h"

#include "app/ScriptRunner.h"
#include "platform/io/Files.h"

#include <sstream>

namespace talvero::test {
namespace {

TEST_F(ShellTest, ScriptWalksFromTheSplashToTheCustomisePopup) {
    // Without a stored user the door choice would lead to the login scene and leave the flag
    // checked at the end unset.
    signIn();
    // The script is read from the source tree, with a limit of 1 MiB.
    auto text = platform::files::readAll(
        std::string(TALVERO_SOURCE_DIR) + "/tests/shell/splash_to_popup.script", 1u << 20);
    ASSERT_TRUE(text);
    open("Splash");
    std::ostringstream out, err;
    EXPECT_EQ(app::runScriptText(engine(), *text, out, err), 0) << err.str();
    EXPECT_TRUE(Statics_NonDestructables::inst->_isDoorSelected);
}

TEST_F(ShellTest, ScriptReportsAnUnmetExpectationOnTheHomeMenu) {
    open("Menu 1");
    std::ostringstream out, err;
    // The popup is still hidden, so this control can't be tapped. The run returns 1 and the error
    // names the script line.
    EXPECT_EQ(app::runScriptText(engine(), "tap onWindowCustomiseSelected\n", out, err), 1);
    EXPECT_NE(err.str().find("line 1"), std::string::npos);
    EXPECT_EQ(scene(), "Menu 1");
}

} // namespace
} // namespace talvero::test
