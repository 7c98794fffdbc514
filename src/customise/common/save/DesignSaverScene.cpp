#include "customise/common/save/DesignSaver.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Style.h"
#include "shell/Theme.h"

namespace talvero::customise {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

void buildSaveControls(platform::SceneObject& canvas, DesignSaver& saver,
                       const std::string& nameField) {
    // Over everything on the final screen, so nothing behind it takes a press.
    auto& popup = ui::panel(canvas, "savePanelPopUp", theme::dim);
    auto& box = ui::panel(popup, "Box", theme::surface, Place::centre(900, 640));
    ui::style(ui::label(box, "Title", "Name your design", Place::at(Align::Top, 0, -30, 860, 80)),
              theme::textStyle::heading);
    saver.nameInput =
        &ui::input(box, nameField, "Design name", platform::InputField::ContentType::Standard,
                   Place::at(Align::Centre, 0, 70, 800, 120));
    saver.nameInput->characterLimit = 60;
    saver.savePanelMessage = &ui::style(
        ui::label(box, "savePanelMessage", "", Place::at(Align::Centre, 0, -50, 820, 90)),
        theme::textStyle::message);
    ui::style(ui::button(
                  box, "onSavePanelPopupClicked", [&saver] { saver.onSavePanelPopupClicked(); },
                  Place::at(Align::Bottom, -200, 40, 340, 110), "Save"),
              theme::button::primary);
    ui::style(ui::button(
                  box, "onSavePanelCloseClicked", [&saver] { saver.onSavePanelCloseClicked(); },
                  Place::at(Align::Bottom, 200, 40, 340, 110), "Close"),
              theme::button::secondary);
    popup.setActive(false);
    saver.savePanelPopUp = &popup;

    // A notice only: presses go through to the final screen below it.
    auto& notice = ui::image(canvas, "saveImageOnserver", theme::accent,
                             Place::at(Align::Top, 0, -260, 760, 120));
    notice.catchesPointer = false;
    ui::style(ui::label(notice.object(), "Text", DesignSaver::kUploadNotice, Place::fill()),
              platform::ui::TextStyle{theme::size::body, theme::surface});
    notice.object().setActive(false);
    saver.saveImageOnserver = &notice.object();
}

} // namespace talvero::customise
