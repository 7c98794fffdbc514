#include "content/AboutMenuManager.h"
#include "content/ContentScenes.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using ui::Place;

void buildAboutMenuScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& menu = engine.createObject("AboutMenuManager").addComponent<AboutMenuManager>();
    auto frame = content::informationPage(engine, "About", "onBackFromAboutTal",
                                          [&menu] { menu.onBackFromAboutTal(); });
    using M = AboutMenuManager;
    struct Entry {
        const char* handler;
        void (M::*fn)();
        const char* caption;
    };
    static const Entry entries[] = {
        {"onAboutTalveroClicked", &M::onAboutTalveroClicked, "About Talvero"},
        {"onUpvcClicked", &M::onUpvcClicked, "What is uPVC"},
        {"onUpvcBenClicked", &M::onUpvcBenClicked, "Benefits of uPVC"},
        {"onwindowTypesClicked", &M::onwindowTypesClicked, "Window types"},
        {"onDoorTypesClicked", &M::onDoorTypesClicked, "Door types"},
        {"onDealerNetworkClicked", &M::onDealerNetworkClicked, "Dealer network"},
        {"onContactFormClicked", &M::onContactFormClicked, "Contact form"},
        {"onInnovationsClicked", &M::onInnovationsClicked, "Innovations"},
        {"onAwardsAccreditionsClicked", &M::onAwardsAccreditionsClicked,
         "Awards and accreditations"},
        {"onGreenWindowsClicked", &M::onGreenWindowsClicked, "Green windows"},
        {"onInfraSerClicked", &M::onInfraSerClicked, "Service infrastructure"},
        {"onProductVidsClicked", &M::onProductVidsClicked, "Product videos"},
        {"onBackButtonClicked", &M::onBackButtonClicked, "The Talvero page"},
    };
    auto& column = content::scrollingColumn(*frame.body, "buttons", Place::fill(40, 0, 40, 0), 20);
    for (const auto& e : entries) {
        auto fn = e.fn;
        content::colouredButton(
            column, e.handler, [&menu, fn] { (menu.*fn)(); }, Place::sized(1000, 120), e.caption,
            Color::white(), content::kInk);
    }
}

} // namespace talvero
