/*
 * Builds the about menu: a page with a back button and a scrolling column of buttons made from one
 * table. The AboutMenuManager component is created first, because the back button and the column's
 * buttons are bound to that instance.
 */
#include "content/AboutMenuManager.h"
#include "content/ContentScenes.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

void buildAboutMenuScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& menu = engine.createObject("AboutMenuManager").addComponent<AboutMenuManager>();
    auto frame = content::informationPage(engine, "About");
    content::backButton<&AboutMenuManager::onBackFromAboutTal>(frame, menu);
    using M = AboutMenuManager;
    // Static, so the table is built once, on the first call. It pairs a method with a caption and
    // holds no menu object; the current one is passed in when the buttons are made.
    static const ui::Action<M> entries[] = {
        ui::action<&M::onAboutTalveroClicked>("About Talvero"),
        ui::action<&M::onUpvcClicked>("What is uPVC"),
        ui::action<&M::onUpvcBenClicked>("Benefits of uPVC"),
        ui::action<&M::onwindowTypesClicked>("Window types"),
        ui::action<&M::onDoorTypesClicked>("Door types"),
        ui::action<&M::onDealerNetworkClicked>("Dealer network"),
        ui::action<&M::onContactFormClicked>("Contact form"),
        ui::action<&M::onInnovationsClicked>("Innovations"),
        ui::action<&M::onAwardsAccreditionsClicked>("Awards and accreditations"),
        ui::action<&M::onGreenWindowsClicked>("Green windows"),
        ui::action<&M::onInfraSerClicked>("Service infrastructure"),
        ui::action<&M::onProductVidsClicked>("Product videos"),
        ui::action<&M::onBackButtonClicked>("The Talvero page"),
    };
    auto& column = content::scrollingColumn(*frame.body, "buttons", Place::fill(40, 0, 40, 0), 20);
    // Table order is the order in which buttons are added, so a new entry needs only a new row.
    for (const auto& e : entries)
        ui::style(ui::button(column, menu, e, Place::sized(1000, 120)), theme::button::plain);
}

} // namespace talvero
