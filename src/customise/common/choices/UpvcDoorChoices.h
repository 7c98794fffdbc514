#pragma once

#include "customise/common/choices/FamilyButton.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class TextLabel;
} // namespace platform

namespace talvero::choices {

// What the uPVC door customisers with the whole door catalogue (balcony and live view) offer
// alike, over the controller base `Base`: the families and picks of the door step with the
// fields of their buttons, the handle, trims, glass, mesh and bars buttons with the parts they
// show, and their handlers. The customiser `D` holds its doors, its family marks and its
// tables (`doorFamilies()`: its family rows in `Family` order), and gives the choices below
// their effect.
template <class Base, class D> class UpvcDoorChoices : public Base {
public:
    using Objects = std::vector<platform::SceneObject*>;

    // Door families, in the order of the family buttons' handlers.
    enum Family { liftSlideFamily, casementFamily, internalFamily, slideFoldFamily, slidingFamily };
    // The fifteen catalogue doors in the order of the door table, the two internal doors, then
    // the pick without a door.
    enum Pick {
        casement1,
        casement2,
        casement3,
        casement4,
        liftSlide1,
        liftSlide2,
        liftSlide3,
        slideFold1,
        slideFold2,
        slideFold3,
        slideFold4,
        sliding1,
        sliding2,
        sliding3,
        sliding4,
        internal1,
        internal2,
        liftSlide4
    };
    enum GlassRow { singleGlass, doubleGlass, tripleGlass, frostedGlass };
    enum HandleType {
        inlineType,
        flushType,
        pullType,
        scrollType,
        patioType,
        dLineType,
        biFoldType,
        dscType,
        offsetType
    };
    enum MeshKind { normalMeshKind, pleatedMeshKind };

    // Nothing chosen yet in the trims and bars steps.
    bool _noTrimsSelected = false;
    bool _noBarSelected = false;

    // The trims and bars steps' panels.
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;

    // Door step: family buttons with their looks.
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* tiltTurnType = nullptr;
    platform::SceneObject* slidingType = nullptr;
    platform::SceneObject* combinationType = nullptr;
    platform::SceneObject* villaType = nullptr;
    platform::Image *slidingImageBgStyle = nullptr, *slidingImageColor = nullptr;
    platform::Image *CasementImageBgStyle = nullptr, *CasementImageColor = nullptr;
    platform::Image *TiltTurnImageBgStyle = nullptr, *TiltTurnImageColor = nullptr;
    platform::Image *CombImageBgStyle = nullptr, *CombImageColor = nullptr;
    platform::Image *VillaImageBgStyle = nullptr, *VillaImageColor = nullptr;
    platform::TextLabel *slidingTextColor = nullptr, *CasementTextColor = nullptr,
                        *TiltTurnTextColor = nullptr, *CombTextColor = nullptr,
                        *VillaTextColor = nullptr;

    // Options that a door pick offers or takes away besides the customiser's own.
    platform::SceneObject* _slidingMesh = nullptr;
    platform::SceneObject* FrostedGlass = nullptr;
    platform::SceneObject* _Grill = nullptr;
    platform::SceneObject* messageBar = nullptr;
    platform::SceneObject* _SingleGeorgian = nullptr;
    platform::SceneObject* _DoubleGeorgian = nullptr;
    // The shared option panels' names for the two messages and the grill's image.
    platform::SceneObject* _messageMesh = nullptr;
    platform::SceneObject* _messageBar = nullptr;
    platform::Image* grill = nullptr;

    // Handles: the parts a colour goes on, by type, and the handles of the door families.
    Objects inLineHandlesMat, flushHandlesMat, pullHandlesMat, scrollHandleMat, patioHandleMat,
        dLineHandlesMat, biFoldHandleMat, dSCHandleMat, _HandleMat;
    Objects casementDoorHandle, liftAndSlideDoorHandle, slideAndFoldDoorHandle,
        slidingDoorInlineHandles, slidingDoorFlushHandles, slidingDoorPullHandles,
        slidingDoorPatioHandles, slidingDoorDLineHandles;

    // Trims, glass, mesh and bars.
    Objects trims; // 4g + trim type
    Objects glass; // 3g + sheet
    std::array<platform::Image*, 4> trimsColor{};
    bool _AlreadyBullTrimClicked = false, _AlreadyLTrimClicked = false,
         _AlreadyPencilTrimClicked = false, _AlreadyQuadTrimClicked = false;
    platform::Image* _NormalMeshImg = nullptr;
    platform::Image* _pulldownMesh = nullptr;
    platform::Image* _pleatedMeshImg = nullptr;
    platform::SceneObject *_meshSlidingDoor3 = nullptr, *_meshSlidingDoor4 = nullptr,
                          *_meshSlidingDoor4Clone = nullptr, *_pulldownCasement1 = nullptr;
    Objects pleatedMeshes; // the eighteen pleated screen pieces, door by door
    platform::Image* SingleGeorgian = nullptr;
    platform::Image* DoubleGeorgian = nullptr;
    bool _AlreadySingleBarClicked = false, _AlreadyDoubleBarClicked = false;
    // The Georgian bars of the families whose lists both name alike.
    Objects SingleGeorgianCasement, SingleGeorgianSlideFold, SingleGeorgianSliding,
        DoubleGeorgianCasement, DoubleGeorgianSlideFold, DoubleGeorgianSliding;

    // Door catalogue (the internal picks are the customiser's: their buttons differ).
    void onSlidingWindowClicked() { family(liftSlideFamily); }
    void onCasementWindowClicked() { family(casementFamily); }
    void onTiltTurnClicked() { family(internalFamily); }
    void onCombinationClicked() { family(slideFoldFamily); }
    void onVillaClicked() { family(slidingFamily); }
    void changeSlidingButtonStyleActive() { familyStyle(liftSlideFamily, true); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeTiltTurnButtonStyleActive() { familyStyle(internalFamily, true); }
    void changeCombinationButtonStyleActive() { familyStyle(slideFoldFamily, true); }
    void changeVillaButtonStyleActive() { familyStyle(slidingFamily, true); }
    void changeSlidingButtonStyleDeActive() { familyStyle(liftSlideFamily, false); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void changeTiltTurnButtonStyleDeActive() { familyStyle(internalFamily, false); }
    void changeCombinationButtonStyleDeActive() { familyStyle(slideFoldFamily, false); }
    void changeVillaButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void oncasement1Clicked() { pick(casement1); }
    void oncasement2Clicked() { pick(casement2); }
    void oncasement3Clicked() { pick(casement3); }
    void oncasement4Clicked() { pick(casement4); }
    void onsliding1Clicked() { pick(liftSlide1); }
    void onsliding2Clicked() { pick(liftSlide2); }
    void onsliding3Clicked() { pick(liftSlide3); }
    void onsliding4Clicked() { pick(liftSlide4); }
    void oncomb1Clicked() { pick(slideFold1); }
    void oncomb2Clicked() { pick(slideFold2); }
    void oncomb3Clicked() { pick(slideFold3); }
    void oncomb4Clicked() { pick(slideFold4); }
    void onVilla1Clicked() { pick(sliding1); }
    void onVilla2Clicked() { pick(sliding2); }
    void onVilla3Clicked() { pick(sliding3); }
    void onVilla4Clicked() { pick(sliding4); }

    // Handles.
    void onInlineClicked() { handleType(inlineType); }
    void onFlushClicked() { handleType(flushType); }
    void onPullClicked() { handleType(pullType); }
    void onScrollClicked() { handleType(scrollType); }
    void onPatioFlushClicked() { handleType(patioType); }
    void onDLineClicked() { handleType(dLineType); }
    void onBiFoldClicked() { handleType(biFoldType); }
    void onDSCClicked() { handleType(dscType); }
    void onOffsetClicked() {}
    void onInline1Clicked() { handleColour(0); }
    void onInline2Clicked() { handleColour(1); }
    void onFlush1Clicked() { handleColour(2); }
    void onFlush2Clicked() { handleColour(3); }
    void onFlush3Clicked() { handleColour(4); }
    void onFlush4Clicked() { handleColour(5); }
    void onPull1Clicked() { handleColour(6); }
    void onPull2Clicked() { handleColour(7); }
    void onPull3Clicked() { handleColour(8); }
    void onPull4Clicked() { handleColour(9); }
    void onScroll1Clicked() { handleColour(10); }
    void onScroll2Clicked() { handleColour(11); }
    void onScroll3Clicked() { handleColour(12); }
    void onScroll4Clicked() { handleColour(13); }
    void onPatio1Clicked() { handleColour(14); }
    void onPatio2Clicked() { handleColour(15); }
    void onPatio3Clicked() { handleColour(16); }
    void onPatio4Clicked() { handleColour(17); }
    void onDLine1Clicked() { handleColour(18); }
    void onDLine2Clicked() { handleColour(19); }
    void onDLine3Clicked() { handleColour(20); }
    void onDLine4Clicked() { handleColour(21); }
    void onBiFold1Clicked() { handleColour(22); }
    void onBiFold2Clicked() { handleColour(23); }
    void onDSC1Clicked() { handleColour(24); }
    void onDSC2Clicked() { handleColour(25); }
    void onOffset1Clicked() {}
    void onOffset2Clicked() {}
    void onOffset3Clicked() { offsetColour(2); }
    void onOffset4Clicked() { offsetColour(3); }

    // Trims, glass, mesh and bars.
    void onBullNoseClicked() { trim(0); }
    void onLTrimClicked() { trim(1); }
    void onPencilTrimClidked() { trim(2); }
    void onQuadrantClicked() { trim(3); }
    void onSingleGlassClicked() { glassChoice(singleGlass); }
    void onDoubleGlassClicked() { glassChoice(doubleGlass); }
    void onTripleGlassClicked() { glassChoice(tripleGlass); }
    void onFrostedClicked() { glassChoice(frostedGlass); }
    void onNormalMeshClicked() { mesh(normalMeshKind, 0); }
    void onPullDownMeshClicked() { mesh(pleatedMeshKind, 0); }
    void onPleatedMeshClicked() { mesh(pleatedMeshKind, 1); }
    void onSlidingMeshClicked() {}
    void onSingleGeorgianClicked() { bars(0); }
    void onDoubleGeorgianClicked() { bars(1); }
    void onGrillClicked() {}

    // The pick whose door is on show, or -1.
    int doorOnShow() const { return shownDoor_; }

protected:
    // A family button pressed, styled, marked; the family marked (or -1); the handle types of
    // the family marked offered.
    void family(int index) { openFamily(self(), D::doorFamilies(), index); }
    void familyStyle(int index, bool active) {
        styleFamily(self(), D::doorFamilies(), index, active);
    }
    void setFamily(int index) { setFamilyMark(self(), D::doorFamilies(), index); }
    int familyIndex() const {
        return familyMarkIndex(static_cast<const D&>(*this), D::doorFamilies());
    }
    void handleOffer() { offerHandleTypes(self(), D::doorFamilies()); }

    // What the other buttons do in the customiser.
    virtual void pick(int index) = 0;
    virtual void handleType(int type) = 0;
    virtual void handleColour(int row) = 0;
    virtual void offsetColour(int colour) = 0;
    virtual void trim(int option) = 0;
    virtual void glassChoice(int row) = 0;
    virtual void mesh(int kind, int option) = 0;
    virtual void bars(int option) = 0;

    int shownDoor_ = -1;

private:
    D& self() { return static_cast<D&>(*this); }
};

// The five family rows of the door step in `Family` order, over the customiser `D`, which holds
// the family marks; `casement` is the casement family's text and `handleTypes` the handle type
// buttons each family offers.
template <class D>
std::array<FamilyRow<D>, 5> upvcDoorFamilyRows(const char* casement,
                                               std::array<std::vector<int>, 5> handleTypes) {
    return {{
        {"L&SD", &D::slidingType, &D::slidingImageBgStyle, &D::slidingImageColor,
         &D::slidingTextColor, &D::isSlidingWindowSelected, std::move(handleTypes[0])},
        {casement, &D::casementType, &D::CasementImageBgStyle, &D::CasementImageColor,
         &D::CasementTextColor, &D::isCasementWindowSelected, std::move(handleTypes[1])},
        {"Internal", &D::tiltTurnType, &D::TiltTurnImageBgStyle, &D::TiltTurnImageColor,
         &D::TiltTurnTextColor, &D::isTiltTurnWindowSelected, std::move(handleTypes[2])},
        {"S&FD", &D::combinationType, &D::CombImageBgStyle, &D::CombImageColor, &D::CombTextColor,
         &D::isCombWindowSelected, std::move(handleTypes[3])},
        {"Sliding", &D::villaType, &D::VillaImageBgStyle, &D::VillaImageColor, &D::VillaTextColor,
         &D::isVillaWindowSelected, std::move(handleTypes[4])},
    }};
}

} // namespace talvero::choices
