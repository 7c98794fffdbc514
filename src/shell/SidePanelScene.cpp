#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"
#include "shell/SidePanelMenu.h"
#include "shell/SidePanelScript.h"

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using ui::Place;

const Color kRow = Color::rgba8(240, 243, 247);
const Color kDark = Color::rgba8(34, 40, 49);

template <typename T> struct Item {
    const char* handler;
    void (T::*fn)();
    const char* caption;
};

template <typename T, size_t N>
void items(SceneObject& parent, const Place& place, T& menu, const Item<T> (&list)[N]) {
    auto& sv = ui::scrollView(parent, "items", place);
    SceneObject& content = sv.content->object();
    content.getComponent<platform::VerticalLayout>()->spacing = 8;
    for (const auto& it : list) {
        auto fn = it.fn;
        platform::Button& b = ui::button(
            content, it.handler, [&menu, fn] { (menu.*fn)(); }, Place::sized(800, 100), it.caption);
        b.object().getComponent<platform::Image>()->color = kRow;
    }
}

} // namespace

const std::vector<SocialLink>& socialLinks() {
    static const std::vector<SocialLink> links = {
        {"Facebook", "https://www.facebook.com/talvero"},
        {"Instagram", "https://www.instagram.com/talvero"},
        {"YouTube", "https://www.youtube.com/@talvero"},
        {"LinkedIn", "https://www.linkedin.com/company/talvero"},
    };
    return links;
}

SidePanelMenu& addSidePanelMenu(SceneObject& parent) {
    auto& menu = parent.addComponent<SidePanelMenu>();
    using M = SidePanelMenu;
    static const Item<M> list[] = {
        {"onSidePanelAboutClicked", &M::onSidePanelAboutClicked, "About Talvero"},
        {"onUpvc", &M::onUpvc, "What is uPVC"},
        {"onUpvcBen", &M::onUpvcBen, "uPVC benefits"},
        {"onSidePanelWindowClicked", &M::onSidePanelWindowClicked, "Window catalogue"},
        {"onSidePanelDoorClicked", &M::onSidePanelDoorClicked, "Door catalogue"},
        {"onInnovation", &M::onInnovation, "Innovation"},
        {"onAwards", &M::onAwards, "Awards and accreditation"},
        {"onGreenwindows", &M::onGreenwindows, "Green windows"},
        {"onService", &M::onService, "Service infrastructure"},
        {"onSidePanelSiteReadyClicked", &M::onSidePanelSiteReadyClicked, "Site readiness"},
        {"onSidePanelTriviaClicked", &M::onSidePanelTriviaClicked, "Trivia"},
        {"onSidePanelProvideVidClicked", &M::onSidePanelProvideVidClicked, "Product videos"},
        {"onSidePanelLocateUsClicked", &M::onSidePanelLocateUsClicked, "Locate us"},
        {"onSidePanelContactUsClicked", &M::onSidePanelContactUsClicked, "Contact us"},
        {"onEditProfileClicked", &M::onEditProfileClicked, "Edit profile"},
        {"onSavedDesigns", &M::onSavedDesigns, "Saved designs"},
        {"onSidePanelPrivacyClicked", &M::onSidePanelPrivacyClicked, "Privacy policy"},
        {"onSidePanelTermsClicked", &M::onSidePanelTermsClicked, "Terms"},
    };
    items(parent, Place::fill(30, 30, 30, 20), menu, list);
    return menu;
}

