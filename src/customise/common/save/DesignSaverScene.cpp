#include "customise/common/save/DesignSaver.h"
#include "platform/ui/Builder.h"

namespace talvero::customise {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using ui::Place;

namespace {
constexpr Color kShade = Color::rgba8(0, 0, 0, 160);
constexpr Color kBlue = Color::rgba8(0, 124, 194);
constexpr Color kGrey = Color::rgba8(124, 124, 124);
constexpr Color kWarning = Color::rgba8(190, 40, 40);

platform::Button& filled(platform::Button& b, Color colour) {
    if (auto* bg = b.object().getComponent<platform::Image>())
        bg->color = colour;
    if (auto* caption = b.object().findInChildren<platform::TextLabel>(true))
        caption->color = Color::white();
    return b;
}
} // namespace

void buildSaveControls(platform::SceneObject& canvas, DesignSaver& saver,
                       const std::string& nameField) {
    // Over everything on the final screen, so nothing behind it takes a press.
    auto& popup = ui::panel(canvas, "savePanelPopUp", kShade);
    auto& box = ui::panel(popup, "Box", Color::white(), Place::centre(900, 640));
    ui::label(box, "Title", "Name your design", Place::at(Align::Top, 0, -30, 860, 80), 48);
    saver.nameInput =
        &ui::input(box, nameField, "Design name", platform::InputField::ContentType::Standard,
                   Place::at(Align::Centre, 0, 70, 800, 120));
    saver.nameInput->characterLimit = 60;
    auto& message =
        ui::label(box, "savePanelMessage", "", Place::at(Align::Centre, 0, -50, 820, 90), 36);
    message.color = kWarning;
    saver.savePanelMessage = &message;
    filled(ui::button(
               box, "onSavePanelPopupClicked", [&saver] { saver.onSavePanelPopupClicked(); },
               Place::at(Align::Bottom, -200, 40, 340, 110), "Save"),
           kBlue);
    filled(ui::button(
               box, "onSavePanelCloseClicked", [&saver] { saver.onSavePanelCloseClicked(); },
               Place::at(Align::Bottom, 200, 40, 340, 110), "Close"),
           kGrey);
    popup.setActive(false);
    saver.savePanelPopUp = &popup;

    // A notice only: presses go through to the final screen below it.
    auto& notice = ui::image(canvas, "saveImageOnserver", kBlue,
                             Place::at(Align::Top, 0, -260, 760, 120));
    notice.catchesPointer = false;
    ui::label(notice.object(), "Text", DesignSaver::kUploadNotice, Place::fill(), 42).color =
        Color::white();
    notice.object().setActive(false);
    saver.saveImageOnserver = &notice.object();
}

} // namespace talvero::customise
