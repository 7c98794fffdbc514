#pragma once

#include "customise/common/room/RoomCameras.h"
#include "customise/common/room/ViewFields.h"

namespace talvero::room {

// The views of the customisers in the house, with the inside and outside camera of each room.
struct RoomViewFields : ViewFields {
    platform::SceneObject* interiorDrawing = nullptr;
    platform::SceneObject* interiorBed = nullptr;
    platform::SceneObject* interiorKitchen = nullptr;
    platform::SceneObject* interiorBath = nullptr;
    platform::SceneObject* exteriorDrawing = nullptr;
    platform::SceneObject* exteriorBed = nullptr;
    platform::SceneObject* exteriorBath = nullptr;
    platform::SceneObject* exxteriorKitchen = nullptr;

    Interiors interiors() const {
        return {interiorDrawing, interiorBed, interiorBath, interiorKitchen};
    }
};

} // namespace talvero::room
