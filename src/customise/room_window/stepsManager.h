/*
 * Declares the component that holds the state of one room window design and receives the presses
 * of its buttons. One base chain supplies the step engine and the family and model handlers, while
 * the other holds the choice fields and their option handlers. The scene builder adds the
 * component, fills its object pointers and binds buttons to its methods. Step methods hand a table
 * row to `enter`, `forward` or `back`, and option methods go through `options_`. The object
 * pointers start null, so the scene has to set them before a choice can show or hide anything.
 */
#pragma once

#include "customise/common/choices/UpvcWindowCatalogueHandlers.h"
#include "customise/common/choices/UpvcWindowChoices.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/room_window/RoomStepController.h"

#include <vector>

namespace talvero {

// The uPVC room window customiser: the step engine's first table, its rooms, cameras and wall
// colours, and the uPVC window catalogue.
class stepsManager : public choices::UpvcWindowCatalogueHandlers<
                         steps::ModelToBarsEditHandlers<RoomStepController>>,
                     public choices::UpvcWindowChoices {
public:
    using Objects = RoomStepController::Objects;

    stepsManager();

    // Rows of the tables, by name.
    enum { trimsRow = glassRow + 1, meshRow, barsRow };
    // Nothing chosen yet in the trims and bars steps.
    bool _noTrimsSelected = false;
    // `barStep` hands out the address of this flag, not its value, so the bars step works on this
    // very field and the component must stay where it is in memory.
    bool _noBarSelected = false;

    // The step panels besides those of room::RoomStepPanels.
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;

    // Window step: the families besides those of RoomStepController.
    platform::SceneObject* combinationType = nullptr;
    platform::SceneObject* villaType = nullptr;
    platform::Image* CombImageBgStyle = nullptr;
    platform::Image* CombImageColor = nullptr;
    platform::TextLabel* CombTextColor = nullptr;
    platform::Image* VillaImageBgStyle = nullptr;
    platform::Image* VillaImageColor = nullptr;
    platform::TextLabel* VillaTextColor = nullptr;
    Objects villa3ObjectstoHide;

    // The 20 models: a window and its wall section each.
    platform::SceneObject *_CasementWindow = nullptr, *_CasementWindow2 = nullptr,
                          *_CasementWindow3 = nullptr, *_CasementWindow4 = nullptr,
                          *_CasementWindow5 = nullptr, *_CasementWindow6 = nullptr;
    platform::SceneObject *_Casement1Wall = nullptr, *_Casement2Wall = nullptr,
                          *_Casement3Wall = nullptr, *_Casement4Wall = nullptr,
                          *_Casement5Wall = nullptr, *_Casement6Wall = nullptr;
    platform::SceneObject *_tiltTurnWindow1 = nullptr, *_tiltTurnWindow2 = nullptr;
    platform::SceneObject *_tiltTurn1Wall = nullptr, *_tiltTurn2Wall = nullptr;
    platform::SceneObject *_SlidingWindow1 = nullptr, *_SlidingWindow2 = nullptr,
                          *_SlidingWindow3 = nullptr, *_SlidingWindow4 = nullptr;
    platform::SceneObject *_Sliding1Wall = nullptr, *_Sliding2Wall = nullptr,
                          *_Sliding3Wall = nullptr, *_Sliding4Wall = nullptr;
    platform::SceneObject *_CombinationWindow1 = nullptr, *_CombinationWindow2 = nullptr,
                          *_CombinationWindow3 = nullptr, *_CombinationWindow4 = nullptr;
    platform::SceneObject *_Combination1Wall = nullptr, *_Combination2Wall = nullptr,
                          *_Combination3Wall = nullptr, *_Combination4Wall = nullptr;
    platform::SceneObject *_VillaWindow1 = nullptr, *_VillaWindow2 = nullptr,
                          *_VillaWindow3 = nullptr, *_VillaWindow4 = nullptr;
    platform::SceneObject *_Villa1Wall = nullptr, *_Villa2Wall = nullptr, *_Villa3Wall = nullptr,
                          *_Villa4Wall = nullptr;
    // Where each stands, by room (drawing room 0, bedroom 1, bathroom 2, kitchen 3).
    Positions _window1Position, _window2Position, _window3Position, _window4Position,
        _window5Position, _window6Position;
    Positions _wall1Position, _wall2Position, _wall3Position, _wall4Position, _wall5Position,
        _wall6Position;
    Positions _windowSliding1Position, _windowSliding2Position, _windowSliding3Position,
        _windowSliding4Position;
    Positions _wallSliding1Position, _wallSliding2Position, _wallSliding3Position,
        _wallSliding4Position;
    Positions _windowtt1Position, _windowtt2Position, _walltt1Position, _walltt2Position;
    Positions _windowComb1Position, _windowComb2Position, _windowComb3Position,
        _windowComb4Position;
    Positions _wallComb1Position, _wallComb2Position, _wallComb3Position, _wallComb4Position;
    Positions _windowVilla1Position, _windowVilla2Position, _windowVilla3Position,
        _windowVilla4Position;
    Positions _wallVilla1Position, _wallVilla2Position, _wallVilla3Position, _wallVilla4Position;

    // Handles on the models.
    platform::SceneObject* _Handle = nullptr;
    // Together with `_Handle`, `_case5Handle` and `_case6Handle`, these are models with one handle
    // object each. `handleColour` shows them for the offset style and hides them for the other
    // styles, which have their own handle arrays.
    platform::SceneObject* _case2Handle = nullptr;
    platform::SceneObject* _case5Handle = nullptr;
    platform::SceneObject* _case6Handle = nullptr;
    // Models with several handle objects, shown and hidden with the single ones above.
    // `handleColour` addresses them by index: 0 and 1 in the case 3, case 4 and villa 1 lists, 0
    // to 3 in the other villa lists. A list filled in the scene has to follow that layout.
    Objects _case3Handle, _case4Handle, _villa1Handle, _villa2Handle, _villa3Handle, _villa4Handle;
    // The two tilt and turn handles follow the inline style alone, so choosing a colour of another
    // style hides them.
    platform::SceneObject* HandleTT1 = nullptr;
    platform::SceneObject* HandleTT2 = nullptr;

    // The option buttons are those of choices::UpvcWindowChoices, and these.
    void DefaultTrimState() { options_.clearTrims(); }
    // The four patio colours run gold, chrome, white, black. The scene binds its buttons in that
    // order and `kHandleColours` lists the patio rows the same way, so a change of order has to be
    // made in both places as well as here.
    void onPatioFlush1Clicked() { options_.handleColour(Options::patio1); }
    void onPatioFlush2Clicked() { options_.handleColour(Options::patio2); }
    void onPatioFlush3Clicked() { options_.handleColour(Options::patio3); }
    void onPatioFlush4Clicked() { options_.handleColour(Options::patio4); }

    void beforeFirstFrame() override;

    // The steps besides the shared ones (room::RoomCustomiser, RoomStepController).
    void TrimsSelStep() { enter(trimsRow); }
    // The row numbers continue from `glassRow`: trims is one past it, mesh two and bars three. A
    // step inserted between them shifts the later rows, so the step tables have to change with the
    // enum.
    void BarSelStep() { enter(barsRow); }
    void onforwardFromTrimsClick() { forward(trimsRow); }
    void onforwardFromGrillsBarsClick() { forward(barsRow); }
    void onBackfromTrimClick() { back(trimsRow); }
    void onBackfromGrillsBarsSel() { back(barsRow); }

    // The family and model buttons are choices::WindowCatalogueHandlers' and
    // choices::UpvcWindowCatalogueHandlers'.

private:
    // The catalogue handlers and the choice fields are separate bases that do not know each other.
    // This override joins them: the handlers ask for the fields and get this same object, seen
    // through its other base, so both sides work on one set of values.
    choices::WindowOptionFields& optionFields() override { return *this; }
    void model(int index) override;
    void hideAddOns();
    void hideHandles();
    // Static, so it has no `this` and takes the component as a parameter. That lets rules be made
    // from a reference to the object.
    static choices::UpvcWindowRules optionRules(stepsManager& m);
};

} // namespace talvero
