#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace talvero {

// A side menu that asks before leaving, for screens that hold the device camera. A confirmed
// leave raises isCloseClicked so the live-view customisers let go of the camera.
class SidePanelScript : public platform::Behaviour {
public:
    platform::SceneObject* _ExitPopup = nullptr;
    bool _talveroabout = false;
    bool _windowviz = false;
    bool _doorviz = false;
    bool _locateus = false;
    bool _prodVid = false;
    bool _Siteready = false;
    bool _trivia = false;
    bool _Contactus = false;
    bool _privacy = false;
    bool _terms = false;
    bool _editprof = false;
    static inline bool isCloseClicked = false;
    platform::TextLabel* userName = nullptr;
    platform::TextLabel* userEmail = nullptr;
    platform::PictureView* profilePic = nullptr;

    void beforeFirstFrame() override;

    void onSidePanelAboutClicked();
    void onSidePanelWindowClicked();
    void onSidePanelDoorClicked();
    void onSidePanelLocateUsClicked();
    void onSidePanelProvideVidClicked();
    void onSidePanelSiteReadyClicked();
    void onSidePanelTriviaClicked();
    void onSidePanelContactUsClicked();
    void onSidePanelPrivacyClicked();
    void onSidePanelTermsClicked();
    void onEditProfileClicked();
    void onYesClicked();
    void onNoClicked();
    void OpenSocialLink(const std::string& url);

    platform::Routine UpdateImage(std::string filepath);

private:
    void remember(bool SidePanelScript::*target);
};

} // namespace talvero
