/*
 * Lays two overlays on the canvas and wires them to a `DesignSaver`: a dimmed box where the user
 * names the design, and a notice near the top edge. Panel, input, message and notice are tied to
 * fields of the saver, through which it reaches them afterwards. Both overlays start switched off.
 */
#include "customise/common/save/DesignSaver.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Style.h"
#include "shell/Theme.h"

namespace talvero::customise {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

void buildSaveControls(platform::SceneObject& canvas, DesignSaver& saver,
                       const std::string& nameField) {
    // Over everything on the final screen, so nothing behind it takes a press.
    using S = DesignSaver;
    auto& popup = ui::field<&S::savePanelPopUp>(saver, ui::panel(canvas, {}, theme::dim));
    auto& box = ui::panel(popup, "Box", theme::surface, Place::centre(900, 640));
    ui::style(ui::label(box, "Title", "Name your design", Place::at(Align::Top, 0, -30, 860, 80)),
              theme::textStyle::heading);
    saver.nameInput =
        &ui::input(box, nameField, "Design name", platform::InputField::ContentType::Standard,
                   Place::at(Align::Centre, 0, 70, 800, 120));
    saver.nameInput->characterLimit = 60;
    ui::field<&S::savePanelMessage>(
        saver, ui::style(ui::label(box, {}, "", Place::at(Align::Centre, 0, -50, 820, 90)),
                         theme::textStyle::message));
    // The two buttons lie 400 apart and are 340 wide, which leaves a gap of 60 between them.
    ui::style(ui::button<&S::onSavePanelPopupClicked>(
                  box, saver, Place::at(Align::Bottom, -200, 40, 340, 110), "Save"),
              theme::button::primary)
        .isDefault = true;
    ui::style(ui::button<&S::onSavePanelCloseClicked>(
                  box, saver, Place::at(Align::Bottom, 200, 40, 340, 110), "Close"),
              theme::button::secondary);
    // Switched off once its content is in place; the box is a child, so this one object shows or
    // hides the whole popup.
    popup.setActive(false);

    // A notice only: presses go through to the final screen below it.
    auto& notice = ui::field<&S::saveImageOnserver>(
        saver, ui::image(canvas, {}, theme::accent, Place::at(Align::Top, 0, -260, 760, 120)));
    notice.catchesPointer = false;
    ui::style(ui::label(notice.object(), "Text", DesignSaver::kUploadNotice, Place::fill()),
              platform::ui::TextStyle{theme::size::body, theme::surface});
    // The text label hangs under the notice's object and goes out of sight with it.
    notice.object().setActive(false);
}

} // namespace talvero::customise
