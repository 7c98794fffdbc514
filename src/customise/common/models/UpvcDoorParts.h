#pragma once

#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/models/DoorCatalogue.h"

namespace talvero::models {

// The parts of the fifteen uPVC doors of a scene that the uPVC door customisers name alike: the
// glass, trims and handle colours, the handles of each family and the parts a colour goes on,
// the offset handle, the screens, the Georgian bars of the casement, slide-and-fold and sliding
// doors, and the frames and hinges the finish panel paints. The lift-and-slide doors' bars are
// named apart by each customiser.
template <class M>
void takeUpvcDoorParts(M& m, const DoorCatalogue& doors, CustomiseWoodTexBalcony& finishes) {
    using platform::SceneObject;
    m.glass = doors.glass;
    m.trims = doors.trims;
    m._colors = doors.models._colors;
    m.casementDoorHandle = doors.handles("CASEMENT", HandleStyle::Scroll);
    m.liftAndSlideDoorHandle = doors.handles("L&SD", HandleStyle::Dsc);
    m.slideAndFoldDoorHandle = doors.handles("S&FD", HandleStyle::BiFold);
    m.slidingDoorInlineHandles = doors.handles("Sliding", HandleStyle::Inline);
    m.slidingDoorFlushHandles = doors.handles("Sliding", HandleStyle::Flush);
    m.slidingDoorPullHandles = doors.handles("Sliding", HandleStyle::Pull);
    m.slidingDoorPatioHandles = doors.handles("Sliding", HandleStyle::Patio);
    m.slidingDoorDLineHandles = doors.handles("Sliding", HandleStyle::DLine);
    // Each handle is one renderer, so the parts that take the colour are the handles.
    m.scrollHandleMat = m.casementDoorHandle;
    m.dSCHandleMat = m.liftAndSlideDoorHandle;
    m.biFoldHandleMat = m.slideAndFoldDoorHandle;
    m.inLineHandlesMat = m.slidingDoorInlineHandles;
    m.flushHandlesMat = m.slidingDoorFlushHandles;
    m.pullHandlesMat = m.slidingDoorPullHandles;
    m.patioHandleMat = m.slidingDoorPatioHandles;
    m.dLineHandlesMat = m.slidingDoorDLineHandles;
    const auto& first = doors.models.models.front();
    m._Handle = &doors.builder->handle(first, 0, HandleStyle::Offset, "_Handle", m._colors[2]);
    m._HandleMat = {m._Handle};

    // Screens: normal on sliding doors 3 and 4, pleated on the others, and a pull-down on the
    // first casement door for the pull-down button.
    m._meshSlidingDoor3 = doors.screens(13, MeshStyle::Normal).at(0);
    m._meshSlidingDoor4 = doors.screens(14, MeshStyle::Normal).at(0);
    m._meshSlidingDoor4Clone = doors.screens(14, MeshStyle::Normal).at(1);
    m._pulldownCasement1 =
        &doors.builder->mesh(first, MeshStyle::PullDown, {}, "_pulldownCasement1");
    m._pulldownCasement1->setActive(false);
    m.pleatedMeshes.clear();
    for (size_t i = 0; i < 11; ++i)
        for (SceneObject* o : doors.screens(i, MeshStyle::Pleated))
            m.pleatedMeshes.push_back(o);

    m.SingleGeorgianCasement = doors.bars("CASEMENT", 1);
    m.DoubleGeorgianCasement = doors.bars("CASEMENT", 2);
    m.SingleGeorgianSlideFold = doors.bars("S&FD", 1);
    m.DoubleGeorgianSlideFold = doors.bars("S&FD", 2);
    m.SingleGeorgianSliding = doors.bars("Sliding", 1);
    m.DoubleGeorgianSliding = doors.bars("Sliding", 2);

    finishes.Textures = doors.models.Textures;
    finishes.CasementWood = doors.frames("CASEMENT");
    finishes.LiftSlideWood = doors.frames("L&SD");
    finishes.SlideFoldWood = doors.frames("S&FD");
    finishes.SlidingWood = doors.frames("Sliding");
    finishes._HingeRenderer = doors.hinges;
    finishes._materialColor = doors.hingeColours;
}

} // namespace talvero::models
