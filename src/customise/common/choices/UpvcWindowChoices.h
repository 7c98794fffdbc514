/*
 * Turns the option buttons of a window customiser into calls on one UpvcWindowOptions object,
 * which is built over the fields inherited here. A handler only picks the enumerator or index to
 * pass; the effect of a press is decided in options_ under the rules given at construction.
 * Handlers with an empty body accept the press and change nothing.
 */
#pragma once

#include "customise/common/choices/UpvcWindowOptionFields.h"
#include "customise/common/choices/UpvcWindowOptions.h"

namespace talvero::choices {

// The option fields and the option buttons' handlers that the uPVC window customisers share;
// each customiser adds its own rules and the handlers it names otherwise.
class UpvcWindowChoices : public UpvcWindowOptionFields {
public:
    using Options = UpvcWindowOptions;

    // The inherited fields are constructed before options_, so *this can be handed over as their
    // holder at this point. The rules are taken by value and moved on, which spares a second copy.
    UpvcWindowChoices(steps::StepController& c, UpvcWindowRules rules)
        : options_(c, *this, std::move(rules)) {}
    // options_ is constructed from this very object's fields, so a member-wise copy would carry
    // options made for another object. Deleting the copy operations also keeps the class from
    // being moved.
    UpvcWindowChoices(const UpvcWindowChoices&) = delete;
    UpvcWindowChoices& operator=(const UpvcWindowChoices&) = delete;

    // Trims.
    void onBullNoseClicked() { options_.trim(0); }
    // Trims go by plain index, 0 to 3 for bullnose, L, pencil and quadrant, so the order of the
    // trim options must match these numbers.
    void onLTrimClicked() { options_.trim(1); }
    void onPencilTrimClidked() { options_.trim(2); }
    void onQuadrantClicked() { options_.trim(3); }
    // Glass.
    void onSingleGlassClicked() { options_.glass(Options::singleGlass); }
    void onDoubleGlassClicked() { options_.glass(Options::doubleGlass); }
    void onTripleGlassClicked() { options_.glass(Options::tripleGlass); }
    // Frosted goes through the same call as the three glazings, as one more choice of glass.
    void onFrostedClicked() { options_.glass(Options::frostedGlass); }
    // Mesh; the pleated and sliding buttons are never offered.
    void onNormalMeshClicked() { options_.mesh(Options::normalMeshKind); }
    void onPullDownMeshClicked() { options_.mesh(Options::pullDownMeshKind); }
    void onPleatedMeshClicked() {}
    void onSlidingMeshClicked() {}
    // Grills or bars.
    void onSingleGeorgianClicked() { options_.bar(0); }
    void onDoubleGeorgianClicked() { options_.bar(1); }
    // The grill shares one index range with the bars: 0 is single Georgian, 1 double Georgian and
    // 2 the grill.
    void onGrillClicked() { options_.bar(2); }
    // Handle styles; scroll, bi-fold and DSC have no handles.
    void onInlineClicked() { options_.handleStyle(Options::inlineStyle); }
    void onFlushClicked() { options_.handleStyle(Options::flushStyle); }
    void onPullClicked() { options_.handleStyle(Options::pullStyle); }
    // With no call to options_, a press here leaves the current handle style as it was.
    void onScrollClicked() {}
    void onPatioFlushClicked() { options_.handleStyle(Options::patioStyle); }
    void onDLineClicked() { options_.handleStyle(Options::dLineStyle); }
    void onBiFoldClicked() {}
    void onDSCClicked() {}
    void onOffsetClicked() { options_.handleStyle(Options::offsetStyle); }
    // Handle colours (the patio row is named by each customiser).
    void onInline1Clicked() { options_.handleColour(Options::inline1); }
    // Each enumerator names both the style and the colour within it, so handleColour needs no
    // second argument: flush3 means the third flush colour, whatever button was pressed before.
    void onInline2Clicked() { options_.handleColour(Options::inline2); }
    void onFlush1Clicked() { options_.handleColour(Options::flush1); }
    void onFlush2Clicked() { options_.handleColour(Options::flush2); }
    void onFlush3Clicked() { options_.handleColour(Options::flush3); }
    void onFlush4Clicked() { options_.handleColour(Options::flush4); }
    void onPull1Clicked() { options_.handleColour(Options::pull1); }
    void onPull2Clicked() { options_.handleColour(Options::pull2); }
    void onPull3Clicked() { options_.handleColour(Options::pull3); }
    void onPull4Clicked() { options_.handleColour(Options::pull4); }
    void onDLine1Clicked() { options_.handleColour(Options::dLine1); }
    void onDline2Clicked() { options_.handleColour(Options::dLine2); }
    void onDline3Clicked() { options_.handleColour(Options::dLine3); }
    void onDline4Clicked() { options_.handleColour(Options::dLine4); }
    void onOffset1Clicked() { options_.handleColour(Options::offset1); }
    void onOffset2Clicked() { options_.handleColour(Options::offset2); }
    void onOffset3Clicked() { options_.handleColour(Options::offset3); }
    void onOffset4Clicked() { options_.handleColour(Options::offset4); }
    void onScroll1Clicked() {}
    void onScroll2Clicked() {}
    void onScroll3Clicked() {}
    void onScroll4Clicked() {}
    void onBiFold1Clicked() {}
    void onBiFold2Clicked() {}
    void onDSC1Clicked() {}
    void onDSC2Clicked() {}

protected:
    // Protected so that a customiser can reach it from the handlers it adds, such as those for the
    // patio colours.
    Options options_;
};

} // namespace talvero::choices
