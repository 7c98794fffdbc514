/*
 * Hands the doors of a built `DoorCatalogue` to an aluminium door customiser and to its finish
 * panel. Doors go over by position, while handles and frames are looked up by family name, so both
 * the order and the family strings must agree with the catalogue.
 */
#pragma once

#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/models/DoorCatalogue.h"

#include <utility>

namespace talvero::models {

// The sixteen aluminium doors of a scene, as the aluminium door customisers name them, with
// their handle groups, handle colours, panes and screens, and the frames the finish panel paints.
template <class M>
void takeAluminiumDoorParts(M& m, const DoorCatalogue& doors, CustomizeSelectTexture_AL& finishes) {
    using platform::SceneObject;
    // The order is the contract: catalogue index 3 lands in `_liftSlideDoor1`, the fourth row of
    // the aluminium door table. Moving a row there means moving its field here.
    SceneObject* M::*const fields[] = {
        &M::_casementDoor1,  &M::_casementDoor2,   &M::_casementDoor3,   &M::_liftSlideDoor1,
        &M::_liftSlideDoor2, &M::_slideFoldDoor1,  &M::_slideFoldDoor2,  &M::_slideFoldDoor3,
        &M::_slideFoldDoor4, &M::_slideFoldDoor5,  &M::_slidingDoor1,    &M::_slidingDoor2,
        &M::_slidingDoor3,   &M::_slimSliderDoor1, &M::_slimSliderDoor2, &M::_slimSliderDoor3};
    // The shorter list ends the loop, so fields without a door keep their value.
    for (size_t i = 0; i < doors.doors.size() && i < std::size(fields); ++i)
        m.*fields[i] = doors.doors[i];

    // The family strings are spelled as in the aluminium door rows, capitals included; the sliding
    // family fills two handle lists, one for each style.
    m._casementHandles.casementHandle.handles = doors.handles("Casement", HandleStyle::Lever);
    m._slidingHandles.patioHandle.handles = doors.handles("SLIDING", HandleStyle::Patio);
    m._slidingHandles.dLineHandle.handles = doors.handles("SLIDING", HandleStyle::DLine);
    m._liftAndSlideHandles.liftSlideHandle.handles = doors.handles("L&SD", HandleStyle::Dsc);
    m._slimSlideHandles.slimLineHandle.handles = doors.handles("S&S", HandleStyle::Flush);
    m._slideAndFoldHandles.straightHandle.handles = doors.handles("S&FD", HandleStyle::Straight);
    m._colors = doors.models._colors;
    m._glasses = {doors.models.singleGlass, doors.models.doubleGlass, doors.models.tripleGlass,
                  doors.models.frostedGlassMat, doors.models.normalGlassMat};
    // This appends where the other parts are assigned, so a second call on the same customiser
    // would add the screens again.
    for (size_t i = 0; i < doors.doors.size(); ++i)
        for (auto [list, style] : {std::pair{&m._normalMeshes, MeshStyle::Normal},
                                   std::pair{&m._pullDownMeshes, MeshStyle::PullDown},
                                   std::pair{&m._pleatedMeshes, MeshStyle::Pleated}})
            for (SceneObject* o : doors.screens(i, style))
                list->push_back(o);

    finishes._textures = doors.models.Textures;
    finishes._casement = doors.frames("Casement");
    finishes._liftAndSlide = doors.frames("L&SD");
    finishes._biFold = doors.frames("S&FD");
    finishes._slider = doors.frames("SLIDING");
    finishes._slimLineSlider = doors.frames("S&S");
}

} // namespace talvero::models
