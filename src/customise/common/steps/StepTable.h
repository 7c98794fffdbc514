#pragma once

#include "shell/Statics_NonDestructables.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class TextLabel;
} // namespace platform

// The data of one customiser's steps. Rows name the controller's own fields by address, so a
// table is made when the controller is and the scene fills the fields afterwards.
namespace talvero::steps {

using Flag = bool Statics_NonDestructables::*;
using ObjectRef = platform::SceneObject* const*;
using TextRef = platform::TextLabel* const*;
using ImageRef = platform::Image* const*;
using Hook = std::function<void()>;

// A nothing-chosen marker: a field of the controller or a scene-surviving flag; doors keep an
// inverted one (`_isHandleSelected`).
struct Marker {
    const bool* own = nullptr;
    Flag shared = nullptr;
    bool inverted = false;

    bool isSet() const;
    bool exists() const { return own || shared; }
};

// What leaving a step forward draws on the progress bar; going back into the step undoes it.
struct Tick {
    ImageRef segment = nullptr;
    float fill = 1;
    const char* animation = nullptr; // played on the segment's object in place of a fill
    ImageRef circle = nullptr;       // CurrentCircle forward, PreviousCircle back
    float undoFill = 0;
    bool undoEnabled = false;
};

struct TextDefault {
    TextRef text;
    const char* value;
};

// When a forward event goes out: before the step's check (so a refused forward sends it too),
// before the next step is entered, or after (its value then reads what the entry wrote).
enum class EventTime { None, BeforeCheck, Before, After };

// What `Step::next` returns to end on the final screen.
inline constexpr int kFinalRow = -2;

// Panels hidden besides the usual one when the other step is one of `ids`.
struct Extra {
    std::vector<int> ids;
    ObjectRef panel;
};

struct Step {
    const char* name; // for logs and tests
    int id;
    const char* header;
    ObjectRef panel = nullptr;
    ObjectRef back = nullptr;
    ObjectRef forward = nullptr;

    // Entry: buttons of the journey panel, hooks, then header, id, hides and shows.
    std::vector<int> nonInteractable;
    std::vector<int> interactable;
    Hook onEnter;
    std::vector<ObjectRef> hide;
    std::vector<ObjectRef> show; // besides the panel and its own back and forward
    bool levelStart = false;
    Hook afterEnter;

    // Leaving forward.
    Flag refuseWhile = nullptr; // the selection warning instead, while this flag is set
    Marker nothingChosen;
    std::vector<TextDefault> defaults; // written on every pass while nothing is chosen
    Hook defaultObjects;               // 3D defaults, same rule
    Hook onForward;                    // the rest of the forward handler's own work
    Tick tick;
    const char* eventKey = nullptr;
    TextRef eventValue = nullptr;
    EventTime eventTime = EventTime::None;
    std::function<bool()> eventWhen; // unset: the event always goes out

    // The row forward enters (or kFinalRow); unset: the next row, the final screen after the
    // last. A shortcut past later steps is a row of its own whose `previous` leads back.
    std::function<int()> next;

    // Going back from this step: a reset member (or -1) then the previous row (`previous`, or
    // the row before when -1); the first row's back is a way out.
    int reset = -1;
    int previous = -1;
    Hook onBack; // the back handler's own work, after the tick is undone and before the entry

    // The journey buttons 0 to this one that closing an edit over this step makes interactable,
    // for the edits that close up to the step on screen.
    int editsUpTo = -1;
};

// An edit's `closeUpTo` that takes the `editsUpTo` of the step on screen.
inline constexpr int kUpToStepOnScreen = -100;

// One member of the reset family.
struct ResetMember {
    const char* name;
    std::vector<Flag> flags;
    std::vector<TextRef> texts;
};

// A way out of the scene: resets in order, then the scene; the hook runs first (camera stop).
struct WayOut {
    std::vector<int> resets;
    const char* scene;
    Hook before;
};

struct FlagText {
    Flag flag;
    const char* text;
};

// Animator states of the journey panel.
struct PanelStates {
    const char* open = "RightSlider";
    const char* close = "RightSliderBack";
    const char* expand = "RightExpander";
    const char* collapse = "RightCollapse";
};

// An expanding block: its expand and collapse buttons (`expandorcollapse`) and detail area
// (`scalePanels`).
struct Block {
    int expand;
    int collapse;
    int detail;
};

// The journey edit of one step.
struct Edit {
    int step; // row index
    std::vector<int> nonInteractable;
    std::vector<int> interactable;
    int bar;                     // element of `bottomChange`
    std::vector<Extra> openHide; // by the step on screen
    int closeUpTo;               // `interactive` 0..closeUpTo made interactable on close
    Hook beforeClose;            // the texture edit rereads the finish flags
    Hook onOpen;                 // the opener's own work, last
    std::vector<ObjectRef> closeHide;
    std::vector<Extra> closeHideFor; // by the step returned to
};

// The wall-colour edit.
struct ColourEdit {
    std::vector<int> openNonInteractable;
    std::vector<int> openInteractable;
    std::vector<int> closeInteractable;
    std::vector<ObjectRef> controls;    // shown on open, hidden on close
    Hook onUpdate;                      // the update button's journey text
    bool keepHeader = false;            // opening leaves the header of the step on screen
    bool closeUpToStepOnScreen = false; // closing makes the journey buttons interactable as
                                        // an edit closing up to the step on screen does
};

struct FinalScreen {
    const char* header = "Customization Successful";
    std::vector<int> nonInteractable;
    std::vector<ObjectRef> hide;
    std::vector<ObjectRef> show;
    Hook extra;             // animations of its own (house, door)
    bool closeAgain = true; // the panel's close played a second time at the end
};

// A customiser: its steps in flow order and everything it does differently.
struct StepTable {
    std::vector<Step> steps;
    std::vector<ResetMember> resets;
    WayOut firstBack;
    WayOut exitYes;
    WayOut home;
    FinalScreen final;
    PanelStates states;
    std::vector<Block> blocks;
    std::vector<Edit> edits;
    ColourEdit colourEdit;
    std::string eventPrefix;
    const std::string* category = nullptr;
    Hook everyForward; // before every forward handler (the slider's parent)
    Hook everyFrame;   // the frame's own work, before the back key is read
};

} // namespace talvero::steps
