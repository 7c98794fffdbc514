#pragma once

#include <string>
#include <vector>

namespace talvero::models {

// How a leaf of a window or door moves; it decides where its handle goes.
enum class Opening {
    Fixed,
    SideHungLeft,  // hinges on the left (seen from inside), handle on the right stile
    SideHungRight, // hinges on the right, handle on the left stile
    TopHung,       // hinges at the top, handle on the bottom rail
    TiltTurn,      // hinges on the left, handle on the right stile
    Sliding,       // slides sideways, handle at the meeting stile
    Folding,       // a fold of a slide-and-fold door
};

enum class ModelKind { Window, Door };

// What a model button does to one option of the later steps.
enum class Offer { Hidden, Shown, Unchanged };

struct Leaf {
    float width = 1; // share of its tier's width
    Opening opening = Opening::Fixed;
    int handles = 1; // handles on an opening leaf (tall leaves carry two)
};

// One row of leaves across the window, from the bottom up.
struct Tier {
    float height = 1; // share of the window's height
    std::vector<Leaf> leaves;
};

// What a model offers in the later steps (mesh kinds, glass buttons, grill, messages, the room
// objects a floor-length model hides). Unchanged leaves what the last model left.
struct ModelOffers {
    Offer normalMesh = Offer::Hidden;
    Offer pullDownMesh = Offer::Hidden;
    Offer pleatedMesh = Offer::Hidden;
    Offer meshMessage = Offer::Hidden;
    Offer tripleGlass = Offer::Hidden;
    Offer frostedGlass = Offer::Hidden;
    Offer grill = Offer::Hidden;
    Offer barsMessage = Offer::Hidden;
    Offer roomObjects = Offer::Shown; // the objects of `villa3ObjectstoHide`
};

// One model of a catalogue: its names and texts, its outer size and profiles in metres, and its
// leaves. Panes are numbered tier by tier from the bottom, left to right.
struct ModelRow {
    std::string object;  // the window or door object ("_CasementWindow")
    std::string wall;    // its wall section ("_Casement1Wall"); empty when it has none
    std::string family;  // family text ("CASEMENT")
    std::string text;    // model text ("Casement1")
    std::string flag;    // the scene-surviving model flag it sets ("_Casement1Sel")
    std::string handler; // its model button ("oncasement1Clicked")
    ModelKind kind = ModelKind::Window;
    float width = 1.2f;
    float height = 1.2f;
    float sill = 0.9f;   // height of the bottom of the frame above the floor
    float frame = 0.07f; // face width of the outer frame
    float depth = 0.07f; // depth of the frame
    float sash = 0.055f; // face width of an opening leaf's sash
    float mullion = 0.06f;
    std::vector<Tier> tiers;
    ModelOffers offers;

    int paneCount() const;
    int openerCount() const;
    int handleCount() const;
};

} // namespace talvero::models
