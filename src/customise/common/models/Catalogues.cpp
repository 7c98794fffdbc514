/*
 * Holds the four model catalogues as plain data: windows and doors, each in uPVC and aluminium.
 * Small helpers turn short positional arguments into leaves, tiers, mesh and glass offers and
 * whole rows; four builders list the rows, and four accessors wrap each list in a `ModelTable`
 * that is built once and shared. The aluminium builders make a second pass over their rows to set
 * the profile sizes, which `row` does not take. Row order matters to code that picks models by
 * position, as the aluminium door customisers do.
 */
#include "customise/common/models/ModelTable.h"

namespace talvero::models {

namespace {

// One-letter names keep the offer lists below short enough to read as columns. `U` differs from
// `H`: it asks for no change, so what the customer sees then depends on what was set before.
constexpr Offer H = Offer::Hidden, S = Offer::Shown, U = Offer::Unchanged;
using O = Opening;

// The texts of one row, filled by position from a braced list. All six have the same type, so two
// swapped strings still compile and only show up as a wrong name at run time.
struct Names {
    const char* object;
    // Empty in every aluminium row; the uPVC rows each name one.
    const char* wall;
    const char* family;
    const char* text;
    // The flag and handler names are data and need not fit the family: the uPVC folding doors use
    // `_Comb1Sel` and `oncomb1Clicked`, the uPVC sliding doors `_Villa1Sel` and `onVilla1Clicked`.
    const char* flag;
    const char* handler;
};

// Builds one row from its texts, its width, height and sill, in that order, and its tiers. The
// kind defaults to a window, so each door row has to pass `D` at the end; a door row without it
// would compile and be listed as a window. Frame, sash, mullion and depth are not parameters and
// keep the defaults of `ModelRow` unless the builder sets them afterwards.
ModelRow row(const Names& n, float w, float h, float sill, std::vector<Tier> tiers,
             ModelOffers offers = {}, ModelKind kind = ModelKind::Window) {
    ModelRow r;
    r.object = n.object;
    r.wall = n.wall;
    r.family = n.family;
    r.text = n.text;
    r.flag = n.flag;
    r.handler = n.handler;
    r.kind = kind;
    r.width = w;
    r.height = h;
    r.sill = sill;
    // The tiers came in by value, so they can be moved into the row instead of copied.
    r.tiers = std::move(tiers);
    r.offers = offers;
    return r;
}

// Makes one tier of leaves side by side. The height is the tier's share of the model, not a
// length: a single tier takes 1, and in each two-tier row below the shares add up to 1, such as
// 0.7 and 0.3 for `_CombinationWindow1`. Keep that sum when changing a split.
Tier across(std::initializer_list<Leaf> leaves, float height = 1) {
    return {height, leaves};
}

// Makes one leaf. The width is a proportion among its neighbours, not a length: `_CasementWindow2`
// is 1.3 wide but has leaves of 1 and 1.4. The handle count defaults to 1 for fixed leaves too, so
// the count alone does not tell whether a leaf opens; the larger villa windows pass 2.
Leaf leaf(Opening o, float w = 1, int handles = 1) {
    return {w, o, handles};
}

// normal, pull-down, mesh message, triple, frosted, grill, bars message, room objects.
ModelOffers upvc(Offer normal, Offer pull, Offer msg, Offer triple, Offer frosted, Offer grill,
                 Offer bars, Offer room) {
    // Eight offers of one type, told apart only by position. For `_CasementWindow5` the call
    // `upvc(H, S, H, S, S, H, S, S)` shows the pull-down mesh, triple glass, frosted glass, the
    // bars message and the room objects, and hides the normal mesh, the mesh message and the
    // grill. The pleated mesh is not among the arguments and keeps its default from `ModelOffers`.
    ModelOffers o;
    o.normalMesh = normal;
    o.pullDownMesh = pull;
    o.meshMessage = msg;
    o.tripleGlass = triple;
    o.frostedGlass = frosted;
    o.grill = grill;
    o.barsMessage = bars;
    o.roomObjects = room;
    return o;
}

// pleated, pull-down, normal, mesh message; the aluminium models never offer triple glass and
// leave the frosted button to the room.
ModelOffers aluminium(Offer pleated, Offer pull, Offer normal, Offer msg) {
    // Watch the argument order when copying a row between materials: the pleated mesh comes first
    // here and the normal one third, while `upvc` starts with the normal mesh and has the message
    // third.
    ModelOffers o;
    o.pleatedMesh = pleated;
    o.pullDownMesh = pull;
    o.normalMesh = normal;
    o.meshMessage = msg;
    o.tripleGlass = H;
    o.frostedGlass = U;
    o.grill = U;
    o.barsMessage = U;
    o.roomObjects = U;
    return o;
}

// Takes the mesh offers as pleated, normal, pull-down, message, so the second and third places are
// the reverse of those in `aluminium`. For example `door({H, S, H, H}, H)` shows the normal mesh
// alone. Frosted glass is hidden for every door; the grill, bars message and room objects are not
// set and keep their defaults.
ModelOffers door(std::initializer_list<Offer> mesh, Offer triple) {
    ModelOffers o;
    // The list must hold four offers, because the reads below do not check its length.
    auto it = mesh.begin();
    o.pleatedMesh = *it++;
    o.normalMesh = *it++;
    o.pullDownMesh = *it++;
    o.meshMessage = *it;
    o.tripleGlass = triple;
    o.frostedGlass = H;
    return o;
}

// Lists the twenty uPVC windows, family by family. This is the only builder whose window rows name
// a wall object.
std::vector<ModelRow> upvcWindows() {
    // The family strings are in capitals here and in mixed case for the aluminium windows, so one
    // material's string does not match the other's in an exact comparison.
    const char* C = "CASEMENT";
    const char* T = "TILT & TURN";
    const char* SL = "SLIDING";
    const char* CO = "COMBINATION";
    const char* V = "VILLA";
    // Some offers go together, and a new row should keep to this. The mesh message is shown
    // exactly when no mesh is offered, as for `_tiltTurnWindow1`. The bars message is hidden where
    // the grill is shown, shown where the grill is hidden, and unchanged where the grill is
    // unchanged. The two windows that reach almost to the floor, with a sill of 0.05, are
    // `_SlidingWindow4` and `_VillaWindow3`, and they are the two that hide the room objects.
    return {
        row({"_CasementWindow", "_Casement1Wall", C, "Casement1", "_Casement1Sel",
             "oncasement1Clicked"},
            1.2f, 1.2f, 0.9f, {across({leaf(O::Fixed), leaf(O::SideHungRight)})},
            upvc(H, S, H, H, H, H, S, S)),
        row({"_CasementWindow2", "_Casement2Wall", C, "Casement2", "_Casement2Sel",
             "oncasement2Clicked"},
            1.3f, 1.25f, 0.9f, {across({leaf(O::SideHungLeft), leaf(O::Fixed, 1.4f)})},
            upvc(H, S, H, S, H, H, S, S)),
        row({"_CasementWindow3", "_Casement3Wall", C, "Casement3", "_Casement3Sel",
             "oncasement3Clicked"},
            1.8f, 1.25f, 0.9f,
            {across({leaf(O::SideHungLeft), leaf(O::Fixed, 1.3f), leaf(O::SideHungRight)})},
            upvc(H, S, H, S, H, H, S, S)),
        row({"_CasementWindow4", "_Casement4Wall", C, "Casement4", "_Casement4Sel",
             "oncasement4Clicked"},
            2.2f, 1.4f, 0.8f,
            {across({leaf(O::SideHungLeft), leaf(O::Fixed, 2.f), leaf(O::SideHungRight)})},
            upvc(H, S, H, S, U, U, U, U)),
        row({"_CasementWindow5", "_Casement5Wall", C, "Casement5", "_Casement5Sel",
             "oncasement5Clicked"},
            0.7f, 0.8f, 1.4f, {across({leaf(O::TopHung)})}, upvc(H, S, H, S, S, H, S, S)),
        row({"_CasementWindow6", "_Casement6Wall", C, "Casement6", "_Casement6Sel",
             "oncasement6Clicked"},
            1.9f, 1.3f, 0.9f,
            {across({leaf(O::Fixed), leaf(O::SideHungLeft, 1.2f), leaf(O::Fixed)})},
            upvc(H, S, H, S, U, U, U, U)),
        row({"_tiltTurnWindow1", "_tiltTurn1Wall", T, "TILT 1", "_TandT1Sel", "ontiltturn1Clicked"},
            0.9f, 1.35f, 0.85f, {across({leaf(O::TiltTurn)})}, upvc(H, H, S, S, H, H, S, S)),
        row({"_tiltTurnWindow2", "_tiltTurn2Wall", T, "TILT 2", "_TandT2Sel", "ontiltturn2Clicked"},
            1.6f, 1.35f, 0.85f, {across({leaf(O::TiltTurn), leaf(O::Fixed)})},
            upvc(H, H, S, S, H, U, U, S)),
        row({"_SlidingWindow1", "_Sliding1Wall", SL, "SLIDING 1", "_Sliding1Sel",
             "onsliding1Clicked"},
            1.6f, 1.2f, 0.9f, {across({leaf(O::Sliding), leaf(O::Sliding)})},
            upvc(H, H, S, H, H, U, U, S)),
        row({"_SlidingWindow2", "_Sliding2Wall", SL, "SLIDING 2", "_Sliding2Sel",
             "onsliding2Clicked"},
            2.4f, 1.2f, 0.9f, {across({leaf(O::Sliding), leaf(O::Sliding), leaf(O::Sliding)})},
            upvc(H, H, S, H, H, U, U, S)),
        row({"_SlidingWindow3", "_Sliding3Wall", SL, "SLIDING 3", "_Sliding3Sel",
             "onsliding3Clicked"},
            1.8f, 1.45f, 0.8f, {across({leaf(O::Sliding), leaf(O::Sliding)})},
            upvc(S, H, H, H, H, U, U, S)),
        row({"_SlidingWindow4", "_Sliding4Wall", SL, "SLIDING 4", "_Sliding4Sel",
             "onsliding4Clicked"},
            2.7f, 2.25f, 0.05f,
            {across({leaf(O::Sliding), leaf(O::Sliding), leaf(O::Sliding), leaf(O::Sliding)})},
            upvc(S, S, H, H, H, U, U, H)),
        row({"_CombinationWindow1", "_Combination1Wall", CO, "COMB 1", "_Comb1Sel",
             "oncomb1Clicked"},
            1.5f, 1.45f, 0.85f,
            {across({leaf(O::SideHungLeft), leaf(O::SideHungRight)}, 0.7f),
             across({leaf(O::TopHung)}, 0.3f)},
            upvc(S, H, H, H, H, H, S, S)),
        row({"_CombinationWindow2", "_Combination2Wall", CO, "COMB 2", "_Comb2Sel",
             "oncomb2Clicked"},
            2.1f, 1.3f, 0.9f,
            {across({leaf(O::SideHungLeft), leaf(O::TopHung, 1.6f), leaf(O::SideHungRight)})},
            upvc(H, H, S, H, H, H, S, S)),
        row({"_CombinationWindow3", "_Combination3Wall", CO, "COMB 3", "_Comb3Sel",
             "oncomb3Clicked"},
            1.9f, 1.7f, 0.7f,
            {across({leaf(O::SideHungLeft), leaf(O::SideHungRight, 1.5f)}, 0.68f),
             across({leaf(O::TopHung)}, 0.32f)},
            upvc(S, H, H, H, H, H, S, S)),
        row({"_CombinationWindow4", "_Combination4Wall", CO, "COMB 4", "_Comb4Sel",
             "oncomb4Clicked"},
            2.3f, 1.7f, 0.7f,
            {across({leaf(O::SideHungLeft), leaf(O::SideHungRight)}, 0.7f),
             across({leaf(O::TopHung), leaf(O::TopHung)}, 0.3f)},
            upvc(S, H, H, H, H, H, S, S)),
        row({"_VillaWindow1", "_Villa1Wall", V, "VILLA 1", "_Villa1Sel", "onVilla1Clicked"}, 1.4f,
            1.8f, 0.62f, {across({leaf(O::SideHungLeft), leaf(O::SideHungRight)})},
            upvc(S, H, H, S, H, S, H, S)),
        row({"_VillaWindow2", "_Villa2Wall", V, "VILLA 2", "_Villa2Sel", "onVilla2Clicked"}, 1.7f,
            1.95f, 0.62f,
            {across({leaf(O::SideHungLeft, 1, 2), leaf(O::SideHungRight, 1, 2)}, 0.78f),
             across({leaf(O::Fixed)}, 0.22f)},
            upvc(S, H, H, S, H, S, H, S)),
        row({"_VillaWindow3", "_Villa3Wall", V, "VILLA 3", "_Villa3Sel", "onVilla3Clicked"}, 1.9f,
            2.4f, 0.05f,
            {across({leaf(O::SideHungLeft, 1, 2), leaf(O::SideHungRight, 1, 2)}, 0.8f),
             across({leaf(O::Fixed)}, 0.2f)},
            upvc(S, H, H, S, H, S, H, H)),
        row({"_VillaWindow4", "_Villa4Wall", V, "VILLA 4", "_Villa4Sel", "onVilla4Clicked"}, 2.2f,
            1.9f, 0.62f,
            {across({leaf(O::SideHungLeft, 1, 2), leaf(O::SideHungRight, 1, 2)}, 0.74f),
             across({leaf(O::Fixed)}, 0.26f)},
            upvc(S, H, H, S, U, S, H, U)),
    };
}

// Lists the twelve aluminium windows. Their offers vary only in the mesh, so three shared sets
// cover all rows.
std::vector<ModelRow> aluminiumWindows() {
    const char* C = "Casement";
    const char* T = "Tilt & Turn";
    const char* SL = "Sliding";
    // `cas` shows the pleated and pull-down meshes, `none` shows just the message, and `normal`
    // shows the normal mesh, which `_slidingWindow3` alone takes.
    const ModelOffers cas = aluminium(S, S, H, H), none = aluminium(H, H, H, S),
                      normal = aluminium(H, H, S, H);
    // Kept in a local, not returned at once, so that the loop below can still change the rows.
    std::vector<ModelRow> rows{
        row({"_casementWindow1", "", C, "Casement1", "_Casement1Sel", "oncasement1Clicked"}, 0.9f,
            1.2f, 0.9f, {across({leaf(O::SideHungLeft)})}, cas),
        row({"_casementWindow2", "", C, "Casement2", "_Casement2Sel", "oncasement2Clicked"}, 1.4f,
            1.2f, 0.9f, {across({leaf(O::SideHungLeft), leaf(O::Fixed, 1.3f)})}, cas),
        row({"_casementWindow3", "", C, "Casement3", "_Casement3Sel", "oncasement3Clicked"}, 1.8f,
            1.25f, 0.9f,
            {across({leaf(O::SideHungLeft), leaf(O::Fixed, 1.3f), leaf(O::SideHungRight)})}, cas),
        row({"_casementWindow4", "", C, "Casement4", "_Casement4Sel", "oncasement4Clicked"}, 1.4f,
            1.5f, 0.8f,
            {across({leaf(O::SideHungLeft), leaf(O::SideHungRight)}, 0.72f),
             across({leaf(O::Fixed)}, 0.28f)},
            cas),
        row({"_casementWindow5", "", C, "Casement5", "_Casement5Sel", "oncasement5Clicked"}, 2.2f,
            1.3f, 0.9f,
            {across(
                {leaf(O::Fixed), leaf(O::SideHungLeft), leaf(O::SideHungRight), leaf(O::Fixed)})},
            cas),
        row({"_tiltTurnWindow1", "", T, "Tilt 1", "_TandT1Sel", "ontiltturn1Clicked"}, 0.9f, 1.35f,
            0.85f, {across({leaf(O::TiltTurn)})}, none),
        row({"_tiltTurnWindow2", "", T, "Tilt 2", "_TandT2Sel", "ontiltturn2Clicked"}, 1.6f, 1.35f,
            0.85f, {across({leaf(O::TiltTurn), leaf(O::Fixed)})}, none),
        row({"_tiltTurnWindow3", "", T, "Tilt 3", "_TandT3Sel", "ontiltturn3Clicked"}, 1.9f, 1.4f,
            0.85f, {across({leaf(O::TiltTurn), leaf(O::Fixed, 1.2f), leaf(O::TiltTurn)})}, none),
        row({"_slidingWindow1", "", SL, "Sliding 1", "_Sliding1Sel", "onsliding1Clicked"}, 1.6f,
            1.2f, 0.9f, {across({leaf(O::Sliding), leaf(O::Sliding)})}, none),
        row({"_slidingWindow2", "", SL, "Sliding 2", "_Sliding2Sel", "onsliding2Clicked"}, 2.3f,
            1.3f, 0.9f, {across({leaf(O::Sliding), leaf(O::Sliding), leaf(O::Sliding)})}, none),
        row({"_slidingWindow3", "", SL, "Sliding 3", "_Sliding3Sel", "onsliding3Clicked"}, 1.8f,
            1.4f, 0.8f, {across({leaf(O::Sliding), leaf(O::Sliding)})}, normal),
        row({"_slidingWindow4", "", SL, "Sliding 4", "_Sliding4Sel", "onsliding4Clicked"}, 2.7f,
            2.2f, 0.1f,
            {across({leaf(O::Sliding), leaf(O::Sliding), leaf(O::Sliding), leaf(O::Sliding)})},
            none),
    };
    // Slimmer aluminium profiles.
    for (ModelRow& r : rows) {
        // These four replace the `ModelRow` defaults on every row, so a window added to the list
        // above gets the slim profile without further work.
        r.frame = 0.05f;
        r.sash = 0.04f;
        r.mullion = 0.045f;
        r.depth = 0.06f;
    }
    return rows;
}

// Makes a tier of `n` equal leaves, each of width 1 with one handle: `leaves(3, O::Folding)` gives
// three folding leaves. A count of zero gives a tier without leaves. The height is not set here
// and stays at the default of `Tier`. Rows whose leaves differ in width or opening use `across`
// instead.
Tier leaves(int n, Opening o) {
    Tier t;
    for (int i = 0; i < n; ++i)
        t.leaves.push_back(leaf(o));
    return t;
}

// Door mesh offers, in the order pleated, normal, pull-down, message.
std::vector<ModelRow> upvcDoors() {
    // Passed as the last argument of each row, since `row` would otherwise make a window.
    const ModelKind D = ModelKind::Door;
    // The second argument is triple glass, so here it comes with the pleated screen: the hinged,
    // lift-and-slide and folding doors offer both, the sliding doors neither.
    const ModelOffers pleated = door({S, H, H, H}, S), none = door({H, H, H, S}, H),
                      normal = door({H, S, H, H}, H);
    // All doors have a sill of 0 and so stand on the floor. The rows run hinged, lift-and-slide,
    // folding, then sliding, fifteen in all.
    return {
        row({"_casementDoor1", "_casement1Wall", "CASEMENT", "Casement1", "_Casement1Sel",
             "oncasement1Clicked"},
            0.95f, 2.15f, 0, {across({leaf(O::SideHungLeft)})}, pleated, D),
        row({"_casementDoor2", "_casement2Wall", "CASEMENT", "Casement2", "_Casement2Sel",
             "oncasement2Clicked"},
            1.6f, 2.15f, 0, {across({leaf(O::SideHungLeft), leaf(O::SideHungRight)})}, pleated, D),
        row({"_casementDoor3", "_casement3Wall", "CASEMENT", "Casement3", "_Casement3Sel",
             "oncasement3Clicked"},
            1.3f, 2.15f, 0, {across({leaf(O::Fixed, 0.45f), leaf(O::SideHungLeft)})}, pleated, D),
        row({"_casementDoor4", "_casement4Wall", "CASEMENT", "Casement4", "_Casement4Sel",
             "oncasement4Clicked"},
            2.4f, 2.15f, 0,
            {across({leaf(O::Fixed, 0.6f), leaf(O::SideHungLeft), leaf(O::SideHungRight),
                     leaf(O::Fixed, 0.6f)})},
            pleated, D),
        row({"_LiftSlideDoor1", "_LiftSlideWall1", "L&SD", "L&SD1", "_Sliding1Sel",
             "onsliding1Clicked"},
            2.4f, 2.2f, 0, {across({leaf(O::Sliding), leaf(O::Fixed)})}, pleated, D),
        row({"_LiftSlideDoor2", "_LiftSlideWall2", "L&SD", "L&SD2", "_Sliding2Sel",
             "onsliding2Clicked"},
            3.0f, 2.2f, 0, {leaves(2, O::Sliding)}, pleated, D),
        row({"_LiftSlideDoor3", "_LiftSlideWall3", "L&SD", "L&SD3", "_Sliding3Sel",
             "onsliding3Clicked"},
            3.4f, 2.2f, 0,
            {across({leaf(O::Fixed), leaf(O::Sliding), leaf(O::Sliding), leaf(O::Fixed)})}, pleated,
            D),
        row({"_SlideFoldDoor1", "_SlideFoldWall1", "S&FD", "S&FD1", "_Comb1Sel", "oncomb1Clicked"},
            2.2f, 2.15f, 0, {leaves(3, O::Folding)}, pleated, D),
        row({"_SlideFoldDoor2", "_SlideFoldWall2", "S&FD", "S&FD2", "_Comb2Sel", "oncomb2Clicked"},
            2.8f, 2.15f, 0, {leaves(4, O::Folding)}, pleated, D),
        row({"_SlideFoldDoor3", "_SlideFoldWall3", "S&FD", "S&FD3", "_Comb3Sel", "oncomb3Clicked"},
            3.2f, 2.15f, 0, {leaves(5, O::Folding)}, pleated, D),
        row({"_SildeFoldDoor4", "_SlideFoldWall4", "S&FD", "S&FD4", "_Comb4Sel", "oncomb4Clicked"},
            2.6f, 2.15f, 0, {leaves(3, O::Folding)}, pleated, D),
        row({"_slidingDoor1", "_slidingDoor1Wall", "Sliding", "Sliding1", "_Villa1Sel",
             "onVilla1Clicked"},
            1.8f, 2.15f, 0, {leaves(2, O::Sliding)}, none, D),
        row({"_slidingDoor2", "_slidingDoor2Wall", "Sliding", "Sliding2", "_Villa2Sel",
             "onVilla2Clicked"},
            2.4f, 2.15f, 0, {leaves(2, O::Sliding)}, none, D),
        row({"_slidingDoor3", "_slidingDoor3Wall", "Sliding", "Sliding3", "_Villa3Sel",
             "onVilla3Clicked"},
            2.8f, 2.15f, 0, {leaves(3, O::Sliding)}, normal, D),
        row({"_slidingDoor4", "_slidingDoor4Wall", "Sliding", "Sliding4", "_Villa4Sel",
             "onVilla4Clicked"},
            3.3f, 2.15f, 0, {leaves(4, O::Sliding)}, normal, D),
    };
}

// Lists the sixteen aluminium doors. The order is relied on outside this list:
// `takeAluminiumDoorParts` names its door fields in the same sequence, three hinged, two
// lift-and-slide, five folding, three sliding and three slim sliders. The family strings are also
// its lookup keys, which is why the sliding family is "SLIDING" here though the uPVC doors write
// "Sliding".
std::vector<ModelRow> aluminiumDoors() {
    const ModelKind D = ModelKind::Door;
    // Hinged, lift-and-slide and folding doors take a pleated screen, the second sliding door
    // a normal one; the slim sliders alone offer triple glass.
    const ModelOffers pleated = door({S, H, H, H}, H), normal = door({H, S, H, H}, H),
                      none = door({H, H, H, S}, H), slim = door({H, H, H, S}, S);
    // A door added in the middle shifts every later one by a place, so the field list in
    // `takeAluminiumDoorParts` has to change with it.
    std::vector<ModelRow> rows{
        row({"_casementDoor1", "", "Casement", "Casement1", "_Casement1Sel", "oncasement1Clicked"},
            0.95f, 2.15f, 0, {across({leaf(O::SideHungLeft)})}, pleated, D),
        row({"_casementDoor2", "", "Casement", "Casement2", "_Casement2Sel", "oncasement2Clicked"},
            1.6f, 2.15f, 0, {across({leaf(O::SideHungLeft), leaf(O::SideHungRight)})}, pleated, D),
        row({"_casementDoor3", "", "Casement", "Casement3", "_Casement3Sel", "oncasement3Clicked"},
            2.4f, 2.15f, 0,
            {across({leaf(O::Fixed, 0.6f), leaf(O::SideHungLeft), leaf(O::SideHungRight),
                     leaf(O::Fixed, 0.6f)})},
            pleated, D),
        row({"_liftSlideDoor1", "", "L&SD", "L&SD1", "_liftSlidedoor1Sel", "LiftAndSlide1"}, 2.4f,
            2.2f, 0, {across({leaf(O::Sliding), leaf(O::Fixed)})}, pleated, D),
        row({"_liftSlideDoor2", "", "L&SD", "L&SD2", "_liftSlidedoor2Sel", "LiftAndSlide2"}, 3.2f,
            2.2f, 0, {leaves(2, O::Sliding)}, pleated, D),
        row({"_slideFoldDoor1", "", "S&FD", "S&FD1", "_SlideFoldDoor1Sel", "SlideAndFold1Clicked"},
            1.8f, 2.15f, 0, {leaves(2, O::Folding)}, pleated, D),
        row({"_slideFoldDoor2", "", "S&FD", "S&FD2", "_SlideFoldDoor2Sel", "SlideAndFold2Clicked"},
            2.4f, 2.15f, 0, {leaves(3, O::Folding)}, pleated, D),
        row({"_slideFoldDoor3", "", "S&FD", "S&FD3", "_SlideFolddoor3Sel", "SlideAndFold3Clicked"},
            2.9f, 2.15f, 0, {leaves(4, O::Folding)}, pleated, D),
        row({"_slideFoldDoor4", "", "S&FD", "S&FD4", "_SlideFolddoor4Sel", "SlideAndFold4Clicked"},
            3.3f, 2.15f, 0, {leaves(5, O::Folding)}, pleated, D),
        row({"_slideFoldDoor5", "", "S&FD", "S&FD5", "_SlideFoldDoor5Sel", "SlideAndFold5Clicked"},
            3.5f, 2.15f, 0, {leaves(6, O::Folding)}, pleated, D),
        row({"_slidingDoor1", "", "SLIDING", "Sliding1", "_Sliding1Sel", "OnSliding1Clicked"}, 1.8f,
            2.15f, 0, {leaves(2, O::Sliding)}, none, D),
        row({"_slidingDoor2", "", "SLIDING", "Sliding2", "_Sliding2Sel", "OnSliding2Clicked"}, 2.6f,
            2.15f, 0, {leaves(3, O::Sliding)}, normal, D),
        row({"_slidingDoor3", "", "SLIDING", "Sliding3", "_Sliding3Sel", "OnSliding3Clicked"}, 3.3f,
            2.15f, 0, {leaves(4, O::Sliding)}, none, D),
        row({"_slimSliderDoor1", "", "S&S", "S&S1", "slimSlider1Sel", "OnSlimSlide1Clicked"}, 2.0f,
            2.2f, 0, {leaves(2, O::Sliding)}, slim, D),
        row({"_slimSliderDoor2", "", "S&S", "S&S2", "slimSlider2Sel", "OnSlimSlide2Clicked"}, 2.8f,
            2.2f, 0, {leaves(3, O::Sliding)}, slim, D),
        row({"_slimSliderDoor3", "", "S&S", "S&S3", "slimSlider3Sel", "OnSlimSlide3Clicked"}, 3.4f,
            2.2f, 0, {leaves(4, O::Sliding)}, slim, D),
    };
    for (ModelRow& r : rows) {
        r.frame = 0.05f;
        // `rfind` with position 0 can match only at the start, so this asks whether the name
        // begins with `_slimSlider`. `_slimSliderDoor2` gives 0 and gets the 0.025 sash;
        // `_slidingDoor2` gives no match and gets 0.045. The thin sash therefore hangs on the
        // object name, and a renamed slim slider would silently take the wider one.
        r.sash = r.object.rfind("_slimSlider", 0) == 0 ? 0.025f : 0.045f;
        r.mullion = 0.045f;
        r.depth = 0.06f;
    }
    return rows;
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. C++ makes that first construction happen once even when threads race for it. The
// three accessors below work the same way.
const ModelTable& upvcWindowTable() {
    static const ModelTable t("uPVC windows", upvcWindows());
    return t;
}

// Built on its own first use, independently of the uPVC table; the profile sizes are already in
// the rows by then.
const ModelTable& aluminiumWindowTable() {
    static const ModelTable t("aluminium windows", aluminiumWindows());
    return t;
}

// The text is the table's own label; the rows do not repeat the material.
const ModelTable& upvcDoorTable() {
    static const ModelTable t("uPVC doors", upvcDoors());
    return t;
}

// Its rows come in the order that the aluminium door customisers' fields expect.
const ModelTable& aluminiumDoorTable() {
    static const ModelTable t("aluminium doors", aluminiumDoors());
    return t;
}

} // namespace talvero::models
