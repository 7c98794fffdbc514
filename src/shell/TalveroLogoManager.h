#pragma once

#include "shell/CanvasGroupFader.h"

namespace talvero {

// Fades the logo on its object out shortly after it is shown.
class TalveroLogoManager : public platform::Behaviour {
public:
    platform::Handle<CanvasGroupFader> _canvasGroupTalveroLogo;

    void initialise() override;
    void onEnabled() override;
    void onDisabled() override;
    void FadeInOut();
};

} // namespace talvero
