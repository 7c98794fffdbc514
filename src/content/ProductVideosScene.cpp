/*
 * Builds the product videos scene: the header bar, the scrolling list, the card template, the
 * empty text and the loader. ProductVideos finds the parts of a cloned card by name, so
 * "VideoThumbImage", "VideoText", "PlayButton" and kSpinnerName must stay the same in both places.
 */
#include "content/EnquiryScenes.h"
#include "content/ProductVideos.h"
#include "content/common/InformationLayout.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

namespace talvero {

namespace {
namespace ui = platform::ui;
using platform::Align;
using ui::Place;
} // namespace

void buildProductVideosScene(platform::Engine& engine) {
    using V = ProductVideos;
    auto& screen = engine.createObject("ProductVideos").addComponent<V>();
    addSurvivingObjects(engine);
    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", theme::page);
    auto header = content::informationHeader(canvas, "Product videos", content::kHeaderBarNames);
    content::backButton<&V::onBackPressed>(*header.bar, screen, "Back");

    const Place listArea = Place::fill(40, 40, 40, content::kBarHeight + 40);
    auto& scroll = ui::field<&V::scrollView>(screen, ui::scrollView(canvas, {}, listArea));
    // If there is no "Content", gridLayout stays null and ProductVideos::AddNewBottomView adds no
    // cards.
    auto* list = scroll.object().findDescendant("Content");
    screen.gridLayout = list;
    if (auto* layout = list ? list->getComponent<platform::VerticalLayout>() : nullptr)
        layout->spacing = 30;

    // One card: the thumbnail with its spinner, the title and the play button.
    auto& card =
        ui::field<&V::videosPanel>(screen, ui::listTemplate(canvas, {}, Place::sized(1000, 760)));
    card.addComponent<platform::Image>(theme::surface);
    auto& thumb = ui::area(card, "VideoThumbImage", Place::at(Align::Top, 0, -20, 960, 540));
    ui::picture(thumb, "thumbnail", Place::fill(), platform::PictureView::Fit::Cover);
    // Must stay inside the thumbnail area, because the screen looks for the spinner there. It
    // starts inactive, and LoadImage turns it on for the time of a download.
    auto& spinner =
        content::loaderBadge(thumb, V::kSpinnerName, Place::centre(240, 120), "spinnerText");
    spinner.setActive(false);
    auto& title = ui::area(card, "VideoText", Place::at(Align::BottomLeft, 30, 40, 640, 140));
    ui::style(ui::label(title, "Text", "", Place::fill()), theme::textStyle::heading);
    // The thumbnail ends 560 down, leaving 200 of the 760 for this row. The title spans 30 to 670
    // across and the button 730 to 970, both centred 110 above the bottom edge.
    auto& play = ui::area(card, "PlayButton", Place::at(Align::BottomRight, -30, 50, 240, 120));
    // The template's button has no handler; AddNewBottomView gives each clone its own, holding
    // that card's address.
    ui::style(ui::button(play, "playButton", nullptr, Place::fill(), "Play"),
              theme::button::primary);

    auto& empty = ui::field<&V::_noDataFoundText>(
        screen, ui::label(canvas, {}, "No videos yet.", Place::at(Align::Top, 0, -400, 940, 100),
                          theme::size::body, Align::Centre));
    empty.object().setActive(false);
    // Covers the list area alone, so the back button in the header stays in reach during the call.
    auto& loader = ui::field<&V::_loadingViewPanel>(
        screen, content::loaderBadge(canvas, {}, listArea, "loadingText"));
    loader.setActive(false);
}

} // namespace talvero
