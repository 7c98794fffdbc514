/*
 * Shows either the about picture or the options picture, starting with about, and returns to "Menu
 * 1" on back.
 */
#include "content/TalveroEdge.h"

#include "platform/core/Engine.h"

namespace talvero {

void TalveroEdge::show(bool options) {
    // The old picture is hidden before the new one is shown, so the two do not overlap; either may
    // be null.
    if (options) {
        if (aboutImage)
            aboutImage->setActive(false);
        if (optionImage)
            optionImage->setActive(true);
    } else {
        if (optionImage)
            optionImage->setActive(false);
        if (aboutImage)
            aboutImage->setActive(true);
    }
}

void TalveroEdge::beforeFirstFrame() {
    show(false);
}
void TalveroEdge::onOptionsFromTalveroEdge() {
    show(true);
}
void TalveroEdge::onBackFromOption() {
    show(false);
}
void TalveroEdge::onBackFromTalveroEdge() {
    engine().loadScene("Menu 1");
}

} // namespace talvero
