#include "content/ContentPage.h"
#include "content/ContentScenes.h"
#include "content/common/InformationLayout.h"
#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

void buildContentPageScene(platform::Engine& engine, const ContentPageKind& kind) {
    addSurvivingObjects(engine);
    auto& page = engine.createObject(kind.className).addComponent<ContentPage>(kind);
    auto frame = content::informationPage(engine, kind.title);
    content::backButton<&ContentPage::onBackPressed>(frame, page);

    auto& column = content::scrollingColumn(*frame.body, "scrollView", Place::fill(40, 0, 40, 0));
    page.headingText =
        &ui::label(column, "headingText", kind.title, Place::sized(1000, 130), 58, Align::Left);
    page.headingText->bold = true;
    page.headingText->color = theme::ink;
    auto& frameArea =
        ui::image(column, "pictureFrame", theme::tint, Place::sized(1000, 560)).object();
    page.dynamicImage = &ui::picture(frameArea, "dynamicImage", Place::fill());
    if (kind.loader)
        page.imageLoader = &content::loaderBadge(frameArea, "imageLoader", Place::centre(360, 110));
    page.dynamicText = &ui::label(column, "dynamicText", "", Place::sized(1000, 400), 42);
    page.dynamicText->color = theme::ink;
    page.statusText = &content::statusLabel(*frame.body, Place::at(Align::Top, 0, -760, 960, 200));

    if (kind.sideMenu)
        content::addInformationSideMenu(frame, page);
}

} // namespace talvero
