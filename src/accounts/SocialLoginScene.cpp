#include "accounts/AccountScenes.h"
#include "accounts/SocialLogin.h"
#include "platform/ui/Bind.h"
#include "shell/IconButton.h"
#include "shell/Icons.h"
#include "shell/Theme.h"

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::SceneObject;
using platform::ui::Place;
using S = SocialLogin;

// A column of buttons, each named and captioned after its handler.
void buttons(SceneObject& panel, S& s, std::initializer_list<ui::Action<S>> list, float top = 160) {
    float y = top;
    for (const auto& row : list) {
        ui::style(ui::button(panel, s, row, Place::at(Align::Top, 0, -y, 860, 100)),
                  theme::button::plain);
        y += 115;
    }
}

} // namespace

void buildSocialLoginScene(platform::Engine& engine) {
    auto& s = engine.createObject("SocialLogin").addComponent<S>();
    auto& root = ui::canvas(engine);
    auto& menu = ui::field<&S::pnlMenu>(s, ui::panel(root, {}, theme::surface));
    ui::label(menu, "Title", "Social sign-in", Place::at(Align::Top, 0, -40, 900, 100),
              theme::size::heading);
    buttons(menu, s,
            {ui::action<&S::BtnGoogle_Click>(), ui::action<&S::BtnFacebook_Click>(),
             ui::action<&S::BtnOpenLog_Click>()});

    auto& google = ui::field<&S::pnlGoogle>(s, ui::panel(root, {}, theme::surface));
    buttons(
        google, s,
        {ui::action<&S::BtnGoogle_ManualInit_Click>(), ui::action<&S::BtnGoogle_SignIn_Click>(),
         ui::action<&S::BtnGoogle_SignInSilently_Click>(), ui::action<&S::BtnGoogle_UserId_Click>(),
         ui::action<&S::BtnGoogle_DisplayName_Click>(), ui::action<&S::BtnGoogle_ImageUrl_Click>(),
         ui::action<&S::BtnGoogle_EmailAddress_Click>(), ui::action<&S::BtnGoogle_IdToken_Click>(),
         ui::action<&S::BtnGoogle_AuthCode_Click>(), ui::action<&S::BtnGoogle_Logout_Click>()});
    google.setActive(false);

    auto& facebook = ui::field<&S::pnlFacebook>(s, ui::panel(root, {}, theme::surface));
    buttons(
        facebook, s,
        {ui::action<&S::BtnFacebook_ManualInit_Click>(), ui::action<&S::BtnFacebook_Login_Click>(),
         ui::action<&S::BtnFacebook_DisplayName_Click>(), ui::action<&S::BtnFacebook_Email_Click>(),
         ui::action<&S::BtnFacebook_Id_Click>(), ui::action<&S::BtnFacebook_PhotoUrl_Click>(),
         ui::action<&S::BtnFacebook_ShareLink_Click>(),
         ui::action<&S::BtnFacebook_SharePhoto_Click>(),
         ui::action<&S::BtnFacebook_Logout_Click>()});
    facebook.setActive(false);

    auto& twitter = ui::field<&S::pnlTwitter>(s, ui::panel(root, {}, theme::surface));
    ui::label(twitter, "Text", "Twitter", Place::centre(800, 120), theme::size::lead);
    twitter.setActive(false);

    auto& status = ui::field<&S::statusText>(
        s, ui::label(root, {}, "", Place::bottom(420, 0, 40), theme::size::fine, Align::TopLeft));
    ui::field<&S::txtStatus>(s, status); // the object and its label are both held

    auto& log = ui::field<&S::pnlLog>(s, ui::panel(root, {}, theme::page));
    ui::label(log, "log", "", Place::fill(40, 300, 40, 160), theme::size::fine, Align::TopLeft);
    s.logText = log.findChild("log")->getComponent<platform::TextLabel>();
    buttons(log, s, {ui::action<&S::BtnBackLog_Click>(), ui::action<&S::BtnClearLog_Click>()},
            1650);
    log.setActive(false);

    ui::field<&S::btnBack>(
        s, ui::style(ui::button<&S::BtnBack_Click>(
                         root, s, Place::at(Align::TopLeft, 30, -30, 200, 100), "Back"),
                     theme::button::plain));
    addIcon(*s.btnBack->getComponent<platform::Button>(), icons::back(), 40);
}

} // namespace talvero
