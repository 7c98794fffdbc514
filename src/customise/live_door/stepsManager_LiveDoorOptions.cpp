/*
 * Turns presses on the option buttons into calls of the shared choices functions, passing this
 * customiser and its own tables. Handle colours come from two tables: handleColour and
 * defaultHandles each look up a type, a word and a material, and both end in putOn, which adds the
 * parts of that type. The trim, mesh and bar builders run once per customiser, to fill the option
 * groups declared in the class.
 */
#include "customise/common/choices/DoorOptions.h"
#include "customise/common/choices/TrimStep.h"
#include "customise/live_door/stepsManager_LiveDoor.h"
#include "platform/core/Log.h"

#include <array>

// The option buttons of the handle, glass, trims, mesh and bars steps.
namespace talvero {

namespace {

using Self = stepsManager_LiveDoor;
using Objects = Self::Objects;

// Pointers to members let one constant table serve whichever customiser is passed in. The saved
// and the shown spelling can differ: row 5 is saved as "D Line" but shown as "D-LINE". The scene's
// type buttons stand in another order, with DSC as button 0 there and row 7 here.
struct TypeRow {
    const char* saved;    // the handle type saved and sent
    const char* selected; // shown in the journey panel
    Objects Self::*parts; // the parts that take the colour
    Objects Self::*handles;
};
// By HandleType, which is also the type's element of `_HandleColorTypes`.
const std::array<TypeRow, 8> kTypes{{
    {"InLine", "InLine", &Self::inLineHandlesMat, &Self::slidingDoorInlineHandles},
    {"Flush", "Flush", &Self::flushHandlesMat, &Self::slidingDoorFlushHandles},
    {"Pull", "Pull", &Self::pullHandlesMat, &Self::slidingDoorPullHandles},
    {"Scroll", "Scroll", &Self::scrollHandleMat, &Self::casementDoorHandle},
    {"Patio", "Patio", &Self::patioHandleMat, &Self::slidingDoorPatioHandles},
    {"D Line", "D-LINE", &Self::dLineHandlesMat, &Self::slidingDoorDLineHandles},
    {"BiFold", "BiFold", &Self::biFoldHandleMat, &Self::slideAndFoldDoorHandle},
    {"DSC", "DSC", &Self::dSCHandleMat, &Self::liftAndSlideDoorHandle},
}};

const auto kColours = choices::doorColourButtons("White", "Bronze");
const auto kDefaultHandles = choices::doorDefaultHandles("White");

// The type must be 0 to 7, since the table lookup is not checked.
void putOn(Self& m, int type, const char* word, int colour) {
    const TypeRow& t = kTypes[size_t(type)];
    choices::putOnDoorHandle(m, {t.saved, t.selected, word, colour}, m.*t.parts, t.handles);
}

} // namespace

choices::Step stepsManager_LiveDoor::trimStep() {
    return choices::trimStep(*this, {"Bullnose", "L-Trim", "Pencil", "Quadrant"}, 60);
}

choices::Step stepsManager_LiveDoor::meshStep() {
    return choices::doorMeshStep(*this, "PullDown");
}

// Runs as the initialiser of barOptions_, while the customiser is still being constructed. It
// hands over the addresses of the lists, so the scene can fill them afterwards.
choices::Step stepsManager_LiveDoor::barStep() {
    return choices::georgianBarStep(*this,
                                    {&SingleGeorgianSliding, &SingleGeorgianSlideFold,
                                     &SingleGeorgianLiftAndSlideDoor, &SingleGeorgianCasement},
                                    {&DoubleGeorgianSliding, &DoubleGeorgianSlideFold,
                                     &DoubleGeorgianLiftAndSlideDoor, &DoubleGeorgianCasement});
}

void stepsManager_LiveDoor::mesh(int kind, int option) {
    choices::pressDoorMesh(*this, meshOptions_, kind, option);
}

void stepsManager_LiveDoor::glassChoice(int row) {
    if (row == doubleGlass)
        platform::log::debug("{}", isCombWindowSelected ? "True" : "False");
    choices::doorGlass(*this, row, 126);
}

void stepsManager_LiveDoor::handleType(int type) {
    choices::openHandleColours(*this, type);
}

// The row alone fixes type, word and material, so the handle type opened before is not consulted
// here.
void stepsManager_LiveDoor::handleColour(int row) {
    const choices::DoorColourButton& c = kColours[size_t(row)];
    _isHandleSelected = true;
    putOn(*this, c.type, c.word, c.material);
}

void stepsManager_LiveDoor::offsetColour(int colour) {
    choices::putOnOffsetHandle(*this, colour);
}

void stepsManager_LiveDoor::defaultHandles() {
    const int f = familyIndex();
    // The family test has to come first, as -1 would turn into a huge index. A negative type marks
    // a family without a default handle, and its door is left as it is.
    if (f < 0 || kDefaultHandles[size_t(f)].type < 0)
        return;
    const choices::DoorColourButton& d = kDefaultHandles[size_t(f)];
    putOn(*this, d.type, d.word, d.material);
}

} // namespace talvero