SidePanelScript& addSidePanelScript(SceneObject& canvas) {
    auto& holder = ui::area(canvas, "SidePanelScript");
    auto& s = holder.addComponent<SidePanelScript>();

    Place edge;
    edge.anchorMin = {0, 0};
    edge.anchorMax = {0, 1};
    edge.pivot = {0, 0.5f};
    edge.size = {860, 0};
    edge.set = true;
    auto& panel = ui::panel(holder, "SidePanel", Color::white(), edge);
    auto* panelPtr = &panel;
    auto& open = ui::button(
        holder, "openSidePanel", [panelPtr] { panelPtr->setActive(true); },
        Place::at(Align::TopRight, -30, -50, 200, 120), "Menu");
    open.object().setSiblingIndex(0); // under the panel when it is open

    auto& head = ui::panel(panel, "profileHeader", kDark, Place::top(420));
    s.profilePic = &ui::picture(head, "profilePic", Place::at(Align::TopLeft, 40, -40, 200, 200),
                                platform::PictureView::Fit::Cover);
    s.userName = &ui::label(head, "userName", "Guest", Place::at(Align::TopLeft, 40, -260, 780, 70),
                            48, Align::Left);
    s.userName->color = Color::white();
    s.userName->bold = true;
    s.userEmail = &ui::label(head, "userEmail", "", Place::at(Align::TopLeft, 40, -330, 780, 60),
                             38, Align::Left);
    s.userEmail->color = Color::rgba8(200, 210, 220);
    ui::button(
        head, "closeSidePanel", [panelPtr] { panelPtr->setActive(false); },
        Place::at(Align::TopRight, -30, -40, 200, 110), "Close");

    using S = SidePanelScript;
    static const Item<S> list[] = {
        {"onSidePanelAboutClicked", &S::onSidePanelAboutClicked, "About Talvero"},
        {"onSidePanelWindowClicked", &S::onSidePanelWindowClicked, "Window catalogue"},
        {"onSidePanelDoorClicked", &S::onSidePanelDoorClicked, "Door catalogue"},
        {"onSidePanelLocateUsClicked", &S::onSidePanelLocateUsClicked, "Locate us"},
        {"onSidePanelProvideVidClicked", &S::onSidePanelProvideVidClicked, "Product videos"},
        {"onSidePanelSiteReadyClicked", &S::onSidePanelSiteReadyClicked, "Site readiness"},
        {"onSidePanelTriviaClicked", &S::onSidePanelTriviaClicked, "Trivia"},
        {"onSidePanelContactUsClicked", &S::onSidePanelContactUsClicked, "Contact us"},
        {"onSidePanelPrivacyClicked", &S::onSidePanelPrivacyClicked, "Privacy policy"},
        {"onSidePanelTermsClicked", &S::onSidePanelTermsClicked, "Terms"},
        {"onEditProfileClicked", &S::onEditProfileClicked, "Edit profile"},
    };
    items(panel, Place::fill(30, 190, 30, 440), s, list);

    auto& social = ui::area(panel, "socialLinks", Place::bottom(150, 20, 20));
    float x = 0;
    for (const auto& link : socialLinks()) {
        std::string url = link.url;
        auto& b = ui::button(
            social, ui::argumentName("OpenSocialLink", link.name),
            [&s, url] { s.OpenSocialLink(url); }, Place::at(Align::Left, x, 0, 195, 130),
            link.name);
        b.object().getComponent<platform::Image>()->color = kRow;
        if (auto* t = b.object().findChild("Text"))
            t->getComponent<platform::TextLabel>()->fontSize = 36;
        x += 205;
    }
    panel.setActive(false);

    auto& popup = ui::panel(holder, "_ExitPopup", Color(0, 0, 0, 0.6f));
    s._ExitPopup = &popup;
    auto& card = ui::panel(popup, "card", Color::white(), Place::centre(900, 560));
    ui::label(card, "question", "Do you want to leave this screen?",
              Place::at(Align::Top, 0, -60, 820, 160), 48, Align::Centre);
    auto& yes = ui::button(
        card, "onYesClicked", [&s] { s.onYesClicked(); },
        Place::at(Align::Bottom, -210, 60, 380, 140), "Yes");
    yes.object().getComponent<platform::Image>()->color = Color::rgba8(0, 124, 194);
    ui::button(
        card, "onNoClicked", [&s] { s.onNoClicked(); }, Place::at(Align::Bottom, 210, 60, 380, 140),
        "No")
        .object()
        .getComponent<platform::Image>()
        ->color = kRow;
    return s;
}

} // namespace talvero
