#pragma once

#include "customise/balcony_door/BalconyDoorController.h"
#include "customise/common/choices/AluminiumDoorChoices.h"

namespace talvero {

// The aluminium balcony door customiser: six steps of the step engine (wall colour 0, door 1,
// finish 3, handles 5, glass 6, mesh 7; no trims and no bars), the five-family door catalogue,
// the enum-driven handles and the glass and mesh of the aluminium customisers.
class stepsManagerDoor_AL : public BalconyDoorController,
                            public choices::AluminiumDoorChoices<stepsManagerDoor_AL> {
public:
    using Objects = BalconyDoorController::Objects;
    using enum choices::AluminiumDoorFamily;
    using enum choices::AluminiumDoor;
    // The one black button that writes its colour in capitals.
    static constexpr const char* patioBlackText = "BLACK";

    stepsManagerDoor_AL();

    enum { meshRow = glassRow + 1 };

    platform::SceneObject* _balconySideWall = nullptr;

    void beforeFirstFrame() override;

    // Steps beyond the shared five.
    void MeshSelStep() { enter(meshRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onBackfromMeshSel() { back(meshRow); }

    // A door pick also moves the cameras to the door; the widest slim slider stands where the
    // balcony's side wall is.
    void doorPicked(int index);

private:
    void defaultHandles();
};

} // namespace talvero
