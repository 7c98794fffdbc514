#include "accounts/MyProfile.h"
#include "accounts/ProfileScenes.h"
#include "customise/common/navigation/SwitchToOtherWindowType.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Scene.h"
#include "platform/ui/Builder.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using ui::Place;

namespace {
constexpr Color kGrey = Color::rgba8(124, 124, 124);
constexpr Color kShade = Color::rgba8(0, 0, 0, 160);
constexpr Color kBlue = Color::rgba8(0, 124, 194);
constexpr Color kPale = Color::rgba8(232, 236, 240);

// A filled button with white caption, so every control reads as one.
platform::Button& filled(platform::Button& b, Color colour = kBlue) {
    if (auto* bg = b.object().getComponent<platform::Image>())
        bg->color = colour;
    if (auto* caption = b.object().findInChildren<platform::TextLabel>(true))
        caption->color = Color::white();
    return b;
}

// One design tile: a button with the picture, its loader, the name and the date.
platform::SceneObject& tileTemplate(platform::SceneObject& grid, const std::string& name) {
    auto& tile = filled(ui::button(grid, name, nullptr, Place::sized(420, 470)), kPale).object();
    tile.setActive(false);
    auto& pictureArea = ui::area(tile, "ProductImage", Place::at(Align::Top, 0, -10, 400, 290));
    ui::picture(pictureArea, "RawImage", Place::fill());
    ui::label(pictureArea, "Loading Round Wait (7)", "Loading...", Place::fill(), 36).color = kGrey;
    auto& nameArea = ui::area(tile, "ProductText", Place::at(Align::Bottom, 0, 65, 400, 100));
    ui::label(nameArea, "Text", "", Place::fill(), 38);
    auto& dateArea = ui::area(tile, "ProductCreateText", Place::at(Align::Bottom, 0, 15, 400, 50));
    ui::label(dateArea, "Text", "", Place::fill(), 36).color = kGrey;
    return tile;
}

platform::SceneObject& designRow(platform::SceneObject& parent, MyProfile& p, bool windows,
                                 float top) {
    const std::string kind = windows ? "Window" : "Door";
    const std::string plural = windows ? "windows" : "doors";
    auto& heading = ui::label(parent, windows ? "myWindowText" : "myDoorText",
                              windows ? "My Windows (0)" : "My Doors (0)",
                              Place::at(Align::TopLeft, 40, top, 1000, 70), 48, Align::Left);
    auto& scroll = ui::scrollView(parent, plural + "ScrollView",
                                  Place::at(Align::TopLeft, 20, top - 80, 1040, 480), false);
    auto& grid = scroll.content->object();
    grid.setName(plural + "GridLayout");
    auto& empty = ui::label(parent, "nonCustomized" + kind + "Panel", "No saved " + plural + " yet",
                            Place::at(Align::TopLeft, 40, top - 250, 1000, 80), 40);
    empty.color = kGrey;
    auto& tile = tileTemplate(grid, "customized" + kind + "Panel");
    if (windows) {
        p.myWindowText = &heading;
        p.windowsScrollView = &scroll;
        p.windowsGridLayout = &grid;
        p.nonCustomizedWindowPanel = &empty.object();
        p.customizedWindowPanel = &tile;
    } else {
        p.myDoorText = &heading;
        p.doorsScrollView = &scroll;
        p.doorsGridLayout = &grid;
        p.nonCustomizedDoorPanel = &empty.object();
        p.customizedDoorPanel = &tile;
    }
    return scroll.object();
}

// The page with its header: back and the title.
platform::SceneObject& profilePage(platform::SceneObject& canvas, MyProfile& p,
                                   const std::string& title) {
    auto& page = ui::panel(canvas, "Background", Color::white());
    filled(ui::button(
        page, "onBackButonPressed", [&p] { p.onBackButonPressed(); },
        Place::at(Align::TopLeft, 20, -20, 200, 120), "< Back"));
    ui::label(page, "Title", title, Place::at(Align::Top, 0, -30, 600, 100), 56);
    return page;
}

// The user's picture, name and e-mail with the picture change and the name edit, their
// popups included; `top` is where the block starts.
void userParts(platform::SceneObject& canvas, platform::SceneObject& page, MyProfile& p,
               float top) {
    ui::image(page, "PictureFrame", kPale, Place::at(Align::Top, -300, top, 260, 260));
    p.userProfilePic =
        &ui::picture(page, "userProfilePic", Place::at(Align::Top, -300, top, 260, 260),
                     platform::PictureView::Fit::Cover);
    p._loaderView = &ui::label(page, "_loaderView", "Loading...",
                               Place::at(Align::Top, -300, top - 100, 260, 60), 36)
                         .object();
    filled(ui::button(
        page, "onChangeProfilePic", [&p] { p.onChangeProfilePic(); },
        Place::at(Align::Top, -300, top - 270, 340, 90), "Change Photo"));
    p.userNameInput = &ui::label(page, "userNameInput", "",
                                 Place::at(Align::Top, 180, top - 40, 560, 80), 52, Align::Left);
    p.emailText = &ui::label(page, "emailText", "", Place::at(Align::Top, 180, top - 130, 560, 70),
                             40, Align::Left);
    p.emailText->color = kGrey;
    p._editProfileButton =
        &filled(ui::button(
                    page, "onEditProfileClicked", [&p] { p.onEditProfileClicked(); },
                    Place::at(Align::Top, 80, top - 230, 360, 90), "Edit Name"))
             .object();
    p.message = &ui::label(page, "message", "", Place::at(Align::Top, 0, top - 370, 1000, 60), 36);
    p.message->color = Color::rgba8(200, 30, 30);

    // Picture source popup.
    auto& popUp = ui::panel(canvas, "_popUp", kShade);
    auto& popBox = ui::panel(popUp, "Box", Color::white(), Place::centre(800, 560));
    ui::label(popBox, "Title", "Change profile picture", Place::at(Align::Top, 0, -30, 760, 80),
              44);
    filled(ui::button(
        popBox, "GalleryLoad", [&p] { p.GalleryLoad(); }, Place::at(Align::Centre, 0, 40, 600, 120),
        "Gallery"));
    filled(ui::button(
        popBox, "CameraLoad", [&p] { p.CameraLoad(); }, Place::at(Align::Centre, 0, -110, 600, 120),
        "Camera"));
    filled(ui::button(
        popBox, "onClosefromPopup", [&p] { p.onClosefromPopup(); },
        Place::at(Align::Bottom, 0, 20, 300, 90), "Close"));
    p._popUp = &popUp;

    // Name edit popup.
    auto& namePopup = ui::panel(canvas, "_ChangeNamepopuo", kShade);
    auto& nameBox = ui::panel(namePopup, "Box", Color::white(), Place::centre(900, 520));
    ui::label(nameBox, "Title", "Change name", Place::at(Align::Top, 0, -30, 860, 80), 44);
    p._changeName = &ui::input(nameBox, "_changeName", "", platform::InputField::ContentType::Name,
                               Place::at(Align::Centre, 0, 30, 800, 120));
    filled(ui::button(
        nameBox, "onSaveEditProfileClicked", [&p] { p.onSaveEditProfileClicked(); },
        Place::at(Align::Bottom, -200, 30, 340, 110), "Save"));
    filled(ui::button(
        nameBox, "onCloseFromChangeName", [&p] { p.onCloseFromChangeName(); },
        Place::at(Align::Bottom, 200, 30, 340, 110), "Close"));
    p._ChangeNamepopuo = &namePopup;
}

// The window and door design rows at `windowsTop` and `doorsTop`, with the full view.
void designParts(platform::SceneObject& canvas, platform::SceneObject& page, MyProfile& p,
                 float windowsTop, float doorsTop) {
    designRow(page, p, true, windowsTop);
    designRow(page, p, false, doorsTop);

    auto& full = ui::panel(canvas, "_fullProductPanelView", Color::rgba8(0, 0, 0, 230));
    p._fullProductImageView = &ui::picture(full, "_fullProductImageView", Place::centre(1000, 800));
    p._fullProductLoader =
        &ui::label(full, "_fullProductLoader", "Loading...", Place::centre(600, 80), 40).object();
    p._fullProductLoader->getComponent<platform::TextLabel>()->color = Color::white();
    filled(ui::button(
        full, "onCloseFullViewProductPanel", [&p] { p.onCloseFullViewProductPanel(); },
        Place::at(Align::Bottom, 0, 120, 400, 120), "Close"));
    p._fullProductPanelView = &full;
}

MyProfile& profileController(platform::Engine& engine) {
    auto& pickObject = engine.createObject("imageCtr");
    auto& picker = pickObject.addComponent<ImagePickAndSave>();
    auto& p = engine.createObject("MyProfile").addComponent<MyProfile>();
    p.imageCtr = &picker;
    return p;
}
} // namespace

