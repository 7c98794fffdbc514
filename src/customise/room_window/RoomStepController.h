#pragma once

#include "customise/common/room/RoomCameras.h"
#include "customise/common/room/RoomCustomiser.h"
#include "customise/common/room/RoomViewFields.h"
#include "customise/common/steps/ResetFamilyHandlers.h"
#include "customise/common/steps/StepController.h"
#include "platform/core/Math.h"
#include "services/Records.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Material;
class Slider;
} // namespace platform

namespace talvero {

// What the uPVC and the aluminium room window customisers share: the fields and handlers of the
// steps both have, the room set-up, cameras and wall colours, the family buttons, and save and
// share. A customiser derives from it, fills `table` and the room, family and model tables
// below in its constructor, and adds the steps and options of its own.
class RoomStepController : public steps::ResetFamilyHandlers<room::RoomCustomiser>,
                           public room::RoomViewFields {
public:
    using Objects = std::vector<platform::SceneObject*>;
    using Positions = std::vector<platform::Vec3>;

    // Rows of the steps both customisers have; the others follow in each table.
    enum EditRow { windowEdit, textureEdit, handleEdit, glassEdit, meshEdit, trimsEdit, barEdit };
    enum BlockRow { roomBlock, wallColourBlock, windowBlock };
    // The family buttons both have, by row of the family table.
    enum CommonFamily { casementFamily, tiltTurnFamily, slidingFamily };
    // The model buttons both have; `modelRows` gives each its row in the model table.
    enum ModelButton {
        casement1,
        casement2,
        casement3,
        casement4,
        casement5,
        tiltTurn1,
        tiltTurn2,
        sliding1,
        sliding2,
        sliding3,
        sliding4,
        modelButtons
    };
    enum WallColourRow { lightYellow, lightGreen, lightPink, lightBlue, offWhite, lavender };

    // Nothing chosen yet in the later steps.
    bool _noHandleSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    // The family of the model chosen.
    bool isSlidingWindowSelected = false;
    bool isCasementWindowSelected = false;
    bool isTiltTurnWindowSelected = false;
    std::string _customisedWindowCategory;

    // The step panels besides those of room::RoomStepPanels (the aluminium customiser keeps
    // the trims and bars pairs hidden).
    platform::SceneObject* _HandleColorPanel = nullptr;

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

    // Options of the later steps that the catalogue and the first step show or hide.
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* _slidingMesh = nullptr;
    platform::SceneObject* _messageMesh = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::SceneObject* FrostedGlass = nullptr;
    Objects _handlesType;      // handle style buttons, by style index
    Objects _HandleColorTypes; // colour button groups, by style index
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    int meshClickCount = 0;                                   // mesh kinds on the window
    std::vector<std::shared_ptr<platform::Material>> _colors; // handle colours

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
    // Journey edit.
    void onUpdatewindowname() { openEdit(windowEdit); }
    void onUpdateTextureChange() { openEdit(textureEdit); }
    void onUpdateHandleChange() { openEdit(handleEdit); }
    void onUpdateGlassChange() { openEdit(glassEdit); }
    void onUpdateMeshChange() { openEdit(meshEdit); }
    void updatewindowChange() { closeEdit(windowEdit); }
    void cancelwindowchange() { closeEdit(windowEdit); }
    void onUpdatefromTexture() { closeEdit(textureEdit); }
    void UpdateHandle() { closeEdit(handleEdit); }
    void UpdateGlass() { closeEdit(glassEdit); }
    void UpdateMesh() { closeEdit(meshEdit); }

    // Room and cameras; the wall colour buttons are those of room::WallColourChoice.
    void onInteriorClicked();
    void onExteriorClicked();
    void onZoomClidked();
    void ZoomOut();
    void OnSliderChange();
    void InitializeCameraState();

    // Catalogue: the families and models both have.
    void onCasementWindowClicked() { family(casementFamily); }
    void onTiltTurnClicked() { family(tiltTurnFamily); }
    void onSlidingWindowClicked() { family(slidingFamily); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeTiltTurnButtonStyleActive() { familyStyle(tiltTurnFamily, true); }
    void changeSlidingButtonStyleActive() { familyStyle(slidingFamily, true); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void changeTiltTurnButtonStyleDeActive() { familyStyle(tiltTurnFamily, false); }
    void changeSlidingButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void oncasement1Clicked() { model(modelRows[casement1]); }
    void oncasement2Clicked() { model(modelRows[casement2]); }
    void oncasement3Clicked() { model(modelRows[casement3]); }
    void oncasement4Clicked() { model(modelRows[casement4]); }
    void oncasement5Clicked() { model(modelRows[casement5]); }
    void ontiltturn1Clicked() { model(modelRows[tiltTurn1]); }
    void ontiltturn2Clicked() { model(modelRows[tiltTurn2]); }
    void onsliding1Clicked() { model(modelRows[sliding1]); }
    void onsliding2Clicked() { model(modelRows[sliding2]); }
    void onsliding3Clicked() { model(modelRows[sliding3]); }
    void onsliding4Clicked() { model(modelRows[sliding4]); }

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

    // The customiser's own data, filled by its constructor.
    int meshRow_ = 0;
    std::vector<Family> families;
    std::array<int, modelButtons> modelRows{};
    std::vector<Placement> placements; // by model row
    std::vector<Room> rooms;           // in the order the set-up reads them
    std::vector<Offer> offers;         // in the order the window step reads them
    std::vector<HandleOffer> handleOffers;
    std::vector<steps::FlagText> modelJourney, finishJourney;
    bool stillInteriorCameras = false; // their animators disabled before the first frame

    // The rows and tables both customisers have alike. `sharedTable` fills the resets (with the
    // customiser's finish flags), the ways out (first back and exit to `menu`), the blocks,
    // the window, texture, handle, glass and mesh edits (in `EditRow` order; `meshRow_` set
    // first), the wall-colour edit and the final screen.
    // Each takes the panels its entry hides; the rest of the row is the same in both.
    steps::Step wallColourStep(std::vector<steps::ObjectRef> hide, steps::Hook afterEnter,
                               steps::Hook onForward);
    steps::Step windowStep();
    steps::Step textureStep(std::vector<steps::ObjectRef> hide);
    steps::Step handleStep(std::vector<steps::ObjectRef> hide, steps::Hook defaults);
    steps::Step glassStep(std::vector<steps::ObjectRef> hide, steps::Hook defaults);
    steps::Step meshStepRow(std::vector<steps::ObjectRef> hide, const char* savedDefault);
    void sharedTable(const char* menu, std::vector<steps::Flag> finishFlags);

    // The model button's own work, by model row.
    virtual void model(int row) = 0;
    void family(int index);
    void familyStyle(int index, bool active);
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
