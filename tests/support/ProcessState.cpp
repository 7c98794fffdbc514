/*
 * Writes starting values into the app's static fields and hooks that reset into GoogleTest.
 * Initialising `registered` appends a listener, and the framework then calls its OnTestStart ahead
 * of constructing each test's fixture. Values set in a fixture's constructor or SetUp therefore
 * survive, while those set in SetUpTestSuite are overwritten before the first test body.
 */
#include "support/ProcessState.h"

#include "accounts/CountryCodeHandler.h"
#include "customise/behaviours/cameras/GyroscopicTouchCamera.h"
#include "customise/behaviours/cameras/PinchToZoomTest1.h"
#include "customise/behaviours/cameras/PinchZoom.h"
#include "customise/behaviours/gestures/TouchHandler.h"
#include "customise/behaviours/gestures/TouchLogicV2.h"
#include "customise/menus/CustomiseMenu.h"
#include "customise/menus/CustomiseMenuDoor.h"
#include "customise/menus/CustomiseMenuDoor_AL.h"
#include "customise/menus/CustomiseMenu_AL.h"
#include "services/Constants.h"
#include "shell/CanvasGroupFader.h"
#include "shell/SidePanelScript.h"
#include "shell/Statics_NonDestructables.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

void resetProcessState() {
    using namespace talvero;
    Constant::Constants::product_type = 1;
    Constant::Constants::location_type = 0;
    Constant::Constants::video_url.clear();
    Constant::Constants::prefs = "Menu";
    Constant::Constants::base_url.clear();

    // An emptied pointer keeps a test from finding an object that an earlier test left in these
    // statics.
    Statics_NonDestructables::inst.reset();
    Statics::inst.reset();
    SidePanelScript::isCloseClicked = false;
    CanvasGroupFader::lastStarted.reset();

    CustomiseMenu::customiseMenu = false;
    CustomiseMenu_AL::customiseMenu = false;
    CustomiseMenuDoor::customiseMenuDoor = false;
    CustomiseMenuDoor_AL::customiseMenuDoor = false;

    CountryCodes::countryCodes.reset();
    CountryCodeHandler::_dropdownOptions.clear();
    CountryCodeHandler::instance.reset();

    Brixolite::GyroscopicTouchCamera::instance.reset();
    PinchZoom::selectedObject.reset();
    PinchToZoomTest1::prevPos = {0, 0, 0};
    TouchLogicV2::currTouch = 0;

    TouchHandler::currentInstance.reset();
    // These literals repeat the fields' starting values, so a default changed in TouchHandler has
    // to be changed here too, or tests run with the old one.
    TouchHandler::_tapTimeout = 0.15f;
    TouchHandler::_longPressTime = 0.5f;
    TouchHandler::_measureUnits = TouchHandler::UnitTypes::Centimeter;
    TouchHandler::_swipeThreshold = 50.f;
    TouchHandler::_dragThreshold = 0.f;
    TouchHandler::screenPixelsPerCm = 0.f;
    TouchHandler::touches.clear();
    TouchHandler::_touchCache.clear();
    TouchHandler::swipeSpeed = 0.f;
    // Ended together with active = false means no pinch is under way; the ratios restart at 1,
    // which scales nothing, and the distances at 0.
    TouchHandler::Pinch::phase = platform::TouchPhase::Ended;
    TouchHandler::Pinch::active = false;
    TouchHandler::Pinch::pinchDelay = 0.2f;
    TouchHandler::Pinch::distance = 0.f;
    TouchHandler::Pinch::ratio = 1.f;
    TouchHandler::Pinch::lastDistance = 0.f;
    TouchHandler::Pinch::lastRatio = 1.f;
}

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetProcessState(); }
};

// Registered before main() runs the tests, so every test starts from a fresh process state.
const bool registered = [] {
    // The listener list owns what it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<ResetBeforeEachTest>().release());
    // Nothing here reads the value; it gives the constant an initialiser, and running that is what
    // appends the listener.
    return true;
}();

} // namespace

} // namespace testing_support
