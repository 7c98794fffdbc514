#pragma once

#include "customise/common/choices/WindowCatalogueHandlers.h"
#include "customise/common/choices/WindowOptionFields.h"
#include "customise/common/room/RoomCameras.h"
#include "customise/common/room/RoomCustomiser.h"
#include "customise/common/room/RoomViewFields.h"
#include "customise/common/steps/ResetFamilyHandlers.h"
#include "customise/common/steps/StepController.h"
#include "platform/core/Math.h"
#include "services/Records.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Slider;
} // namespace platform

namespace talvero {

// What the uPVC and the aluminium room window customisers share: the fields and handlers of the
// steps both have, the room set-up, cameras and wall colours, the family buttons, and save and
// share. A customiser derives from it through its journey edit handlers
// (steps::ModelToBarsEditHandlers) and from its option fields, fills `table` and the room,
// family and model tables below in its constructor, and adds the steps and options of its own.
class RoomStepController
    : public choices::WindowCatalogueHandlers<steps::ResetFamilyHandlers<room::RoomCustomiser>>,
      public room::RoomViewFields {
public:
    using Objects = std::vector<platform::SceneObject*>;
    using Positions = std::vector<platform::Vec3>;

    enum BlockRow { roomBlock, wallColourBlock, windowBlock };
    // The family and model buttons both have are choices::WindowCatalogueHandlers'.
    enum WallColourRow { lightYellow, lightGreen, lightPink, lightBlue, offWhite, lavender };

    // Nothing chosen yet in the later steps.
    bool _noHandleSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    std::string _customisedWindowCategory;

    // Window step.
    Objects windowSelections;     // family buttons
    Objects WindowTypeSelections; // model buttons
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* tiltTurnType = nullptr;
    platform::SceneObject* slidingType = nullptr;
    platform::Image* slidingImageBgStyle = nullptr;
    platform::Image* slidingImageColor = nullptr;
    platform::TextLabel* slidingTextColor = nullptr;
    platform::Image* CasementImageBgStyle = nullptr;
    platform::Image* CasementImageColor = nullptr;
    platform::TextLabel* CasementTextColor = nullptr;
    platform::Image* TiltTurnImageBgStyle = nullptr;
    platform::Image* TiltTurnImageColor = nullptr;
    platform::TextLabel* TiltTurnTextColor = nullptr;

    // The name field of the save popup.
    platform::InputField* customisedWindowNameInput = nullptr;

    void beforeFirstFrame() override;

    // The mesh step besides the shared ones (room::RoomCustomiser).
    void MeshSelStep() { enter(meshRow_); }
    void onforwardFromMeshClick() { forward(meshRow_); }
    void onBackfromMeshSel() { back(meshRow_); }

    // Journey texts.
    void UpdateJourneyToWindow() { writeLastSet(modelJourney, {_SelectedWindowJourneyText}); }
    void UpdateJourneyToTex() {
        writeLastSet(finishJourney, {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
    }
    // The journey edit handlers are the customiser's steps::ModelToBarsEditHandlers.

    // Room and cameras; the wall colour buttons are those of room::WallColourChoice.
    void onInteriorClicked();
    void onExteriorClicked();
    void onZoomClidked();
    void ZoomOut();
    void OnSliderChange();
    void InitializeCameraState();

    // Row of the model on show, or -1.
    int modelOnShow() const { return shownModel_; }

protected:
    // A family button and its parts, its family flag and the text it writes.
    struct Family {
        const char* text;
        platform::SceneObject* const* panel;
        platform::Image* const* bg;
        platform::Image* const* icon;
        platform::TextLabel* const* label;
        bool* flag;
    };
    // Where one model and its wall (if it has its own) stand, by room index.
    struct Placement {
        platform::SceneObject* const* window;
        const Positions* windowAt;
        platform::SceneObject* const* wall = nullptr;
        const Positions* wallAt = nullptr;
    };
    // A room of the room set-up: the model rows it places and what it writes.
    struct Room {
        steps::Flag flag;
        int index; // into the position arrays
        const char* category;
        const char* journey;
        const char* saved;
        std::vector<int> placed;
    };
    // What the window step offers in a room; `models` 1: all shown, then `listed` hidden;
    // 2: all hidden, then `listed` shown; 0: the model buttons stay.
    struct Offer {
        steps::Flag flag;
        const char* journey;
        bool familiesAll;
        std::vector<int> familiesHidden;
        int models;
        std::vector<int> listed;
    };
    // The handle style buttons a family offers, tried in order.
    struct HandleOffer {
        const bool* family;
        std::vector<int> styles;
    };

    // The customiser's own data, filled by its constructor. A row of -1: no such step.
    int trimsRow_ = -1, meshRow_ = 0, barsRow_ = -1;
    std::vector<Family> families;
    std::vector<Placement> placements; // by model row
    std::vector<Room> rooms;           // in the order the set-up reads them
    std::vector<Offer> offers;         // in the order the window step reads them
    std::vector<HandleOffer> handleOffers;
    std::vector<steps::FlagText> modelJourney, finishJourney;
    bool stillInteriorCameras = false; // their animators disabled before the first frame

    // The option fields of the customiser's option steps.
    virtual choices::WindowOptionFields& optionFields() = 0;

    // The rows and tables both customisers have alike. `sharedTable` fills the resets (with the
    // customiser's finish flags), the ways out (first back and exit to `menu`), the blocks,
    // the journey edits in steps::modelToBarsEdits order without the steps the customiser
    // lacks (its rows set first), the wall-colour edit and the final screen.
    // Each takes the panels its entry hides (and the reset member its back runs); the rest of
    // the row is the same in both. Leaving the wall colour step writes `wallText`.
    steps::Step wallColourStep(std::vector<steps::ObjectRef> hide, steps::Hook afterEnter,
                               const char* wallText);
    steps::Step windowStep(int reset = -1);
    steps::Step textureStep(std::vector<steps::ObjectRef> hide, int reset = -1);
    steps::Step handleStep(std::vector<steps::ObjectRef> hide, steps::Hook defaults,
                           int reset = -1);
    steps::Step glassStep(std::vector<steps::ObjectRef> hide, steps::Hook defaults);
    steps::Step meshStepRow(std::vector<steps::ObjectRef> hide, const char* savedDefault);
    void sharedTable(const char* menu, std::vector<steps::Flag> finishFlags);

    void family(int index) override;
    void familyStyle(int index, bool active) override;
    void setFamily(int index);
    void wallColour(int index) override; // reported besides
    void roomSetUp();
    void roomOffer();
    void handleOffer();
    void cameraRange();
    void sliderParent();

    int shownModel_ = -1;
};

} // namespace talvero
