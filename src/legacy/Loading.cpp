/*
 * Runs the older home screen: touches page the ad strip, and button handlers open the pop-up menu
 * or load another scene. The menu's state is kept in menuIsOpen, which the menu button reads to
 * choose between opening and closing. Objects that are not set are skipped.
 */
#include "legacy/Loading.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectArea.h"

namespace talvero {

void Loading::beforeFirstFrame() {
    if (LoadingScreen)
        LoadingScreen->setActive(false);
    if (m_AnimUi) {
        m_AnimUi->setEnabled(false);
        m_AnimUi->setBool("IsClosed", false);
    }
    screenCenterX = float(engine().input().screenWidth) * 0.5f;
}

void Loading::everyFrame() {
    const auto& in = engine().input();
    if (in.touchCount() == 0)
        return;
    // Only the first touch counts, and only in the frame it begins, so a held finger pages once. A
    // touch exactly on the centre line does nothing.
    const platform::Touch& t = in.touch(0);
    if (t.phase != platform::TouchPhase::Began)
        return;
    auto* slider = AdSlider ? AdSlider->getComponent<platform::RectArea>() : nullptr;
    if (t.position.x > screenCenterX) {
        platform::log::debug("MoveRight");
        if (!slider)
            return;
        const float p = slider->anchoredPosition.x;
        // Steps from 0 to -1080 and from there to -2160, where the test fails and the strip stays
        // on its last page.
        if (p >= -kPageStep && p <= 0)
            slider->anchoredPosition.x = p - kPageStep;
    } else if (t.position.x < screenCenterX) {
        platform::log::debug("MoveLeft");
        if (!slider)
            return;
        const float p = slider->anchoredPosition.x;
        // Steps from -2160 to -1080 and then to 0, where the test fails.
        if (p <= -kPageStep)
            slider->anchoredPosition.x = p + kPageStep;
    }
}

void Loading::onAboutTalveroClicked() {
    platform::log::debug("Loaded About");
    engine().loadScene("AboutTalvero");
}

void Loading::onCustomiseClicked() {
    platform::log::debug("Loaded Customise");
    // The overlay is shown before the load is asked for.
    if (LoadingScreen)
        LoadingScreen->setActive(true);
    engine().loadScene("Visualise");
}

void Loading::onWindowsClicked() {
    platform::log::debug("Loaded Window");
    engine().loadScene("WindowVisualisation");
}

void Loading::onDoorClicked() {
    platform::log::debug("Loaded Door");
    engine().loadScene("DoorVisualisationBal");
}

void Loading::onMenuButtonClicked() {
    if (menuIsOpen == 0) {
        menuIsOpen = 1;
        if (m_AnimUi) {
            m_AnimUi->setEnabled(true);
            m_AnimUi->play("MenuSpawn");
        }
        return;
    }
    closeMenu();
}

void Loading::onBackFromAnimClicked() {
    closeMenu();
}

void Loading::closeMenu() {
    menuIsOpen = 0;
    if (m_AnimUi) {
        m_AnimUi->setBool("IsClosed", true);
        m_AnimUi->play("MenuSpawnBack");
    }
}

} // namespace talvero
