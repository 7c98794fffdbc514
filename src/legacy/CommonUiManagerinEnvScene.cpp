/*
 * Builds the older window-selection screen: the chosen room with one casement window in its bay,
 * and a panel with the room label and step buttons. The room shown comes from chosenRoom(), while
 * the label is written later by the CommonUiManagerinEnv component from the same flags, so the two
 * have to agree on their order. The header's back button and the panel's buttons go to different
 * components.
 */
#include "content/common/InformationLayout.h"
#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "customise/common/navigation/windowVisualisation.h"
#include "customise/common/room/RoomSet.h"
#include "legacy/CommonUiManagerinEnv.h"
#include "legacy/LegacyScenes.h"
#include "platform/render/Material.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/Theme.h"

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::SceneObject;
using ui::Place;
using C = CommonUiManagerinEnv;
using room::Room;

// The room the label names: the last set room flag in the label's order.
Room chosenRoom() {
    using S = Statics_NonDestructables;
    // Used when there is no statics object or no flag is set; the label then stays at "Your room".
    Room chosen = Room::DrawingRoom;
    if (auto* s = S::inst.get()) {
        // Keep this order equal to the table in CommonUiManagerinEnv::beforeFirstFrame. With the
        // bedroom and kitchen flags both set, both loops end on the kitchen; a different order
        // here would show one room and name another.
        const std::pair<bool S::*, Room> order[] = {{&S::_BedroomSelected, Room::Bedroom},
                                                    {&S::_BathroomSelected, Room::Bathroom},
                                                    {&S::_KitchenSelected, Room::Kitchen},
                                                    {&S::_BalconySelected, Room::Balcony},
                                                    {&S::_DrawingRoomSelected, Room::DrawingRoom}};
        for (const auto& [flag, r] : order)
            if (s->*flag)
                chosen = r;
    }
    return chosen;
}

// Makes a button whose handler does nothing and stores its object in the given field, through
// which beforeFirstFrame can hide it.
void stepButton(SceneObject& parent, SceneObject*& field, const char* name, const char* caption,
                const Place& place) {
    field = &ui::style(ui::button(
                           parent, name, [] {}, place, caption),
                       theme::button::secondary)
                 .object();
}

} // namespace

void buildWindowVisualisationScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& c = engine.createObject("CommonUiManagerinEnv").addComponent<C>();
    auto& back = engine.createObject("windowVisualisation").addComponent<windowVisualisation>();

    const Room r = chosenRoom();
    auto& root = engine.createObject("Stage");
    auto rooms = room::RoomSet::build(engine, &root, {r});
    // Leaves the interior camera active and switches the exterior one off; a camera the room set
    // does not have is skipped.
    for (auto* cam : {rooms.interiorCamera(r), rooms.exteriorCamera(r)})
        if (cam)
            cam->setActive(cam == rooms.interiorCamera(r));
    // If the table has no such row, the room is shown without a window and the rest of the screen
    // is still built.
    if (const auto* row = models::upvcWindowTable().find("Casement1")) {
        auto& bay = engine.createObject("Bay", &root);
        bay.transform().setLocalPosition(rooms.bays[size_t(r)]);
        models::ModelBuilder builder(engine, room::RoomSet::bayFor(r));
        builder.build(*row, &bay, platform::Material::make("Frame"),
                      rooms.wallColors.empty() ? platform::Material::make("Wall")
                                               : rooms.wallColors.back());
    }

    auto& canvas = ui::canvas(engine, "Canvas", 10);
    auto header = content::informationHeader(canvas, "Windows");
    content::backButton<&windowVisualisation::onBackFromWindowVisualisation>(*header.bar, back);
    // The component replaces the title "Windows" with "Select Window" before the first frame.
    c.headerText = header.title;
    header.title->object().setName("headerText");

    auto& panel = ui::panel(canvas, "StepPanel", theme::surface, Place::bottom(360));
    ui::label(panel, "RoomCaption", "Room", Place::at(Align::Top, 0, -30, 900, 60),
              theme::size::small, Align::Centre)
        .color = theme::muted;
    ui::field<&C::_EnvSelJourneytext>(
        c, ui::style(ui::label(panel, {}, "Your room", Place::at(Align::Top, 0, -90, 900, 80)),
                     theme::textStyle::heading));
    // One place serves all the back buttons and the other all the forward ones, so just one button
    // of each side may be visible at a time.
    const Place left = Place::at(Align::BottomLeft, 40, 40, 320, 120);
    const Place right = Place::at(Align::BottomRight, -40, 40, 320, 120);
    // Back and forward of the window step call their handlers; the finish and glass steps'
    // buttons belong to steps this screen never opens.
    c._backFromWindowSelPanel =
        &ui::style(ui::button<&C::onbackFromWinSelClick>(panel, c, left, "< Rooms"),
                   theme::button::secondary)
             .object();
    c._forwardFromWindowSelPanel =
        &ui::style(ui::button<&C::onforwardFromSelClick>(panel, c, right, "Next >"),
                   theme::button::primary)
             .object();
    // These four need their fields set even though they do nothing when pressed, because
    // beforeFirstFrame hides buttons through those fields and they would otherwise cover the
    // working pair.
    stepButton(panel, c._backFromTextureSelPanel, "_backFromTextureSelPanel", "< Back", left);
    stepButton(panel, c._backFromGlassPanel, "_backFromGlassPanel", "< Back", left);
    stepButton(panel, c._forwardFromTextureSelPanel, "_forwardFromTextureSelPanel", "Next >",
               right);
    stepButton(panel, c._forwardFromGlassPanel, "_forwardFromGlassPanel", "Next >", right);
}

} // namespace talvero
