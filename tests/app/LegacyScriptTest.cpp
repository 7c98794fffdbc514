// The older home screen walked by a runner script into the visualise screen, a window and back.
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One script goes to the runner in a single call, so its steps share one world and build on each
// other: the handle and trim choices act on the casement window opened earlier, and the closing
// scene check relies on both back taps having run in order.
TEST(LegacyScript, OlderHomeToACustomisedCasementWindowAndBack) {
    testing_support::TestWorld world;
    // Registration comes first because the script's opening line loads a scene by name.
    talvero::app::registerAllScenes(world->sceneRegistry());
    std::ostringstream out, err;
    // The adjacent literals join into one text, so each carries its own \n to stay a separate
    // command. Object names holding a space are quoted, as in "CasementWindow/_Handles 61".
    const int code =
        talvero::app::runScriptText(*world,
                                    "load MainMenu\n"
                                    "tap onCustomiseClicked\n"
                                    "expect scene Visualise\n"
                                    "tap onCasementWindowClicked\n"
                                    "expect active CasementWindow yes\n"
                                    "tap onHandlesClicked\n"
                                    "tap onDSCClicked\n"
                                    "expect active \"CasementWindow/_Handles 2\" yes\n"
                                    "choose m_Dropdown 30\n"
                                    "expect active \"CasementWindow/_Handles 61\" yes\n"
                                    "choose m_TrimsDropdown 2\n"
                                    "expect active \"CasementWindow/trims 2\" yes\n"
                                    "tap onTexturesClicked\n"
                                    "tap onWalnutClicked\n"
                                    "tap onBackFrom3DVizClicked\n"
                                    "tap onBackFromSelectionClicked\n"
                                    "expect scene MainMenu\n",
                                    out, err);
    EXPECT_EQ(code, 0) << err.str();
}

} // namespace
