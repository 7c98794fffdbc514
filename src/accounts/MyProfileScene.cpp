#include "accounts/MyProfile.h"
#include "accounts/ProfileScenes.h"
#include "customise/common/navigation/SwitchToOtherWindowType.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Scene.h"
#include "platform/ui/Bind.h"
#include "platform/ui/ClipArea.h"
#include "shell/IconButton.h"
#include "shell/Icons.h"
#include "shell/Theme.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;
using P = MyProfile;

namespace {

// One design tile: a button with the picture, its loader, the name and the date.
platform::SceneObject& tileTemplate(platform::SceneObject& grid) {
    auto& tile =
        ui::style(ui::button(grid, {}, nullptr, Place::sized(420, 470)), theme::button::secondary)
            .object();
    tile.setActive(false);
    // Everything of a tile lies inside it: the rows out of view are passed over whole.
    tile.addComponent<platform::ClipArea>();
    auto& pictureArea = ui::area(tile, "ProductImage", Place::at(Align::Top, 0, -10, 400, 290));
    ui::picture(pictureArea, "RawImage", Place::fill());
    // Both start hidden: a download shows the loader, a design without a picture the note.
    auto& loader = ui::label(pictureArea, "Loading Round Wait (7)", "Loading...", Place::fill(),
                             theme::size::fine);
    loader.color = theme::muted;
    loader.object().setActive(false);
    auto& note = ui::label(pictureArea, P::kTileNoteName, "Picture not available", Place::fill(),
                           theme::size::fine);
    note.color = theme::muted;
    note.object().setActive(false);
    auto& nameArea = ui::area(tile, "ProductText", Place::at(Align::Bottom, 0, 65, 400, 100));
    ui::label(nameArea, "Text", "", Place::fill(), theme::size::small);
    auto& dateArea = ui::area(tile, "ProductCreateText", Place::at(Align::Bottom, 0, 15, 400, 50));
    ui::label(dateArea, "Text", "", Place::fill(), theme::size::fine).color = theme::muted;
    return tile;
}

// The saved windows or doors: a heading, a sideways scroll of tiles and the empty note, held
// by the five fields of one kind.
template <auto Heading, auto Scroll, auto Grid, auto Empty, auto Tile>
void designRow(platform::SceneObject& parent, P& p, const char* heading, const char* empty,
               float top) {
    ui::field<Heading>(p,
                       ui::label(parent, {}, heading, Place::at(Align::TopLeft, 40, top, 1000, 70),
                                 theme::size::lead, Align::Left));
    auto& scroll = ui::field<Scroll>(
        p, ui::scrollView(parent, {}, Place::at(Align::TopLeft, 20, top - 80, 1040, 480), false));
    auto& grid = ui::field<Grid>(p, scroll.content->object());
    ui::field<Empty>(p, ui::label(parent, {}, empty,
                                  Place::at(Align::TopLeft, 40, top - 250, 1000, 80),
                                  theme::size::body))
        .color = theme::muted;
    ui::field<Tile>(p, tileTemplate(grid));
}

platform::SceneObject& popupBox(platform::SceneObject& popup, const char* title, float w, float h) {
    auto& box = ui::panel(popup, "Box", theme::surface, Place::centre(w, h));
    ui::label(box, "Title", title, Place::at(Align::Top, 0, -30, w - 40, 80), theme::size::body);
    return box;
}

// The controller and the picture component it uses.
P& profileController(platform::Engine& engine) {
    auto& picker = engine.createObject("imageCtr").addComponent<ImagePickAndSave>();
    auto& p = engine.createObject("MyProfile").addComponent<P>();
    p.imageCtr = &picker;
    return p;
}

// The page with its header: back and the title.
platform::SceneObject& profilePage(platform::SceneObject& canvas, P& p, const char* title) {
    auto& page = ui::panel(canvas, "Background", theme::surface);
    addIcon(ui::style(ui::button<&P::onBackButonPressed>(
                          page, p, Place::at(Align::TopLeft, 20, -20, 200, 120), "Back"),
                      theme::button::primary),
            icons::back(), 40);
    ui::label(page, "Title", title, Place::at(Align::Top, 0, -30, 600, 100), theme::size::heading);
    return page;
}

// The user's picture, name and e-mail with the picture change and the name edit and their
// popups; the block starts at `top` (-160 on the profile).
void userParts(platform::SceneObject& canvas, platform::SceneObject& page, P& p, float top) {
    const auto primary = theme::button::primary;
    // The user.
    ui::image(page, "PictureFrame", theme::tint, Place::at(Align::Top, -300, top, 260, 260));
    ui::field<&P::userProfilePic>(p,
                                  ui::picture(page, {}, Place::at(Align::Top, -300, top, 260, 260),
                                              platform::PictureView::Fit::Cover));
    ui::field<&P::_loaderView>(p, ui::label(page, {}, "Loading...",
                                            Place::at(Align::Top, -300, top - 100, 260, 60),
                                            theme::size::fine));
    ui::style(ui::button<&P::onChangeProfilePic>(
                  page, p, Place::at(Align::Top, -300, top - 270, 340, 90), "Change Photo"),
              primary);
    ui::field<&P::userNameInput>(p, ui::label(page, {}, "",
                                              Place::at(Align::Top, 180, top - 40, 560, 80),
                                              theme::size::heading, Align::Left));
    ui::field<&P::emailText>(
        p, ui::label(page, {}, "", Place::at(Align::Top, 180, top - 130, 560, 70), 40, Align::Left))
        .color = theme::muted;
    // Held by a field but found by its handler's name.
    p._editProfileButton =
        &ui::style(ui::button<&P::onEditProfileClicked>(
                       page, p, Place::at(Align::Top, 80, top - 230, 360, 90), "Edit Name"),
                   primary)
             .object();
    ui::style(ui::field<&P::message>(
                  p, ui::label(page, {}, "", Place::at(Align::Top, 0, top - 370, 1000, 60))),
              theme::textStyle::message);

    // Picture source popup.
    auto& popUp = ui::field<&P::_popUp>(p, ui::panel(canvas, {}, theme::dim));
    // Buttons stand apart (a finger's width at least), Close well clear of Camera.
    auto& popBox = popupBox(popUp, "Change profile picture", 800, 640);
    ui::style(ui::button<&P::GalleryLoad>(popBox, p, Place::at(Align::Centre, 0, 70, 600, 120),
                                          "Gallery"),
              primary);
    ui::style(
        ui::button<&P::CameraLoad>(popBox, p, Place::at(Align::Centre, 0, -80, 600, 120), "Camera"),
        primary);
    ui::style(ui::button<&P::onClosefromPopup>(popBox, p, Place::at(Align::Bottom, 0, 30, 300, 90),
                                               "Close"),
              theme::button::secondary);

    // Name edit popup.
    auto& namePopup = ui::field<&P::_ChangeNamepopuo>(p, ui::panel(canvas, {}, theme::dim));
    auto& nameBox = popupBox(namePopup, "Change name", 900, 520);
    ui::field<&P::_changeName>(p,
                               ui::input(nameBox, {}, "", platform::InputField::ContentType::Name,
                                         Place::at(Align::Centre, 0, 30, 800, 120)));
    ui::style(ui::button<&P::onSaveEditProfileClicked>(
                  nameBox, p, Place::at(Align::Bottom, -200, 30, 340, 110), "Save"),
              primary)
        .isDefault = true;
    ui::style(ui::button<&P::onCloseFromChangeName>(
                  nameBox, p, Place::at(Align::Bottom, 200, 30, 340, 110), "Close"),
              primary);
}

// The saved window and door rows, with the full view of one design.
void designParts(platform::SceneObject& canvas, platform::SceneObject& page, P& p, float windowsTop,
                 float doorsTop) {
    const auto primary = theme::button::primary;
    designRow<&P::myWindowText, &P::windowsScrollView, &P::windowsGridLayout,
              &P::nonCustomizedWindowPanel, &P::customizedWindowPanel>(
        page, p, "My Windows (0)", "No saved windows yet", windowsTop);
    designRow<&P::myDoorText, &P::doorsScrollView, &P::doorsGridLayout, &P::nonCustomizedDoorPanel,
              &P::customizedDoorPanel>(page, p, "My Doors (0)", "No saved doors yet", doorsTop);

    // Full view of one design.
    auto& full = ui::field<&P::_fullProductPanelView>(p, ui::panel(canvas, {}, theme::blackout));
    ui::field<&P::_fullProductImageView>(p, ui::picture(full, {}, Place::centre(1000, 800)));
    // Shown by a download only, so a design without a picture shows the note instead.
    auto& fullLoader = ui::field<&P::_fullProductLoader>(
        p, ui::label(full, {}, "Loading...", Place::centre(600, 80), 40));
    fullLoader.color = theme::surface;
    fullLoader.object().setActive(false);
    ui::field<&P::fullProductNote>(
        p, ui::label(full, {}, "Picture not available", Place::centre(800, 80), 40))
        .color = theme::surface;
    ui::style(ui::button<&P::onCloseFullViewProductPanel>(
                  full, p, Place::at(Align::Bottom, 0, 120, 400, 120), "Close"),
              primary);
}

} // namespace

