/*
 * Supplies the option side of the uPVC door customiser: which objects the trim, mesh and bar
 * choices act on, and how a handle type and colour reach the door. The trim, mesh and bar steps
 * are built once, while the object is being constructed, and kept in option groups that later
 * presses go through. Handles work in two stages: a type press opens a row of colours, and a
 * colour press looks up its type in kTypes and puts the colour on. The family's default handle
 * takes the same route as a colour press, without the first stage.
 */
#include "customise/balcony_door/stepsManagerDoor.h"
#include "customise/common/choices/DoorOptions.h"
#include "customise/common/choices/OwnRenderers.h"
#include "customise/common/choices/TrimStep.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>

// The option buttons of the handle, glass, trims, mesh and bars steps.
namespace talvero {

namespace {

using platform::Color;
using Self = stepsManagerDoor;
using Objects = Self::Objects;

// Rows are reached by casting a type number straight to an index, so a row that moves changes the
// meaning of the type numbers held in kColours and kDefaultHandles.
struct TypeRow {
    const char* saved;    // the handle type saved and sent
    const char* selected; // shown in the journey panel
    // One more than the type number, as row 0 belongs to the offset colours: BiFold is type 6 and
    // opens row 7.
    int colourRow;        // element of `_HandleColorTypes`
    Objects Self::*parts; // the parts that take the colour
    Objects Self::*handles;
};
// By HandleType; the offset row has no handle array of its own.
const std::array<TypeRow, 9> kTypes{{
    {"InLine", "InLine", 1, &Self::inLineHandlesMat, &Self::slidingDoorInlineHandles},
    {"Flush", "Flush", 2, &Self::flushHandlesMat, &Self::slidingDoorFlushHandles},
    {"Pull", "Pull", 3, &Self::pullHandlesMat, &Self::slidingDoorPullHandles},
    {"Scroll", "Scroll", 4, &Self::scrollHandleMat, &Self::casementDoorHandle},
    {"Patio", "Patio", 5, &Self::patioHandleMat, &Self::slidingDoorPatioHandles},
    {"D Line", "DLine", 6, &Self::dLineHandlesMat, &Self::slidingDoorDLineHandles},
    {"BiFold", "BiFold", 7, &Self::biFoldHandleMat, &Self::slideAndFoldDoorHandle},
    {"DSC", "DSC", 8, &Self::dSCHandleMat, &Self::liftAndSlideDoorHandle},
    {"Offset", "Offset", 0, &Self::_HandleMat, nullptr},
}};

const auto kColours = choices::doorColourButtons("WHITE", "BRONZE");
const auto kDefaultHandles = choices::doorDefaultHandles("WHITE");

} // namespace

// Runs from the member initialisers in the class, before the constructor body, so it must not
// depend on what that body sets up. The same holds for meshStep and barStep.
choices::Step stepsManagerDoor::trimStep() {
    return choices::trimStep(*this, {"Bullnose", "LTrim", "Pencil", "Quadrant"}, 60);
}

choices::Step stepsManagerDoor::meshStep() {
    // The pull-down screen is written as pleated: that is what saved designs hold.
    return choices::doorMeshStep(*this, "Pleated");
}

choices::Step stepsManagerDoor::barStep() {
    return choices::georgianBarStep(*this,
                                    {&SingleGeorgianCasement, &SingleGeorgianLiftAndSlide,
                                     &SingleGeorgianSlideFold, &SingleGeorgianSliding},
                                    {&DoubleGeorgianCasement, &DoubleGeorgianLiftAndSlide,
                                     &DoubleGeorgianSlideFold, &DoubleGeorgianSliding});
}

// Covers the same eight lists that barStep offers; a list added there has to be added here too, or
// its bars stay on the door.
void stepsManagerDoor::hideBars() {
    for (Objects* list :
         {&SingleGeorgianCasement, &DoubleGeorgianCasement, &SingleGeorgianLiftAndSlide,
          &DoubleGeorgianLiftAndSlide, &SingleGeorgianSlideFold, &DoubleGeorgianSlideFold,
          &SingleGeorgianSliding, &DoubleGeorgianSliding})
        setAll(*list, false);
}

void stepsManagerDoor::mesh(int kind, int option) {
    choices::pressDoorMesh(*this, meshOptions_, kind, option);
}

void stepsManagerDoor::glassChoice(int row) {
    choices::doorGlass(*this, row, 127);
}

void stepsManagerDoor::hideHandles() {
    for (auto list : choices::doorHandleLists<Self>())
        setAll(this->*list, false);
    setShown(_Handle, false);
    setShown(_HandleColorPanel, false);
}

void stepsManagerDoor::handleType(int type) {
    choices::openHandleColours(*this, kTypes[size_t(type)].colourRow);
}

namespace {

// Puts colour `colour` on a type's parts and shows its handles alone.
void applyHandle(Self& m, const TypeRow& t, const char* word, int colour) {
    // `parts` is dereferenced here, so a row must name one, while `handles` is handed on as a
    // member pointer and may be null.
    choices::putOnDoorHandle(m, {t.saved, t.selected, word, colour}, m.*t.parts, t.handles);
}

} // namespace

void stepsManagerDoor::handleColour(int row) {
    const choices::DoorColourButton& c = kColours[size_t(row)];
    // Marks a handle picked by the user; defaultHandles does not set this flag itself.
    _isHandleSelected = true;
    applyHandle(*this, kTypes[size_t(c.type)], c.word, c.material);
}

void stepsManagerDoor::offsetColour(int colour) {
    choices::putOnOffsetHandle(*this, colour);
}

void stepsManagerDoor::defaultHandles() {
    const int f = familyIndex();
    // No family chosen gives a negative index, and a negative type means the family has no default
    // handle. The first test has to come first, as it guards the array access in the second.
    if (f < 0 || kDefaultHandles[size_t(f)].type < 0)
        return;
    const choices::DoorColourButton& d = kDefaultHandles[size_t(f)];
    applyHandle(*this, kTypes[size_t(d.type)], d.word, d.material);
}

} // namespace talvero
