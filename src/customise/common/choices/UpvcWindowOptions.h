#pragma once

#include "customise/common/choices/OptionGroup.h"
#include "customise/common/choices/UpvcWindowOptionFields.h"

#include <array>
#include <vector>

namespace talvero::models {
struct GlassIndexSets;
}

namespace talvero::steps {
class StepController;
}

namespace talvero::choices {

// Where the uPVC window customisers differ in their option steps.
struct UpvcWindowRules {
    // Nothing-chosen markers; null where leaving the step writes no default.
    bool* noTrims = nullptr;
    bool* noGlass = nullptr;
    bool* noMesh = nullptr;
    bool* noBars = nullptr;
    bool* noHandle = nullptr;
    // The saved mesh text once the pull-down mesh comes off and no mesh is left.
    const char* pullDownOff = "None";
    // What putting the grill on hides besides the other bars.
    ObjectSet grillHides{};
    // Triple and frosted glass leave the bars message alone while the grill is offered.
    bool barsMessageKeptWithGrill = false;
    // Panes of `glass` per choice (`villaGlass` and `slidingGlass` are the same for all).
    const models::GlassIndexSets* glassSets = nullptr;
    // The saved handle type of each style (by style index); null: the style has no handles.
    std::array<const char*, 9> handleTypes{};
    // The casement and villa handles that the offset style shows, and the tilt & turn handles.
    ObjectSet offsetHandles{};
    ObjectSet tiltTurnHandles{};
    // The sliding default handle writes the handle texts too.
    bool slidingDefaultTexts = true;
};

// The handle styles (by style index) that the finish step offers for a family of a uPVC window.
struct HandleStyleOffer {
    bool UpvcWindowOptionFields::*family;
    std::vector<int> styles;
};
// In the order the families are tried: the first family set decides.
const std::array<HandleStyleOffer, 5>& upvcHandleOffers();

// The trims, glass, mesh, bars and handle choices of a uPVC window customiser.
class UpvcWindowOptions {
public:
    enum GlassRow { singleGlass, doubleGlass, tripleGlass, frostedGlass };
    enum MeshKind { normalMeshKind, pullDownMeshKind };
    enum HandleStyle {
        inlineStyle,
        flushStyle,
        pullStyle,
        scrollStyle,
        patioStyle,
        dLineStyle,
        biFoldStyle,
        dscStyle,
        offsetStyle
    };
    enum HandleColour {
        inline1,
        inline2,
        flush1,
        flush2,
        flush3,
        flush4,
        pull1,
        pull2,
        pull3,
        pull4,
        patio1,
        patio2,
        patio3,
        patio4,
        dLine1,
        dLine2,
        dLine3,
        dLine4,
        offset1,
        offset2,
        offset3,
        offset4
    };

    UpvcWindowOptions(steps::StepController& c, UpvcWindowOptionFields& f, UpvcWindowRules rules);

    void trim(int t) { trims_.press(0, t); }
    void clearTrims() { trims_.clear(); }
    void glass(int row);
    void mesh(int kind);
    void bar(int option) { bars_.press(0, option); }
    // A style button opens its colour row; the colour button puts the style on the window.
    void handleStyle(int style);
    void handleColour(int row);
    // The family's handle while no colour was picked.
    void defaultHandles();

    const OptionGroup& trims() const { return trims_; }
    const OptionGroup& meshes() const { return meshes_; }
    const OptionGroup& bars() const { return bars_; }

private:
    Step trimStep();
    Step meshStep();
    Step barStep();

    steps::StepController& c_;
    UpvcWindowOptionFields& f_;
    UpvcWindowRules rules_;
    OptionGroup trims_;
    OptionGroup meshes_;
    OptionGroup bars_;
};

} // namespace talvero::choices
