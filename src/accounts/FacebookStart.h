#pragma once

#include "platform/core/Handle.h"
#include "platform/device/SocialSignIn.h"

namespace talvero {

// Initialises Facebook for a screen; its InitCallback and HideCallback run only while the screen
// still lives.
template <class Screen> void initialiseFacebook(platform::SocialSignIn& social, Screen& screen) {
    platform::Handle<Screen> self(&screen);
    social.facebookInit(
        [self] {
            if (self)
                self->InitCallback();
        },
        [self](bool appShown) {
            if (self)
                self->HideCallback(appShown);
        });
}

} // namespace talvero
