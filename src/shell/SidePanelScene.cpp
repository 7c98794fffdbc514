/*
 * Builds two side menus that share one scrolling list of entries. addSidePanelMenu puts the list
 * straight into a given parent, while addSidePanelScript makes a whole panel with open and close
 * buttons, a profile header, social links and a popup that asks before leaving. Both describe
 * their entries in a static table of handler and caption, which the items template turns into
 * buttons. The caption also decides the icon, so text and icon choice are tied.
 */
#include "platform/ui/Bind.h"
#include "shell/IconButton.h"
#include "shell/Icons.h"
#include "shell/ShellScenes.h"
#include "shell/SidePanelMenu.h"
#include "shell/SidePanelScript.h"
#include "shell/Theme.h"

#include <optional>
#include <string>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::SceneObject;
using ui::Place;

// The icon of an entry where one of the app's icons says what it opens.
std::optional<platform::Sprite> entryIcon(const std::string& caption) {
    // Matches the whole caption exactly: an entry whose text is changed in a table loses its icon
    // unless it is changed here too.
    if (caption == "Window catalogue")
        return icons::window();
    if (caption == "Door catalogue")
        return icons::door();
    if (caption == "Locate us")
        return icons::locate();
    if (caption == "Contact us")
        return icons::contact();
    if (caption == "Edit profile")
        return icons::account();
    return std::nullopt;
}

// Makes one button per table row, in table order. The table is taken as an array reference, so its
// length N is deduced and a new row needs no count changed. T is the menu component whose handlers
// the rows name, which lets both menus use this.
template <typename T, size_t N>
void items(SceneObject& parent, const Place& place, T& menu, const ui::Action<T> (&list)[N]) {
    auto& sv = ui::scrollView(parent, "items", place);
    SceneObject& content = sv.content->object();
    // With entries 100 high, the 18 rows of addSidePanelMenu take 18 * 100 + 17 * 8 = 1936, so the
    // list relies on scrolling.
    content.getComponent<platform::VerticalLayout>()->spacing = 8;
    constexpr float kIcon = 56;
    for (const auto& it : list) {
        auto& entry =
            ui::style(ui::button(content, menu, it, Place::sized(800, 100)), theme::button::quiet);
        // A row without a caption is looked up as an empty text. Entries without an icon are
        // indented by the same icon size, so that the captions line up.
        if (auto icon = entryIcon(it.caption ? it.caption : ""))
            addIcon(entry, *icon, kIcon);
        else
            indentCaption(entry, kIcon);
    }
}

} // namespace

const std::vector<SocialLink>& socialLinks() {
    // Built on the first call and kept for the whole run, so the reference handed out stays valid.
    static const std::vector<SocialLink> links = {
        {"Facebook", "https://www.facebook.com/talvero"},
        {"Instagram", "https://www.instagram.com/talvero"},
        {"YouTube", "https://www.youtube.com/@talvero"},
        {"LinkedIn", "https://www.linkedin.com/company/talvero"},
    };
    return links;
}

SidePanelMenu& addSidePanelMenu(SceneObject& parent) {
    // The component goes on the parent itself, and the buttons made below call into it.
    auto& menu = parent.addComponent<SidePanelMenu>();
    using M = SidePanelMenu;
    static const ui::Action<M> list[] = {
        ui::action<&M::onSidePanelAboutClicked>("About Talvero"),
        ui::action<&M::onUpvc>("What is uPVC"),
        ui::action<&M::onUpvcBen>("uPVC benefits"),
        ui::action<&M::onSidePanelWindowClicked>("Window catalogue"),
        ui::action<&M::onSidePanelDoorClicked>("Door catalogue"),
        ui::action<&M::onInnovation>("Innovation"),
        ui::action<&M::onAwards>("Awards and accreditation"),
        ui::action<&M::onGreenwindows>("Green windows"),
        ui::action<&M::onService>("Service infrastructure"),
        ui::action<&M::onSidePanelSiteReadyClicked>("Site readiness"),
        ui::action<&M::onSidePanelTriviaClicked>("Trivia"),
        ui::action<&M::onSidePanelProvideVidClicked>("Product videos"),
        ui::action<&M::onSidePanelLocateUsClicked>("Locate us"),
        ui::action<&M::onSidePanelContactUsClicked>("Contact us"),
        ui::action<&M::onEditProfileClicked>("Edit profile"),
        ui::action<&M::onSavedDesigns>("Saved designs"),
        ui::action<&M::onSidePanelPrivacyClicked>("Privacy policy"),
        ui::action<&M::onSidePanelTermsClicked>("Terms"),
    };
    items(parent, Place::fill(30, 30, 30, 20), menu, list);
    return menu;
}