void buildMyProfileScene(platform::Engine& engine) {
    auto& p = profileController(engine);
    auto& canvas = ui::canvas(engine);
    auto& page = profilePage(canvas, p, "My Profile");
    userParts(canvas, page, p, -160);
    // Both rows end above the bottom buttons (their tops are 160 px up).
    designParts(canvas, page, p, -600, -1180);

    // Shortcuts and logout.
    filled(ui::button(
        page, "onCustomiseWindowClicked", [&p] { p.onCustomiseWindowClicked(); },
        Place::at(Align::Bottom, -360, 40, 330, 120), "Customise Window"));
    filled(ui::button(
        page, "onCustomiseDoorClicked", [&p] { p.onCustomiseDoorClicked(); },
        Place::at(Align::Bottom, 0, 40, 330, 120), "Customise Door"));
    filled(ui::button(
        page, "onLogOutClicked", [&p] { p.onLogOutClicked(); },
        Place::at(Align::Bottom, 360, 40, 330, 120), "Logout"));

    // Product range choice after a shortcut.
    auto& range = ui::panel(canvas, "_selectWindowType", kShade);
    // Built faded out; the shortcuts fade it in.
    ui::group(range, 0, false, false);
    range.addComponent<SwitchToOtherWindowType>();
    auto& rangeBox = ui::panel(range, "Box", Color::white(), Place::centre(800, 500));
    ui::label(rangeBox, "Title", "Choose a range", Place::at(Align::Top, 0, -30, 760, 80), 44);
    filled(ui::button(
        rangeBox, "onUPVCCustomiseSelected", [&p] { p.onUPVCCustomiseSelected(); },
        Place::at(Align::Centre, 0, 30, 600, 120), "uPVC"));
    filled(ui::button(
        rangeBox, "onAluminumCustomiseSelected", [&p] { p.onAluminumCustomiseSelected(); },
        Place::at(Align::Centre, 0, -120, 600, 120), "Aluminium"));
    p._selectWindowType = &range;
}

void buildEditProfileScene(platform::Engine& engine) {
    auto& p = profileController(engine);
    auto& canvas = ui::canvas(engine);
    auto& page = profilePage(canvas, p, "Edit Profile");
    userParts(canvas, page, p, -200);
}

void buildSavedDesignsScene(platform::Engine& engine) {
    auto& p = profileController(engine);
    auto& canvas = ui::canvas(engine);
    auto& page = profilePage(canvas, p, "Saved Designs");
    designParts(canvas, page, p, -200, -900);
}

void registerProfileScenes(platform::SceneRegistry& registry) {
    registry.add("MyProfile", buildMyProfileScene);
    registry.add("EditProfile", buildEditProfileScene);
    registry.add("SavedDesigns", buildSavedDesignsScene);
}

} // namespace talvero
