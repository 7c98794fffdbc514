/*
 * Builds a viewing screen with a balcony, one door in its bay and a header whose back button calls
 * the BackFromDoorViz component.
 */
#include "content/common/InformationLayout.h"
#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "customise/common/room/RoomSet.h"
#include "legacy/BackFromDoorViz.h"
#include "legacy/LegacyScenes.h"
#include "platform/render/Material.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

namespace talvero {

void buildDoorVisualisationScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& back = engine.createObject("BackFromDoorViz").addComponent<BackFromDoorViz>();

    auto& root = engine.createObject("Stage");
    auto rooms = room::RoomSet::build(engine, &root, {room::Room::Balcony});
    const auto& doors = models::upvcDoorTable();
    // With an empty door table the balcony stays without a door, while the header and back button
    // are still built, so the user can leave.
    if (doors.size() > 0) {
        auto& bay = engine.createObject("Bay", &root);
        // Bays are looked up by the room's enum value, not by its place in the list given to
        // build.
        bay.transform().setLocalPosition(rooms.bays[size_t(room::Room::Balcony)]);
        models::ModelBuilder builder(engine, room::RoomSet::bayFor(room::Room::Balcony));
        // The wall around the door takes the last of the room's wall materials, or a new one when
        // there are none.
        builder.build(doors[0], &bay, platform::Material::make("Frame"),
                      rooms.wallColors.empty() ? platform::Material::make("Wall")
                                               : rooms.wallColors.back());
    }

    auto& canvas = platform::ui::canvas(engine, "Canvas", 10);
    auto header = content::informationHeader(canvas, "Balcony door");
    content::backButton<&BackFromDoorViz::onBackButtonClicked>(*header.bar, back);
}

} // namespace talvero
