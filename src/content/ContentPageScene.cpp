/*
 * Builds the scene of any content page from its ContentPageKind, which names the controller
 * object, titles the bar and decides whether a loader and a side menu exist. Widgets a kind lacks
 * leave their member null, and ContentPage checks for that.
 */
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
    using P = ContentPage;
    // The page keeps a reference to kind, so the entry must outlive the scene.
    auto& page = engine.createObject(kind.className).addComponent<P>(kind);
    auto frame = content::informationPage(engine, kind.title);
    content::backButton<&P::onBackPressed>(frame, page);

    auto& column = content::scrollingColumn(*frame.body, "scrollView", Place::fill(40, 0, 40, 0));
    ui::field<&P::headingText>(page,
                               ui::style(ui::label(column, {}, kind.title, Place::sized(1000, 130)),
                                         {theme::size::title, theme::ink, true}));
    auto& frameArea =
        ui::image(column, "pictureFrame", theme::tint, Place::sized(1000, 560)).object();
    ui::field<&P::dynamicImage>(page, ui::picture(frameArea, {}, Place::fill()));
    if (kind.loader)
        ui::field<&P::imageLoader>(page,
                                   content::loaderBadge(frameArea, {}, Place::centre(360, 110)));
    // The height of 400 is a starting value; GetAboutUsTalvero sets a new one once the text is in.
    ui::field<&P::dynamicText>(
        page, ui::label(column, {}, "", Place::sized(1000, 400), theme::size::body))
        .color = theme::ink;
    // Hangs on the body, not in the column, so it does not scroll with the content.
    ui::field<&P::statusText>(
        page, content::statusLabel(*frame.body, Place::at(Align::Top, 0, -760, 960, 200)));

    if (kind.sideMenu)
        content::addInformationSideMenu(frame, page);
}

} // namespace talvero
