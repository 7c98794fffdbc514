#include "accounts/AccountScenes.h"
#include "accounts/SocialLogin.h"
#include "platform/ui/Builder.h"

namespace talvero {

namespace {
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;

using Handler = void (SocialLogin::*)();

// A column of buttons, each named after its handler.
void buttons(platform::Engine& engine, SceneObject& panel,
             std::initializer_list<std::pair<const char*, Handler>> list, float top = 160) {
    float y = top;
    for (auto& [name, h] : list) {
        Handler m = h;
        platform::ui::button(
            panel, name,
            [&engine, m] {
                if (auto* c = engine.findComponent<SocialLogin>(true))
                    (c->*m)();
            },
            Place::at(Align::Top, 0, -y, 860, 100), name);
        y += 115;
    }
}
} // namespace

void buildSocialLoginScene(platform::Engine& engine) {
    namespace ui = platform::ui;
    auto& root = ui::canvas(engine);
    SocialLogin s;
    s.pnlMenu = &ui::panel(root, "pnlMenu", Color::white());
    ui::label(*s.pnlMenu, "Title", "Social sign-in", Place::at(Align::Top, 0, -40, 900, 100), 56);
    buttons(engine, *s.pnlMenu,
            {{"BtnGoogle_Click", &SocialLogin::BtnGoogle_Click},
             {"BtnFacebook_Click", &SocialLogin::BtnFacebook_Click},
             {"BtnOpenLog_Click", &SocialLogin::BtnOpenLog_Click}});

    s.pnlGoogle = &ui::panel(root, "pnlGoogle", Color::white());
    buttons(engine, *s.pnlGoogle,
            {{"BtnGoogle_ManualInit_Click", &SocialLogin::BtnGoogle_ManualInit_Click},
             {"BtnGoogle_SignIn_Click", &SocialLogin::BtnGoogle_SignIn_Click},
             {"BtnGoogle_SignInSilently_Click", &SocialLogin::BtnGoogle_SignInSilently_Click},
             {"BtnGoogle_UserId_Click", &SocialLogin::BtnGoogle_UserId_Click},
             {"BtnGoogle_DisplayName_Click", &SocialLogin::BtnGoogle_DisplayName_Click},
             {"BtnGoogle_ImageUrl_Click", &SocialLogin::BtnGoogle_ImageUrl_Click},
             {"BtnGoogle_EmailAddress_Click", &SocialLogin::BtnGoogle_EmailAddress_Click},
             {"BtnGoogle_IdToken_Click", &SocialLogin::BtnGoogle_IdToken_Click},
             {"BtnGoogle_AuthCode_Click", &SocialLogin::BtnGoogle_AuthCode_Click},
             {"BtnGoogle_Logout_Click", &SocialLogin::BtnGoogle_Logout_Click}});
    s.pnlGoogle->setActive(false);

    s.pnlFacebook = &ui::panel(root, "pnlFacebook", Color::white());
    buttons(engine, *s.pnlFacebook,
            {{"BtnFacebook_ManualInit_Click", &SocialLogin::BtnFacebook_ManualInit_Click},
             {"BtnFacebook_Login_Click", &SocialLogin::BtnFacebook_Login_Click},
             {"BtnFacebook_DisplayName_Click", &SocialLogin::BtnFacebook_DisplayName_Click},
             {"BtnFacebook_Email_Click", &SocialLogin::BtnFacebook_Email_Click},
             {"BtnFacebook_Id_Click", &SocialLogin::BtnFacebook_Id_Click},
             {"BtnFacebook_PhotoUrl_Click", &SocialLogin::BtnFacebook_PhotoUrl_Click},
             {"BtnFacebook_ShareLink_Click", &SocialLogin::BtnFacebook_ShareLink_Click},
             {"BtnFacebook_SharePhoto_Click", &SocialLogin::BtnFacebook_SharePhoto_Click},
             {"BtnFacebook_Logout_Click", &SocialLogin::BtnFacebook_Logout_Click}});
    s.pnlFacebook->setActive(false);

    s.pnlTwitter = &ui::panel(root, "pnlTwitter", Color::white());
    ui::label(*s.pnlTwitter, "Text", "Twitter", Place::centre(800, 120), 48);
    s.pnlTwitter->setActive(false);

    auto& status = ui::label(root, "txtStatus", "", Place::bottom(420, 0, 40), 36, Align::TopLeft);
    s.txtStatus = &status.object();
    s.statusText = &status;

    s.pnlLog = &ui::panel(root, "pnlLog", Color::rgba8(250, 250, 250));
    s.logText = &ui::label(*s.pnlLog, "log", "", Place::fill(40, 300, 40, 160), 36, Align::TopLeft);
    buttons(engine, *s.pnlLog,
            {{"BtnBackLog_Click", &SocialLogin::BtnBackLog_Click},
             {"BtnClearLog_Click", &SocialLogin::BtnClearLog_Click}},
            1650);
    s.pnlLog->setActive(false);

    auto& back = ui::button(
        root, "btnBack",
        [&engine] {
            if (auto* c = engine.findComponent<SocialLogin>(true))
                c->BtnBack_Click();
        },
        Place::at(Align::TopLeft, 30, -30, 200, 100), "Back");
    s.btnBack = &back.object();

    engine.createObject("SocialLogin").addComponent<SocialLogin>(s);
}

} // namespace talvero