SidePanelScript& addSidePanelScript(SceneObject& canvas) {
    // The holder carries the component, the open button, the panel and the popup. It stays active
    // while the panel inside it is switched, so the open button remains usable.
    auto& holder = ui::area(canvas, "SidePanelScript");
    auto& s = holder.addComponent<SidePanelScript>();

    Place edge;
    // Full height at the left edge and 860 wide: the anchors stretch it, so a height of 0 adds
    // nothing.
    edge.anchorMin = {0, 0};
    edge.anchorMax = {0, 1};
    edge.pivot = {0, 0.5f};
    edge.size = {860, 0};
    edge.set = true;
    auto& panel = ui::panel(holder, "SidePanel", theme::surface, edge);
    // The open and close actions run long after this function has returned, so they hold a copy of
    // this pointer. It is good for as long as the panel exists in the scene.
    auto* panelPtr = &panel;
    auto& open = ui::style(ui::button(
                               holder, "openSidePanel", [panelPtr] { panelPtr->setActive(true); },
                               Place::at(Align::TopRight, -30, -50, 200, 120), "Menu"),
                           theme::button::plain);
    open.object().setSiblingIndex(0); // under the panel when it is open

    using S = SidePanelScript;
    auto& head = ui::panel(panel, "profileHeader", theme::ink, Place::top(420));
    // The profile widgets are stored in the component's fields. The name shows "Guest" and the
    // mail line is blank until something fills them.
    ui::field<&S::profilePic>(s, ui::picture(head, {}, Place::at(Align::TopLeft, 40, -40, 200, 200),
                                             platform::PictureView::Fit::Cover));
    ui::style(ui::field<&S::userName>(s, ui::label(head, {}, "Guest",
                                                   Place::at(Align::TopLeft, 40, -260, 780, 70),
                                                   theme::size::lead, Align::Left)),
              {theme::size::lead, theme::surface, true});
    ui::field<&S::userEmail>(s,
                             ui::label(head, {}, "", Place::at(Align::TopLeft, 40, -330, 780, 60),
                                       theme::size::small, Align::Left))
        .color = theme::tint;
    ui::style(ui::button(
                  head, "closeSidePanel", [panelPtr] { panelPtr->setActive(false); },
                  Place::at(Align::TopRight, -30, -40, 200, 110), "Close"),
              theme::button::plain);

    static const ui::Action<S> list[] = {
        ui::action<&S::onSidePanelAboutClicked>("About Talvero"),
        ui::action<&S::onSidePanelWindowClicked>("Window catalogue"),
        ui::action<&S::onSidePanelDoorClicked>("Door catalogue"),
        ui::action<&S::onSidePanelLocateUsClicked>("Locate us"),
        ui::action<&S::onSidePanelProvideVidClicked>("Product videos"),
        ui::action<&S::onSidePanelSiteReadyClicked>("Site readiness"),
        ui::action<&S::onSidePanelTriviaClicked>("Trivia"),
        ui::action<&S::onSidePanelContactUsClicked>("Contact us"),
        ui::action<&S::onSidePanelPrivacyClicked>("Privacy policy"),
        ui::action<&S::onSidePanelTermsClicked>("Terms"),
        ui::action<&S::onEditProfileClicked>("Edit profile"),
    };
    // The insets keep the list between its neighbours: 440 is the header's 420 plus 20, and 190 is
    // the social strip's 20 + 150 plus 20.
    items(panel, Place::fill(30, 190, 30, 440), s, list);

    auto& social = ui::area(panel, "socialLinks", Place::bottom(150, 20, 20));
    // Buttons are 195 wide and step by 205, so the four links start at 0, 205, 410 and 615 and end
    // at 810. The strip is 860 - 2 * 20 = 820 wide, so a fifth link would need a new layout.
    float x = 0;
    for (const auto& link : socialLinks()) {
        // The action keeps its own copy of the address and a reference to the component, which
        // must outlive the button.
        std::string url = link.url;
        auto& b = ui::button(
            social, ui::argumentName("OpenSocialLink", link.name),
            [&s, url] { s.OpenSocialLink(url); }, Place::at(Align::Left, x, 0, 195, 130),
            link.name);
        ui::style(b, theme::button::quiet);
        // The smaller font is applied if the button has a "Text" child; without one the button is
        // left as it is.
        if (auto* t = b.object().findChild("Text"))
            t->getComponent<platform::TextLabel>()->fontSize = theme::size::fine;
        x += 205;
    }
    // Switched off once all its parts are in place; the open button shows it.
    panel.setActive(false);

    // A child of the holder and not of the panel, so closing the panel does not hide the question.
    // Made after the panel, it also lies above it.
    auto& popup = ui::field<&S::_ExitPopup>(s, ui::panel(holder, {}, theme::dim));
    auto& card = ui::panel(popup, "card", theme::surface, Place::centre(900, 560));
    ui::label(card, "question", "Do you want to leave this screen?",
              Place::at(Align::Top, 0, -60, 820, 160), theme::size::lead, Align::Centre);
    // Yes and No are 380 wide with centres at -210 and 210, which leaves 40 between them.
    ui::style(
        ui::button<&S::onYesClicked>(card, s, Place::at(Align::Bottom, -210, 60, 380, 140), "Yes"),
        theme::button::primary);
    ui::style(
        ui::button<&S::onNoClicked>(card, s, Place::at(Align::Bottom, 210, 60, 380, 140), "No"),
        theme::button::quiet);
    return s;
}

} // namespace talvero
