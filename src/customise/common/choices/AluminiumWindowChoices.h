#pragma once

#include "customise/common/choices/AluminiumOptions.h"
#include "customise/common/choices/OptionGroup.h"
#include "customise/common/choices/OwnRenderers.h"
#include "customise/common/steps/StepController.h"
#include "platform/ui/Image.h"
#include "shell/Statics_NonDestructables.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Image;
class Material;
} // namespace platform

// The option buttons of the aluminium window customisers, in a room or in front of the live
// picture: the twelve models, handle styles and colours, glass and mesh. Each works on the
// fields of the controller that calls it, which both customisers name alike.
namespace talvero::choices::aluminium {

using Objects = std::vector<platform::SceneObject*>;
using steps::StepController;

enum Family { casementFamily, tiltTurnFamily, slidingFamily };
enum Model {
    casementWindow1,
    casementWindow2,
    casementWindow3,
    casementWindow4,
    casementWindow5,
    tiltTurnWindow1,
    tiltTurnWindow2,
    tiltTurnWindow3,
    slidingWindow1,
    slidingWindow2,
    slidingWindow3,
    slidingWindow4,
    modelCount
};
enum HandleStyle { flushStyle, offsetStyle, straightStyle };
enum HandleColour {
    sliderFlush1,
    sliderFlush2,
    offSet1,
    offSet2,
    offset3,
    straigh1,
    straigh2,
    straigh3
};
enum GlassRow { singleGlass, doubleGlass, tripleGlass, frostedGlass };
enum MeshKind { normalMeshKind, pullDownOrPleatedKind };

// One model: its text, flag, family and the mesh buttons it offers.
struct ModelRow {
    const char* text;
    steps::Flag flag;
    int family;
    bool pleated, pullDown, normal;
};
const std::array<ModelRow, modelCount>& models();
// The window journey texts of the twelve model flags, in the order they are read.
const std::vector<steps::FlagText>& modelJourney();
// The finish journey texts of the aluminium finish flags, in the order they are read.
const std::vector<steps::FlagText>& finishJourney();

// A colour button: the style word and colour word it writes, its colour and its family's list.
struct HandleColourRow {
    const char* word;
    const char* colour;
    size_t colourIndex; // in `_colors`: white, black, titanium
    int list;           // a HandleStyle: the sliding flush, casement offset or straight list
};
const std::array<HandleColourRow, 8>& handleColours();

// Shows or hides every object of the list.
void showAll(const Objects& objects, bool shown);
// The material on every renderer under the list's active objects, except those whose own
// object is tagged "IgnoreHandleMat".
void handleMaterial(const Objects& objects, const std::shared_ptr<platform::Material>& material);
// Glass buttons single, double, triple, frosted: the chosen one blue, the others white.
void tintGlass(const std::array<platform::Image*, 4>& buttons, int chosen);
// Puts the handle colour on its list, shows that list and hides the other two; the type saved
// is that of the list the colour shows (a style button only opens its colour row).
void applyHandleColour(StepController& c, const HandleColourRow& row,
                       const std::array<const Objects*, 3>& lists,
                       const std::vector<std::shared_ptr<platform::Material>>& colours);

template <class M> std::array<platform::SceneObject*, modelCount> modelObjects(const M& m) {
    return {m._casementWindow1, m._casementWindow2, m._casementWindow3, m._casementWindow4,
            m._casementWindow5, m._tiltTurnWindow1, m._tiltTurnWindow2, m._tiltTurnWindow3,
            m._slidingWindow1,  m._slidingWindow2,  m._slidingWindow3,  m._slidingWindow4};
}

// The handle lists by style: sliding flush, casement offset, tilt & turn straight.
template <class M> std::array<const Objects*, 3> styleLists(const M& m) {
    return {&m._slidingHandles.sliderWindowFlushHandle.handles,
            &m._casementHandles.offsetHandle.handles, &m._tiltTurnHandles.straightHandle.handles};
}

// A model button: its text and flag (the other eleven cleared), only its object shown, the mesh
// buttons it offers, triple glass taken away and frosted glass offered in the bathroom.
// Returns the model's family, or -1 for a row that is not a model.
template <class M> int pickModel(M& m, int row) {
    if (row < 0 || row >= modelCount)
        return -1;
    const ModelRow& r = models()[size_t(row)];
    M::setText(m.windowTypeText, r.text);
    auto* s = Statics_NonDestructables::inst.get();
    if (s) {
        s->_noWindowSelected = false;
        for (const ModelRow& other : models())
            s->*other.flag = &other == &r;
    }
    const auto objects = modelObjects(m);
    for (size_t i = 0; i < objects.size(); ++i)
        M::setShown(objects[i], int(i) == row);
    M::setShown(m._pleatedMesh, r.pleated);
    M::setShown(m._PullDownMesh, r.pullDown);
    M::setShown(m._NormalMesh, r.normal);
    M::setShown(m._slidingMesh, false);
    M::setShown(m._messageMesh, !(r.pleated || r.pullDown || r.normal));
    M::setShown(m.TripleGlass, false);
    if (s && s->_BathroomSelected)
        M::setShown(m.FrostedGlass, true);
    return r.family;
}

// A style button only opens its colour row.
template <class M> void openColourRow(M& m, int style) {
    M::setAll(m._HandleColorTypes, false);
    M::setShown(m._HandleColorTypes, style, true);
    M::setShown(m._HandleColorPanel, true);
}

template <class M> void pickHandleColour(M& m, int row) {
    m._noHandleSelected = false;
    applyHandleColour(m, handleColours()[size_t(row)], styleLists(m), m._colors);
}

// The handle default of the first family set, in the order casement, tilt & turn, sliding,
// with the family's word; no material changes.
template <class M> void defaultHandles(M& m, const std::array<const char*, 3>& words) {
    const std::array<bool, 3> families{m.isCasementWindowSelected, m.isTiltTurnWindowSelected,
                                       m.isSlidingWindowSelected};
    const auto lists = styleLists(m);
    const std::array<const Objects*, 3> byFamily{lists[offsetStyle], lists[straightStyle],
                                                 lists[flushStyle]};
    for (size_t i = 0; i < families.size(); ++i) {
        if (!families[i])
            continue;
        showAll(*byFamily[i], true);
        M::setText(m._SelectedHandleJourneyText, words[i]);
        M::setText(m._DynamicHandleJourneyText, words[i]);
        M::setText(m._DynamicHandleColorJourneyText, "White");
        return;
    }
}

template <class M> void pickGlass(M& m, int row) {
    m._noGlassSelected = false;
    M::setText(m._SelectedGlassJourneyText, aluminiumGlassTexts()[size_t(row)]);
    M::setText(m._DynamicGlassJourneyText, aluminiumGlassTexts()[size_t(row)]);
    auto imageOf = [](platform::SceneObject* o) {
        return o ? o->getComponent<platform::Image>() : nullptr;
    };
    tintGlass({m._SingleGlass, m._DoubleGlass, imageOf(m.TripleGlass), imageOf(m.FrostedGlass)},
              row);
    showAluminiumGlass(m._glasses, row);
}

// Normal mesh is a kind of its own; pull-down and pleated take each other's place.
template <class M> choices::Step meshOptions(M& m) {
    return aluminiumMeshStep({&m._SelectedMeshJourneyText, &m._DynamicMeshJourneyText,
                              &m._noMeshSelected, &m._normalMeshImg, &m._pulldownMeshImg,
                              &m._pleatedlMeshImg, &m._normalMeshes, &m._pullDownMeshes,
                              &m._pleatedMeshes});
}

// `meshClickCount` counts the mesh kinds on the window.
template <class M> void pressMesh(M& m, OptionGroup& group, int kind, int option) {
    group.press(kind, option);
    m.meshClickCount = meshKindsOn(group);
}

} // namespace talvero::choices::aluminium