void buildMyProfileScene(platform::Engine& engine) {
    auto& p = profileController(engine);
    const auto primary = theme::button::primary;
    auto& canvas = ui::canvas(engine);
    auto& page = profilePage(canvas, p, "My Profile");
    userParts(canvas, page, p, -160);
    // Both rows end above the bottom buttons (their tops are 160 px up).
    designParts(canvas, page, p, -600, -1180);

    // Shortcuts and logout.
    ui::style(ui::button<&P::onCustomiseWindowClicked>(
                  page, p, Place::at(Align::Bottom, -360, 40, 330, 120), "Customise Window"),
              primary);
    ui::style(ui::button<&P::onCustomiseDoorClicked>(
                  page, p, Place::at(Align::Bottom, 0, 40, 330, 120), "Customise Door"),
              primary);
    ui::style(ui::button<&P::onLogOutClicked>(page, p, Place::at(Align::Bottom, 360, 40, 330, 120),
                                              "Logout"),
              primary);

    // Product range choice after a shortcut.
    auto& range = ui::field<&P::_selectWindowType>(p, ui::panel(canvas, {}, theme::dim));
    // Built faded out; the shortcuts fade it in.
    ui::group(range, 0, false, false);
    range.addComponent<SwitchToOtherWindowType>();
    auto& rangeBox = popupBox(range, "Choose a range", 800, 500);
    ui::style(ui::button<&P::onUPVCCustomiseSelected>(
                  rangeBox, p, Place::at(Align::Centre, 0, 30, 600, 120), "uPVC"),
              primary);
    ui::style(ui::button<&P::onAluminumCustomiseSelected>(
                  rangeBox, p, Place::at(Align::Centre, 0, -120, 600, 120), "Aluminium"),
              primary);
}

void buildEditProfileScene(platform::Engine& engine) {
    auto& p = profileController(engine);
    auto& canvas = ui::canvas(engine);
    auto& page = profilePage(canvas, p, "Edit profile");
    userParts(canvas, page, p, -200);
}

void buildSavedDesignsScene(platform::Engine& engine) {
    auto& p = profileController(engine);
    auto& canvas = ui::canvas(engine);
    auto& page = profilePage(canvas, p, "Saved designs");
    // Why the rows are empty when the designs cannot be loaded.
    ui::style(ui::field<&P::message>(
                  p, ui::label(page, {}, "", Place::at(Align::Top, 0, -130, 1000, 60))),
              theme::textStyle::message);
    designParts(canvas, page, p, -200, -900);
}

void registerProfileScenes(platform::SceneRegistry& registry) {
    registry.add("MyProfile", buildMyProfileScene);
    registry.add("EditProfile", buildEditProfileScene);
    registry.add("SavedDesigns", buildSavedDesignsScene);
}

} // namespace talvero
