/*
 * Builds the screen of a step customiser as function templates over the controller type M. The
 * builders make panels and buttons, bind taps to M's handlers through member pointers and store
 * the elements in M's fields, through which the controller reaches them later. Many elements that
 * share a place are made hidden, and it is for the controller to show the right one. The
 * controller's table must be filled before `journeyPanel` runs, and lists such as `interactive`
 * and `bottomChange` are addressed by index, so the order of creation matters.
 */
#pragma once

#include "customise/common/steps/StepController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "shell/IconButton.h"
#include "shell/Icons.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <type_traits>
#include <vector>

// The parts of a step customiser's screen that every room customiser shows alike: progress
// header, wall swatches, option rows of the glass, trims, mesh and bars steps, the step buttons,
// the final card, the view controls, the journey panel, the edit bars and the overlays. Each
// binds to the controller's fields and handlers by the names the customisers share.
namespace talvero::steps::scene {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;

// Height of the bar at the foot of the screen. The edit bars have the same height, the final card
// comes to rest on its top edge and the view controls start above it.
inline constexpr float kBottomBar = 200;
// Height reckoned for the step panels above the bottom bar. `doorStep` splits it into 260 for the
// families and 270 for the models, which leaves 10 between them.
inline constexpr float kPanelArea = 540;
inline constexpr float kJourneyWidth = 760;
// Width of the expanded journey panel, 220 more than the normal one; the expand and collapse
// animations run between the two.
inline constexpr float kJourneyWide = 980;
inline constexpr float kSlide = 0.35f;

platform::Sprite circleSprite(Color fill, Color ring, const char* name);
// Returns the panel, not the title. The title takes the top 76 units (16 down, 60 high), which is
// why rows placed inside keep 80 or 90 free at the top.
SceneObject& titled(SceneObject& parent, const char* name, const char* title, const Place& place);
platform::Image* image(SceneObject& o);
platform::AnimatorEffect slideX(float from, float to, float seconds = kSlide);
platform::AnimatorEffect width(float from, float to);
// The "3rdTickprogress" fill animation of a progress segment.
void progressTick(platform::Image& segment);
// The final screen's door animation `state` on `_HouseAnim`: the final card rises over the door.
void doorAnimation(StepController& m, const char* state);

// An option button of a step, named after its handler; white until its handler tints it. The
// handler may be one of a base class of M.
template <class M>
SceneObject& option(SceneObject& parent, M& m, const char* name,
                    std::type_identity_t<void (M::*)()> h, const char* caption,
                    platform::Vec2 size) {
    // `type_identity_t` keeps the handler out of template deduction, so M is settled by `m` alone
    // and a pointer to a base class's member converts to it. The action's caption is empty because
    // the visible text is the separate label below.
    SceneObject& o =
        ui::button(parent, m, ui::Action<M>{name, h, ""}, Place::sized(size.x, size.y)).object();
    o.template getComponent<platform::Image>()->color = Color::white();
    ui::label(o, "Text", caption, Place::fill(8, 8, 8, 8), 30).color = theme::ink;
    return o;
}

// Run this before anything that touches the progress fields, which are null until the loops below
// have filled them. The header takes the top 200 units and the progress row the next 100, hence
// the 300 that `viewControls` keeps clear.
template <class M> void header(SceneObject& root, M& m) {
    SceneObject& bar = ui::panel(root, "HeaderBar", theme::ink, Place::top(200));
    ui::field<&M::headerText>(m, ui::style(ui::label(bar, {}, "Select Wall Color",
                                                     Place::at(Align::Centre, 0, -10, 600, 90)),
                                           {theme::size::heading, theme::surface, false}));
    ui::field<&M::homeBtn>(m, ui::button<&M::onEnvironmentChangeClicked>(
                                  bar, m, Place::at(Align::Left, 30, -10, 170, 100), "Home"));
    ui::field<&M::editBtn>(m, ui::button<&M::onRightSideButtonClicked>(
                                  bar, m, Place::at(Align::Right, -30, -10, 190, 100), "Journey"));

    // Eight circles with seven segments between them.
    SceneObject& progress = ui::panel(root, "Progress", theme::page, Place::top(100, 200));
    // One colour for disc and ring gives a plain disc; the other sprite is white with a visible
    // outline. Both are kept on the controller too, so a step change can swap sprites without
    // drawing them again.
    const platform::Sprite current = circleSprite(theme::accent, theme::accent, "CurrentCircle");
    const platform::Sprite previous = circleSprite(Color::white(), theme::line, "PreviousCircle");
    m.CurrentCircle = current;
    m.PreviousCircle = previous;
    platform::Image** segments[7] = {&m._progressStep1, &m._progressStep2, &m._progressStep3,
                                     &m._progressStep4, &m._progressStep5, &m._progressStep6,
                                     &m._progressStep7};
    // Six entries for eight circles: the first two are drawn current from the start and have no
    // field. Circle i is stored through entry i - 2, so i = 2 goes to `ThirdCircle`.
    platform::Image** circles[6] = {&m.ThirdCircle, &m.FourthCircle,  &m.FifthCircle,
                                    &m.SixthCircle, &m.SeventhCircle, &m.EighthCircle};
    const char* circleNames[8] = {"FirstCircle", "SecondCircle", "ThirdCircle",   "FourthCircle",
                                  "FifthCircle", "SixthCircle",  "SeventhCircle", "EighthCircle"};
    const char* segmentNames[7] = {"_progressStep1", "_progressStep2", "_progressStep3",
                                   "_progressStep4", "_progressStep5", "_progressStep6",
                                   "_progressStep7"};
    // Circle centres run from 85 in steps of 130, up to 85 + 7 * 130 = 995. On a row 1080 wide
    // that leaves 85 at the right as well; a change of step or count means working out `x0` again.
    const float step = 130, x0 = 85;
    for (int i = 0; i < 7; ++i) {
        // The middle of the gap between two circles; the places below go back to its left end. For
        // i = 0 it is 150, and 150 - 65 puts the segment at 85, the first circle's centre.
        const float x = x0 + step * float(i) + step / 2;
        ui::image(progress, fmt::format("Track {}", i), theme::line,
                  Place::at(Align::Left, x - step / 2, 0, step, 10));
        platform::Image& seg = ui::image(progress, segmentNames[i], theme::accent,
                                         Place::at(Align::Left, x - step / 2, 0, step, 10));
        seg.kind = platform::Image::Kind::Filled;
        seg.fillMethod = platform::Image::FillMethod::Horizontal;
        seg.setFillAmount(0);
        seg.setEnabled(false);
        *segments[i] = &seg;
    }
    // Needs the loop above, which sets `_progressStep2`. This is the one segment given an animator
    // here, so the others have no tick animation to play.
    progressTick(*m._progressStep2);
    for (int i = 0; i < 8; ++i) {
        platform::Image& c =
            ui::image(progress, circleNames[i], i < 2 ? current : previous,
                      Place::at(Align::Left, x0 + step * float(i) - 28, 0, 56, 56));
        if (i >= 2)
            *circles[i - 2] = &c;
    }
}

// With `frames` the colours get six columns, a frame and a caption. Without it they get two
// columns and no captions, and nothing is added to `ColorFrame`, so a second set on the same
// controller does not shift the frame indices. The flag is tested at run time, so M needs a
// `ColorFrame` list in both cases.
template <class M> void colourSwatches(SceneObject& parent, M& m, bool frames) {
    // Handlers, colours and captions are matched by index, so an entry must be moved in all three
    // arrays together.
    static const std::array<ui::Action<M>, 6> swatches{
        ui::action<&M::onColor1Clicked>(""), ui::action<&M::OnColor2Clicked>(""),
        ui::action<&M::OnColor3Clicked>(""), ui::action<&M::OnColor4Clicked>(""),
        ui::action<&M::OnColor5Clicked>(""), ui::action<&M::OnColor6Clicked>("")};
    const std::array<Color, 6> colours{Color::rgba8(251, 233, 161), Color::rgba8(213, 238, 206),
                                       Color::rgba8(238, 196, 203), Color::rgba8(58, 171, 201),
                                       Color::rgba8(249, 249, 249), Color::rgba8(198, 171, 209)};
    const std::array<const char*, 6> captions{"Light Yellow", "Light Green", "Light Pink",
                                              "Light Blue",   "Off White",   "Lavender"};
    SceneObject& row = ui::area(parent, "Swatches", Place::fill(20, 20, 20, 90));
    // Six columns need 6 * 165 + 5 * 8 = 1030 of width; two need 2 * 140 + 8 = 288, which fits the
    // 300 left inside the 340-wide edit panel.
    ui::grid(row, frames ? platform::Vec2{165, 220} : platform::Vec2{140, 140}, {8, 8},
             frames ? 6 : 2);
    for (size_t i = 0; i < 6; ++i) {
        SceneObject& cell = ui::area(row, fmt::format("ColorFrame {}", i), Place::sized(165, 220));
        if (frames)
            m.ColorFrame.push_back(
                &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 150, 150)));
        auto& b = ui::button(cell, m, swatches[i], Place::at(Align::Top, 0, -10, 130, 130));
        b.object().template getComponent<platform::Image>()->color = colours[i];
        if (frames)
            ui::label(cell, "Text", captions[i], Place::at(Align::Bottom, 0, 0, 165, 60), 26)
                .color = theme::muted;
    }
}

// A family button of the model step: a background, an icon and a caption named after `prefix`,
// held in the controller's fields; taps on the parts reach the button. A compact step's button
// is lower, with a smaller icon.
template <class M> struct FamilyButton {
    ui::Action<M> row;
    const char* prefix;
    const char* caption;
    // Pointers to members, not to elements: a family table can be built without a controller, and
    // `familyButton` fills the fields of the one it is given. A wrong pointer of the right type
    // compiles and overwrites another family's element.
    platform::Image* M::*bg;
    platform::Image* M::*icon;
    platform::TextLabel* M::*text;
};

template <class M>
SceneObject& familyButton(SceneObject& parent, M& m, const FamilyButton<M>& f, float width,
                          float height = 160, float icon = 70) {
    auto& b = ui::button(parent, m, f.row, Place::sized(width, height));
    // The button's own image is made clear so that the background below is the one to be seen.
    // That background starts clear as well, so a family has no highlight until something colours
    // it.
    b.object().template getComponent<platform::Image>()->color = theme::clear;
    m.*f.bg = &ui::image(b.object(), fmt::format("{}ImageBgStyle", f.prefix), theme::clear,
                         Place::fill());
    m.*f.icon = &ui::image(b.object(), fmt::format("{}ImageColor", f.prefix), Color::white(),
                           Place::at(Align::Top, 0, -12, icon, icon));
    // At the default height of 160 the icon ends at 82 and the caption starts at 96, so a lower
    // button needs a smaller icon to keep them apart.
    m.*f.text = &ui::label(b.object(), fmt::format("{}TextColor", f.prefix), f.caption,
                           Place::at(Align::Bottom, 0, 8, width - 4, 56), 30);
    (m.*f.text)->color = Color::rgba8(147, 149, 149);
    for (auto* g :
         {static_cast<platform::Graphic*>(m.*f.bg), static_cast<platform::Graphic*>(m.*f.icon),
          static_cast<platform::Graphic*>(m.*f.text)})
        g->catchesPointer = false;
    return b.object();
}

// A family of a door step: its button and the row of its model buttons.
template <class M> struct DoorFamily {
    FamilyButton<M> button;
    SceneObject* M::*row;
    const char* rowName;
    std::vector<ui::Action<M>> models;
};

// The four uPVC door families that have doors: casement, lift-and-slide, slide-and-fold and
// sliding, with their model buttons.
template <class M> std::vector<DoorFamily<M>> upvcDoorFamilies() {
    // Go by the captions, not the member names: the `sliding` members belong to Lift & Slide, the
    // combination ones to Slide & Fold and the villa ones to Sliding. The order sets the order of
    // the buttons and, through `doorStep`, the index in `windowSelections`: Casement 0, Lift &
    // Slide 1, Slide & Fold 2, Sliding 3.
    return {
        {{ui::action<&M::onCasementWindowClicked>(""), "Casement", "Casement",
          &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
         &M::casementType,
         "casementType",
         {ui::action<&M::oncasement1Clicked>("Casement 1"),
          ui::action<&M::oncasement2Clicked>("Casement 2"),
          ui::action<&M::oncasement3Clicked>("Casement 3"),
          ui::action<&M::oncasement4Clicked>("Casement 4")}},
        {{ui::action<&M::onSlidingWindowClicked>(""), "sliding", "Lift & Slide",
          &M::slidingImageBgStyle, &M::slidingImageColor, &M::slidingTextColor},
         &M::slidingType,
         "slidingType",
         {ui::action<&M::onsliding1Clicked>("Lift & Slide 1"),
          ui::action<&M::onsliding2Clicked>("Lift & Slide 2"),
          ui::action<&M::onsliding3Clicked>("Lift & Slide 3")}},
        {{ui::action<&M::onCombinationClicked>(""), "Comb", "Slide & Fold", &M::CombImageBgStyle,
          &M::CombImageColor, &M::CombTextColor},
         &M::combinationType,
         "combinationType",
         {ui::action<&M::oncomb1Clicked>("Slide & Fold 1"),
          ui::action<&M::oncomb2Clicked>("Slide & Fold 2"),
          ui::action<&M::oncomb3Clicked>("Slide & Fold 3"),
          ui::action<&M::oncomb4Clicked>("Slide & Fold 4")}},
        {{ui::action<&M::onVillaClicked>(""), "Villa", "Sliding", &M::VillaImageBgStyle,
          &M::VillaImageColor, &M::VillaTextColor},
         &M::villaType,
         "villaType",
         {ui::action<&M::onVilla1Clicked>("Sliding 1"),
          ui::action<&M::onVilla2Clicked>("Sliding 2"),
          ui::action<&M::onVilla3Clicked>("Sliding 3"),
          ui::action<&M::onVilla4Clicked>("Sliding 4")}},
    };
}

// The door step: a button a family (kept in `windowSelections` where the customiser has it),
// and the model panel with a row of model buttons a family.
template <class M>
void doorStep(SceneObject& panels, M& m, const std::vector<DoorFamily<M>>& families,
              float buttonWidth) {
    // Both panels are left active. Run this once per controller: `windowSelections` is appended
    // to, so a second call would add the families again at higher indices.
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a door type", Place::bottom(260));
    SceneObject& row = ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(row, 10, {}, Align::Centre);
    for (const DoorFamily<M>& f : families) {
        SceneObject& b = familyButton(row, m, f.button, buttonWidth);
        // Tested at compile time, so a controller without `windowSelections` still compiles and
        // just keeps no list of the buttons.
        if constexpr (requires { m.windowSelections; })
            m.windowSelections.push_back(&b);
    }
    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    for (const DoorFamily<M>& f : families) {
        // The rows lie on top of each other and are all active when this returns, so the
        // controller has to show one and hide the rest. Four columns take 4 * 230 + 3 * 8 = 944.
        SceneObject& p = ui::area(*m.windowTypeSelPanel, f.rowName, Place::fill(20, 20, 20, 90));
        ui::grid(p, {230, 84}, {8, 8}, 4);
        m.*f.row = &p;
        for (const auto& model : f.models) {
            auto& button = ui::button(p, m, model, Place::sized(230, 84));
            button.object().template getComponent<platform::Image>()->color = theme::pale;
        }
    }
}

// Finish swatches of a finish panel: one cell per finish with its frame, button and caption.
template <class F> struct FinishButton {
    // F is the finish panel, not the customiser: the tap goes to the component on the holder.
    ui::Action<F> row;
    const char* caption;
    Color colour; // the finish's own colour
};

// Appends one frame per finish to the panel's `TextureFrame`, so frame i belongs to entry i of
// `buttons`. Call it once per panel, with the list in the order of the panel's materials. Seven
// columns take 7 * 140 + 6 * 8 = 1028; an eighth finish would start a new row.
template <class F>
void finishCells(SceneObject& holder, F& panel, const std::vector<FinishButton<F>>& buttons) {
    ui::grid(holder, {140, 260}, {8, 8}, 7);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const FinishButton<F>& f = buttons[i];
        SceneObject& cell =
            ui::area(holder, fmt::format("TextureFrame {}", i), Place::sized(140, 260));
        panel.TextureFrame.push_back(
            &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 136, 136)));
        auto& b = ui::button(cell, panel, f.row, Place::at(Align::Top, 0, -8, 120, 120));
        b.object().template getComponent<platform::Image>()->color = f.colour;
        ui::label(cell, "Text", f.caption, Place::at(Align::Bottom, 0, 0, 140, 110), 26).color =
            theme::muted;
    }
}

// The seven uPVC finishes of a uPVC finish panel, in its material order.
template <class F> void upvcFinishCells(SceneObject& holder, F& panel) {
    // Indices in `TextureFrame` follow this list, from Dark Oak at 0 to Walnut at 6, so a finish
    // moved here must move in the panel's materials as well.
    finishCells<F>(
        holder, panel,
        {{ui::action<&F::onDarkOakClicked>(""), "Dark Oak", Color::rgba8(92, 58, 36)},
         {ui::action<&F::onLightOakClicked>(""), "Light Oak", Color::rgba8(196, 150, 98)},
         {ui::action<&F::onWhitePristineClicked>(""), "White Pristine",
          Color::rgba8(246, 246, 244)},
         {ui::action<&F::onMahagonyClicked>(""), "Mahagony", Color::rgba8(120, 46, 32)},
         {ui::action<&F::onSilverBrushClicked>(""), "Silver Brush", Color::rgba8(176, 180, 186)},
         {ui::action<&F::onFlemishGoldClicked>(""), "Flemish Gold", Color::rgba8(190, 150, 70)},
         {ui::action<&F::onWalnutClicked>(""), "Walnut", Color::rgba8(110, 76, 50)}});
}

// The four internal door finishes of a finish panel, in its material order.
template <class F> void internalFinishCells(SceneObject& holder, F& panel) {
    finishCells<F>(
        holder, panel,
        {{ui::action<&F::onNaturalOakClicked>(""), "Natural Oak", Color::rgba8(200, 160, 110)},
         {ui::action<&F::onTeakClicked>(""), "Teak", Color::rgba8(150, 96, 52)},
         {ui::action<&F::onWhiteOakClicked>(""), "White Oak", Color::rgba8(222, 206, 178)},
         {ui::action<&F::onWalnutDoorClicked>(""), "Walnut", Color::rgba8(104, 72, 48)}});
}

// A door's uPVC finish step: `texturePanel` with a finish panel `F` of the uPVC finishes.
template <class F, class M> F& upvcFinishPanel(SceneObject& panels, M& m) {
    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& holder =
        ui::area(*m.texturePanel, "CustomiseWoodTexBalcony", Place::fill(20, 20, 20, 90));
    // The component is added before the swatches because their taps need a panel to go to. The
    // returned reference lets the caller set up the rest of it.
    F& finishes = holder.template addComponent<F>();
    upvcFinishCells(holder, finishes);
    return finishes;
}

// The internal door's finish step: `internaldoortexturePanel` with a finish panel `F` of its
// own, of the internal door finishes.
template <class F, class M> F& internalFinishPanel(SceneObject& panels, M& m) {
    // Has a field of its own beside `texturePanel`, so one customiser can have both finish steps.
    // The holder's object name is the same in both, so tell them apart by field or returned
    // reference, not by name.
    m.internaldoortexturePanel =
        &titled(panels, "internaldoortexturePanel", "Choose a finish", Place::fill());
    SceneObject& holder = ui::area(*m.internaldoortexturePanel, "CustomiseWoodTexBalcony",
                                   Place::fill(20, 20, 20, 90));
    F& finishes = holder.template addComponent<F>();
    internalFinishCells(holder, finishes);
    return finishes;
}

// An option button by its caption and its handler's name.
template <class M> struct OptionButton {
    const char* caption;
    // Becomes the scene object's name and should match `h`; the compiler checks `h` but not this
    // text.
    const char* handler;
    void (M::*h)();
};

// The colour buttons of the door handle types, one row a type: InLine, Flush, Pull, Scroll,
// Patio, D Line, Bi-Fold, DSC.
template <class M> std::vector<std::vector<OptionButton<M>>> doorHandleColourRows() {
    // The number in a handler's name does not stand for a colour: `onPull1Clicked` is Black while
    // `onScroll1Clicked` is Gold. The table in `upvcHandlePanel` uses many of the same names with
    // other colours, for example White for `onInline1Clicked` where this has Black, so a handler
    // cannot be carried from one kind of customiser to the other by name.
    return {
        {{"Black", "onInline1Clicked", &M::onInline1Clicked},
         {"White", "onInline2Clicked", &M::onInline2Clicked}},
        {{"Black", "onFlush1Clicked", &M::onFlush1Clicked},
         {"White", "onFlush2Clicked", &M::onFlush2Clicked},
         {"Gold", "onFlush3Clicked", &M::onFlush3Clicked},
         {"Chrome", "onFlush4Clicked", &M::onFlush4Clicked}},
        {{"Black", "onPull1Clicked", &M::onPull1Clicked},
         {"White", "onPull2Clicked", &M::onPull2Clicked},
         {"Gold", "onPull3Clicked", &M::onPull3Clicked},
         {"Chrome", "onPull4Clicked", &M::onPull4Clicked}},
        {{"Gold", "onScroll1Clicked", &M::onScroll1Clicked},
         {"Black", "onScroll2Clicked", &M::onScroll2Clicked},
         {"Chrome", "onScroll3Clicked", &M::onScroll3Clicked},
         {"White", "onScroll4Clicked", &M::onScroll4Clicked}},
        {{"Black", "onPatio1Clicked", &M::onPatio1Clicked},
         {"White", "onPatio2Clicked", &M::onPatio2Clicked},
         {"Gold", "onPatio3Clicked", &M::onPatio3Clicked},
         {"Chrome", "onPatio4Clicked", &M::onPatio4Clicked}},
        {{"Black", "onDLine1Clicked", &M::onDLine1Clicked},
         {"White", "onDLine2Clicked", &M::onDLine2Clicked},
         {"Gold", "onDLine3Clicked", &M::onDLine3Clicked},
         {"Chrome", "onDLine4Clicked", &M::onDLine4Clicked}},
        {{"White", "onBiFold1Clicked", &M::onBiFold1Clicked},
         {"Bronze", "onBiFold2Clicked", &M::onBiFold2Clicked}},
        {{"Bronze", "onDSC1Clicked", &M::onDSC1Clicked},
         {"White", "onDSC2Clicked", &M::onDSC2Clicked}},
    };
}

// The handle step of a door customiser: the type buttons (hidden until the finish step offers
// them) in `_handlesType` and the colour rows in `_HandleColorTypes` under `_HandleColorPanel`.
template <class M>
void doorHandlePanel(SceneObject& panels, M& m, const std::vector<OptionButton<M>>& types,
                     const std::vector<std::vector<OptionButton<M>>>& colourRows) {
    // `types` and `colourRows` are paired by position: type i in `_handlesType` goes with row i in
    // `_HandleColorTypes`. Both fields are appended to, so call this once per controller.
    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    // The 200 kept free at the bottom holds the colour panel, which is 180 high and 10 up. Eight
    // types in four columns take two rows, 2 * 100 + 12 = 212.
    SceneObject& styles = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::grid(styles, {230, 100}, {12, 12}, 4);
    for (const OptionButton<M>& b : types) {
        SceneObject& t = option(styles, m, b.handler, b.h, b.caption, {230, 100});
        // Hidden rather than left out, so a type keeps its index whichever types a finish offers.
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));
    // The colour panel itself stays active and its rows are hidden, so a row can be brought up by
    // showing that row alone. The rows fill the same area; two shown at once would overlap.
    for (size_t i = 0; i < colourRows.size(); ++i) {
        SceneObject& g = ui::area(*m._HandleColorPanel,
                                  fmt::format("_HandleColorTypes {}", i).c_str(), Place::fill());
        ui::horizontal(g, 16, {}, Align::Centre);
        for (const OptionButton<M>& c : colourRows[i])
            option(g, m, c.handler, c.h, c.caption, {200, 140});
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }
}

// What the glass, trims, mesh and bars panels say about the product.
struct OptionTexts {
    // The defaults speak of windows, and a customiser for another product can pass its own. These
    // are plain pointers, so the text must live at least until the panels are built.
    const char* noMesh = "This window has no mesh option.";
    const char* barsNeedGlass = "Georgian bars come with single or double glass.";
};

// Makes four option steps in one go, so M needs the fields and handlers of all of them, trims and
// bars included; `aluminiumOptionPanels` serves a controller with glass and mesh alone. The panels
// fill the same area and, apart from the bars panel, are left active.
template <class M> void optionPanels(SceneObject& panels, M& m, const OptionTexts& texts = {}) {
    m.glassPanel = &titled(panels, "glassPanel", "Glass", Place::fill());
    SceneObject& glassRow = ui::area(*m.glassPanel, "Glasses", Place::fill(20, 40, 20, 90));
    ui::horizontal(glassRow, 16, {}, Align::Centre);
    // Single and double are kept as images, ready for tinting, triple and frosted as objects that
    // can be hidden. Here frosted starts hidden and triple visible; the aluminium panels have it
    // the other way round.
    m._SingleGlass = image(option(glassRow, m, "onSingleGlassClicked", &M::onSingleGlassClicked,
                                  "Single", {220, 160}));
    m._DoubleGlass = image(option(glassRow, m, "onDoubleGlassClicked", &M::onDoubleGlassClicked,
                                  "Double", {220, 160}));
    m.TripleGlass = &option(glassRow, m, "onTripleGlassClicked", &M::onTripleGlassClicked, "Triple",
                            {220, 160});
    m.FrostedGlass =
        &option(glassRow, m, "onFrostedClicked", &M::onFrostedClicked, "Frosted", {220, 160});
    m.FrostedGlass->setActive(false);

    m.TrimsPanel = &titled(panels, "TrimsPanel", "Trims", Place::fill());
    SceneObject& trimRow = ui::area(*m.TrimsPanel, "Trims", Place::fill(20, 40, 20, 90));
    ui::horizontal(trimRow, 16, {}, Align::Centre);
    struct TrimButton {
        const char* caption;
        const char* handler;
        void (M::*h)();
    };
    // The position is the index in `trimsColor`: Bullnose 0, L-Trim 1, Pencil 2, Quadrant 3. The
    // pencil handler is spelt `onPencilTrimClidked` in M, and the object name repeats that.
    const std::array<TrimButton, 4> trimButtons{{
        {"Bullnose", "onBullNoseClicked", &M::onBullNoseClicked},
        {"L-Trim", "onLTrimClicked", &M::onLTrimClicked},
        {"Pencil", "onPencilTrimClidked", &M::onPencilTrimClidked},
        {"Quadrant", "onQuadrantClicked", &M::onQuadrantClicked},
    }};
    // Assigns by index instead of appending, so `trimsColor` must already have four places.
    for (size_t i = 0; i < trimButtons.size(); ++i)
        m.trimsColor[i] = image(option(trimRow, m, trimButtons[i].handler, trimButtons[i].h,
                                       trimButtons[i].caption, {220, 160}));

    m.meshPanel = &titled(panels, "meshPanel", "Mesh", Place::fill());
    // The bottom inset of 120 is room for the message, 100 high and 20 up; the bars row does the
    // same.
    SceneObject& meshRow = ui::area(*m.meshPanel, "Meshes", Place::fill(20, 120, 20, 90));
    ui::horizontal(meshRow, 16, {}, Align::Centre);
    m._NormalMesh =
        &option(meshRow, m, "onNormalMeshClicked", &M::onNormalMeshClicked, "Normal", {220, 160});
    m._PullDownMesh = &option(meshRow, m, "onPullDownMeshClicked", &M::onPullDownMeshClicked,
                              "Pull-down", {220, 160});
    m._pleatedMesh = &option(meshRow, m, "onPleatedMeshClicked", &M::onPleatedMeshClicked,
                             "Pleated", {220, 160});
    m._slidingMesh = &option(meshRow, m, "onSlidingMeshClicked", &M::onSlidingMeshClicked,
                             "Sliding", {220, 160});
    // The message and the mesh buttons are all active when this returns; the controller has to
    // hide whichever does not apply to the chosen model.
    m._messageMesh =
        &ui::label(*m.meshPanel, "_messageMesh", texts.noMesh, Place::bottom(100, 20), 36).object();

    m.barPanel = &titled(panels, "barPanel", "Grills and bars", Place::fill());
    SceneObject& barRow = ui::area(*m.barPanel, "Bars", Place::fill(20, 120, 20, 90));
    ui::horizontal(barRow, 16, {}, Align::Centre);
    // Each bar button is kept twice: as the object (`_SingleGeorgian`), to show or hide, and as
    // its image (`SingleGeorgian`), to tint. The object comes first because the image is looked up
    // through it. Mind the names, which differ by an underscore, and for the grill by a capital
    // too.
    m._SingleGeorgian = &option(barRow, m, "onSingleGeorgianClicked", &M::onSingleGeorgianClicked,
                                "Single Georgian", {260, 160});
    m.SingleGeorgian = m._SingleGeorgian->template getComponent<platform::Image>();
    m._DoubleGeorgian = &option(barRow, m, "onDoubleGeorgianClicked", &M::onDoubleGeorgianClicked,
                                "Double Georgian", {260, 160});
    m.DoubleGeorgian = m._DoubleGeorgian->template getComponent<platform::Image>();
    m._Grill = &option(barRow, m, "onGrillClicked", &M::onGrillClicked, "Grill", {260, 160});
    m.grill = m._Grill->template getComponent<platform::Image>();
    m._messageBar =
        &ui::label(*m.barPanel, "_messageBar", texts.barsNeedGlass, Place::bottom(100, 20), 34)
             .object();
    // The first step leaves the bars panel as the scene has it.
    m.barPanel->setActive(false);
}

// The glass and mesh panels of the aluminium customisers: single, double, triple (hidden until
// a model offers it) and frosted glass; normal, pull-down and pleated mesh (hidden until a
// model offers them) and the message for a model without mesh. Returns the frosted button and
// the message.
struct AluminiumOptionPanels {
    // Returned instead of stored, so M is free to name its own fields for these two.
    SceneObject* frosted;
    SceneObject* noMesh;
};

// Sets the fields of single, double and triple glass and of three meshes; the caller must keep the
// two returned objects if it wants to reach them later. There is no sliding mesh here, unlike in
// `optionPanels`.
template <class M>
AluminiumOptionPanels aluminiumOptionPanels(SceneObject& panels, M& m, const char* noMesh) {
    const platform::Vec2 size{220, 160};
    m.glassPanel = &titled(panels, "glassPanel", "Glass", Place::fill());
    SceneObject& glassRow = ui::area(*m.glassPanel, "Glasses", Place::fill(20, 40, 20, 90));
    ui::horizontal(glassRow, 16, {}, Align::Centre);
    m._SingleGlass = image(
        option(glassRow, m, "onSingleGlassClicked", &M::onSingleGlassClicked, "Single", size));
    m._DoubleGlass = image(
        option(glassRow, m, "onDoubleGlassClicked", &M::onDoubleGlassClicked, "Double", size));
    m.TripleGlass =
        &option(glassRow, m, "onTripleGlassClicked", &M::onTripleGlassClicked, "Triple", size);
    m.TripleGlass->setActive(false);
    SceneObject& frosted =
        option(glassRow, m, "onFrostedClicked", &M::onFrostedClicked, "Frosted", size);

    m.meshPanel = &titled(panels, "meshPanel", "Mesh", Place::fill());
    SceneObject& meshRow = ui::area(*m.meshPanel, "Meshes", Place::fill(20, 120, 20, 90));
    ui::horizontal(meshRow, 16, {}, Align::Centre);
    m._NormalMesh =
        &option(meshRow, m, "onNormalMeshClicked", &M::onNormalMeshClicked, "Normal", size);
    m._PullDownMesh =
        &option(meshRow, m, "onPullDownMeshClicked", &M::onPullDownMeshClicked, "Pull-down", size);
    m._pleatedMesh =
        &option(meshRow, m, "onPleatedMeshClicked", &M::onPleatedMeshClicked, "Pleated", size);
    // The mesh buttons start hidden and the message visible, so the panel reads as having no mesh
    // until the controller switches them over.
    for (SceneObject* o : {m._NormalMesh, m._PullDownMesh, m._pleatedMesh})
        o->setActive(false);
    SceneObject& message =
        ui::label(*m.meshPanel, "_messageMesh", noMesh, Place::bottom(100, 20), 36).object();
    return {&frosted, &message};
}

// A named button of a row: its caption, handler name and handler.
template <class M> struct NamedButton {
    const char* caption;
    const char* handler;
    std::type_identity_t<void (M::*)()> h;
};

// The handle step of a uPVC window customiser: nine style buttons in `_handlesType` (hidden
// until the family offers them) and under `_HandleColorPanel` one row of colour buttons per
// style in `_HandleColorTypes`; `patio` names the patio row, which customisers name apart.
template <class M>
void upvcHandlePanel(SceneObject& panels, M& m, const std::array<NamedButton<M>, 4>& patio) {
    using B = NamedButton<M>;
    // Does for nine fixed styles what `doorHandlePanel` does for the lists it is passed. M must
    // have the handlers named below; the patio row alone comes from the caller, and its array type
    // fixes it at four entries.
    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    SceneObject& styles = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::grid(styles, {230, 100}, {12, 12}, 4);
    const std::array<B, 9> styleButtons{{
        {"Inline", "onInlineClicked", &M::onInlineClicked},
        {"Flush", "onFlushClicked", &M::onFlushClicked},
        {"Pull", "onPullClicked", &M::onPullClicked},
        {"Scroll", "onScrollClicked", &M::onScrollClicked},
        {"Patio", "onPatioFlushClicked", &M::onPatioFlushClicked},
        {"D-Line", "onDLineClicked", &M::onDLineClicked},
        {"Bi-Fold", "onBiFoldClicked", &M::onBiFoldClicked},
        {"DSC", "onDSCClicked", &M::onDSCClicked},
        {"Offset", "onOffsetClicked", &M::onOffsetClicked},
    }};
    for (const B& b : styleButtons) {
        SceneObject& t = option(styles, m, b.handler, b.h, b.caption, {230, 100});
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    // Mind the spelling in the colour table: the first D-Line handler is `onDLine1Clicked`, the
    // next is `onDline2Clicked` with a small l, and so are the third and fourth. The door table
    // has the capital in all four.
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));
    // One row of colour buttons per style, in the style order.
    const std::array<std::vector<B>, 9> colourButtons{{
        {{"White", "onInline1Clicked", &M::onInline1Clicked},
         {"Black", "onInline2Clicked", &M::onInline2Clicked}},
        {{"Gold", "onFlush1Clicked", &M::onFlush1Clicked},
         {"Chrome", "onFlush2Clicked", &M::onFlush2Clicked},
         {"White", "onFlush3Clicked", &M::onFlush3Clicked},
         {"Black", "onFlush4Clicked", &M::onFlush4Clicked}},
        {{"Gold", "onPull1Clicked", &M::onPull1Clicked},
         {"Chrome", "onPull2Clicked", &M::onPull2Clicked},
         {"White", "onPull3Clicked", &M::onPull3Clicked},
         {"Black", "onPull4Clicked", &M::onPull4Clicked}},
        {{"Gold", "onScroll1Clicked", &M::onScroll1Clicked},
         {"Chrome", "onScroll2Clicked", &M::onScroll2Clicked},
         {"White", "onScroll3Clicked", &M::onScroll3Clicked},
         {"Black", "onScroll4Clicked", &M::onScroll4Clicked}},
        {patio.begin(), patio.end()},
        {{"Gold", "onDLine1Clicked", &M::onDLine1Clicked},
         {"Chrome", "onDline2Clicked", &M::onDline2Clicked},
         {"White", "onDline3Clicked", &M::onDline3Clicked},
         {"Black", "onDline4Clicked", &M::onDline4Clicked}},
        {{"Gold", "onBiFold1Clicked", &M::onBiFold1Clicked},
         {"Chrome", "onBiFold2Clicked", &M::onBiFold2Clicked}},
        {{"Gold", "onDSC1Clicked", &M::onDSC1Clicked},
         {"Chrome", "onDSC2Clicked", &M::onDSC2Clicked}},
        {{"Gold", "onOffset1Clicked", &M::onOffset1Clicked},
         {"Chrome", "onOffset2Clicked", &M::onOffset2Clicked},
         {"White", "onOffset3Clicked", &M::onOffset3Clicked},
         {"Black", "onOffset4Clicked", &M::onOffset4Clicked}},
    }};
    // Rows are matched to styles by index alone. The patio row, index 4, is a copy of the caller's
    // array, so `patio` need not outlive the call.
    for (size_t i = 0; i < colourButtons.size(); ++i) {
        SceneObject& g = ui::area(*m._HandleColorPanel,
                                  fmt::format("_HandleColorTypes {}", i).c_str(), Place::fill());
        ui::horizontal(g, 16, {}, Align::Centre);
        for (const B& c : colourButtons[i])
            option(g, m, c.handler, c.h, c.caption, {200, 140});
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }
}

// One step's back and forward buttons: the handlers and the fields that hold the buttons, named
// after the fields.
template <class M> struct StepPair {
    const char* back;
    void (M::*onBack)();
    // A member pointer, so a list of pairs depends on the type M and is filled in for the
    // controller passed to `stepButtons`.
    SceneObject* M::*backField;
    const char* forward;
    void (M::*onForward)();
    SceneObject* M::*forwardField;
};

// The back and forward pairs of the model (window or door), finish, handle, glass and mesh
// steps, as the aluminium customisers name them.
template <class M> std::vector<StepPair<M>> modelToMeshPairs() {
    using P = StepPair<M>;
    // The handlers are not spelt by one pattern (`onbackFromWinSelClick`, `onBackfromTextureSel`,
    // `onforwardFromSelClick`), so copy them exactly. Mesh has to stay last: `modelToBarsPairs`
    // inserts the trims pair before the last entry.
    return {
        P{"_backFromWindowSelPanel", &M::onbackFromWinSelClick, &M::_backFromWindowSelPanel,
          "_forwardFromWindowSelPanel", &M::onforwardFromSelClick, &M::_forwardFromWindowSelPanel},
        P{"_backFromTextureSelPanel", &M::onBackfromTextureSel, &M::_backFromTextureSelPanel,
          "_forwardFromTextureSelPanel", &M::onForwardFromTextureSel,
          &M::_forwardFromTextureSelPanel},
        P{"_backFromHandlePanel", &M::onBackfromHandlesSel, &M::_backFromHandlePanel,
          "_forwardFromHandlePanel", &M::onforwardFromHandlesClick, &M::_forwardFromHandlePanel},
        P{"_backFromGlassPanel", &M::onBackfromGlassSel, &M::_backFromGlassPanel,
          "_forwardFromGlassPanel", &M::onforwardFromGlassClick, &M::_forwardFromGlassPanel},
        P{"_backFromMeshPanel", &M::onBackfromMeshSel, &M::_backFromMeshPanel,
          "_forwardFromMeshPanel", &M::onforwardFromMeshClick, &M::_forwardFromMeshPanel}};
}

// The wall colour step's pair.
template <class M> StepPair<M> colourPair() {
    // Kept apart from the list above, so a customiser without a wall colour step can use that list
    // without having these handlers and fields.
    return {"_backFromColorPanel",    &M::onbackFromColorSelClick, &M::_backFromColorPanel,
            "_forwardFromColorPanel", &M::onforwardFromColorClick, &M::_forwardFromColorPanel};
}

// The same with the wall colour step's pair first.
template <class M> std::vector<StepPair<M>> colourToMeshPairs() {
    auto pairs = modelToMeshPairs<M>();
    pairs.insert(pairs.begin(), colourPair<M>());
    return pairs;
}

// The pairs of the uPVC customisers: those of `modelToMeshPairs` with the trims step's pair
// before the mesh step's and the bars step's pair last.
template <class M> std::vector<StepPair<M>> modelToBarsPairs() {
    using P = StepPair<M>;
    auto pairs = modelToMeshPairs<M>();
    // `end() - 1` is the mesh pair, so the result is model, finish, handle, glass, trims, mesh and
    // then bars. Appending bars first would put trims between mesh and bars.
    pairs.insert(pairs.end() - 1, P{"_backFromTrimPanel", &M::onBackfromTrimClick,
                                    &M::_backFromTrimPanel, "_forwardFromTrimPanel",
                                    &M::onforwardFromTrimsClick, &M::_forwardFromTrimPanel});
    pairs.push_back(P{"_backFromBarPanel", &M::onBackfromGrillsBarsSel, &M::_backFromBarPanel,
                      "_forwardFromBarPanel", &M::onforwardFromGrillsBarsClick,
                      &M::_forwardFromBarPanel});
    return pairs;
}

// The internal door's finish step's pair.
template <class M> StepPair<M> internalFinishPair() {
    // The lists above leave this pair out; a customiser with an internal finish step adds it to
    // the list it passes to `stepButtons`.
    return {"_backFromInternalTextureSelPanel",        &M::onBackFromInternalTexture,
            &M::_backFromInternalTextureSelPanel,      "_forwardFromInternalTextureSelPanel",
            &M::onForwardFromInternalTextureSelection, &M::_forwardFromInternalTextureSelPanel};
}

// Run this before a step is entered, because it is what sets the pairs' fields. A pair left out of
// `pairs` leaves its two fields as they were, null by default in `StepPanels`.
template <class M>
void stepButtons(SceneObject& root, M& m, const std::vector<StepPair<M>>& pairs) {
    SceneObject& bar = ui::panel(root, "BottomBar", theme::ink, Place::bottom(kBottomBar));
    for (const StepPair<M>& p : pairs) {
        // The Back buttons share one place at the left and the Next buttons one at the right, so
        // two pairs shown together would lie on top of each other. That is why each is hidden as
        // soon as it is made.
        m.*p.backField = &ui::button(bar, m, ui::Action<M>{p.back, p.onBack, "Back"},
                                     Place::at(Align::Left, 30, 0, 260, 130))
                              .object();
        auto& next = ui::button(bar, m, ui::Action<M>{p.forward, p.onForward, "Next"},
                                Place::at(Align::Right, -30, 0, 260, 130));
        ui::style(next, theme::button::primary);
        m.*p.forwardField = &next.object();
        (m.*p.backField)->setActive(false);
        (m.*p.forwardField)->setActive(false);
    }
    ui::field<&M::Visualise>(m, ui::button<&M::onVisualizeClicked>(
                                    bar, m, Place::at(Align::Centre, 0, 0, 300, 130), "Visualise"));
    // Final screen.
    ui::field<&M::_FinalToMenu>(m, ui::button<&M::onFinalToMenuClicked>(
                                       bar, m, Place::at(Align::Left, 30, 0, 260, 130), "Home"));
    // Home has the same place as the Back buttons, so it must stay hidden while one of them is in
    // use.
    m._FinalToMenu->setActive(false);
}

// The final card: shown by the final screen and slid up by the house animation.
template <class M> void finalScreen(SceneObject& root, M& m, const char* ready) {
    SceneObject& done = ui::area(root, "Share", Place::at(Align::Bottom, 0, kBottomBar, 1080, 420));
    m.Share = &done;
    auto& anim = done.addComponent<platform::Animator>();
    // Moves the card from 100 below its parent's foot to 200 above it in 0.6 seconds, the same run
    // as the states that `doorAnimation` adds.
    anim.addState("Shown").add(
        platform::AnimatorEffect::value(-100, kBottomBar, 0.6f, [](SceneObject& o, float v) {
            if (auto* r = o.template getComponent<platform::RectArea>())
                r->anchoredPosition.y = v;
        }));
    // The object is hidden below as well, so the card has to be made active and its animator
    // enabled before the slide can be seen.
    anim.setEnabled(false);
    m._HouseAnim = &anim;
    SceneObject& card = ui::panel(done, "Card", theme::surface, Place::fill(40, 0, 40, 20));
    ui::label(card, "Text", ready, Place::at(Align::Top, 0, -20, 900, 70), 44);
    ui::style(
        ui::button<&M::onSaveClicked>(card, m, Place::at(Align::Top, -200, -100, 340, 100), "Save"),
        theme::button::primary);
    ui::button<&M::onShareClicked>(card, m, Place::at(Align::Top, 200, -100, 340, 100), "Share");
    SceneObject& links = ui::area(card, "socialLinks", Place::bottom(120, 20, 40));
    ui::horizontal(links, 16, {}, Align::Centre);
    for (const auto& link : socialLinks()) {
        // Copied so that the tap handler owns its text, since `link` is gone once the loop has
        // moved on. The controller is captured by reference and must outlive the button.
        std::string url = link.url;
        ui::button(
            links, "OpenSocialLink", link.name, [&m, url] { m.OpenSocialLink(url); },
            Place::sized(220, 100), link.name);
    }
    done.setActive(false);
}

template <class M> void viewControls(SceneObject& root, M& m) {
    // Covers the view between the progress row and the step panels: 300 is kept clear at the top
    // and 200 + 540 = 740 at the bottom. The controls sit inside this object, so hiding it takes
    // them all away.
    SceneObject& touch =
        ui::area(root, "_gyroTouchUi", Place::fill(0, kBottomBar + kPanelArea, 0, 300));
    m._gyroTouchUi = &touch;
    // Inside and Outside lie at the same place and both start active, so the controller has to
    // show one and hide the other.
    ui::field<&M::intButton>(
        m, ui::button<&M::onInteriorClicked>(touch, m, Place::at(Align::TopLeft, 20, -20, 220, 90),
                                             "Inside"));
    ui::field<&M::extButton>(
        m, ui::button<&M::onExteriorClicked>(touch, m, Place::at(Align::TopLeft, 20, -20, 220, 90),
                                             "Outside"));
    ui::button<&M::onZoomClidked>(touch, m, Place::at(Align::TopRight, -20, -20, 100, 90), "+");
    ui::button<&M::ZoomOut>(touch, m, Place::at(Align::TopRight, -130, -20, 100, 90), "-");
    SceneObject& sliderParent =
        ui::area(touch, "SliderParent", Place::at(Align::Bottom, 0, 30, 700, 36));
    // The handler is bound after the starting value is set, so a controller should not count on a
    // first call with 0.5.
    auto& slider =
        ui::field<&M::_Slider>(m, ui::slider(sliderParent, {}, 0, 1, 0.5f, Place::fill()));
    ui::bind<&M::OnSliderChange>(slider.onValueChanged, m);
}

// What the journey panel says, and where the lines of the steps past the finish go: into the
// panel's list, or into a block of their own (`_InternalJourneyPanel`) that a controller can hide.
struct JourneyTexts {
    const char* title = "Your window";
    const char* environmentCaption = "Room";
    const char* modelCaption = "Window";
    // Address of the caller's pointer. When set, it receives the new block, and the handle, trims,
    // glass, mesh and bars lines are made inside that block; null leaves them in the panel's own
    // list.
    SceneObject** laterBlock = nullptr;
    // Makes journey button 0 in the environment line, for a customiser without a wall colour.
    std::function<platform::Button&(SceneObject& line)> environmentEdit;
};

// The slide moves the panel in and out; `_JourneyPanel` is the content inside it, which a
// controller may shift on its own.
// A customiser with trims and grills-or-bars steps has their edit handlers.
template <class M>
concept HasTrimsAndBars = requires {
    &M::onUpdateTrimsChange;
    &M::onUpdateBarChange;
    &M::UpdateTrims;
    &M::UpdateBar;
};

// Reads `table.states`, so the table must be filled first, and appends to the controller's lists,
// so call it once. With a wall colour or an `environmentEdit`, the edits land in `interactive` as:
// 0 wall colour or environment, 1 and 2 model, 3 finish, 4 and 5 handle, 6 trims, 7 glass, 8 mesh,
// 9 bars. With neither, the model's edit is at 0 and the rest follow one lower.
template <class M> void journeyPanel(SceneObject& root, M& m, const JourneyTexts& texts = {}) {
    SceneObject& side = ui::field<&M::_rightPanelSideButton>(
                            m, ui::button<&M::onRightSideButtonClicked>(
                                   root, m, Place::at(Align::Right, 0, 200, 90, 260), "<"))
                            .object();
    // Opening hides the tab; the end of the closing slide shows it again.
    side.template getComponent<platform::Button>()->onClick.add([&side] { side.setActive(false); });

    // Starts closed: aligned to the right edge and moved a further 760, its own width, it lies
    // wholly off the screen.
    SceneObject& slide =
        ui::panel(root, "JourneySlide", Color::white(),
                  Place::at(Align::Right, kJourneyWidth, -60, kJourneyWidth, 1300));
    auto& anim = slide.addComponent<platform::Animator>();
    anim.addState("Closed");
    anim.addState("RightSlider").add(slideX(kJourneyWidth, 0));
    // The end of the closing slide, not the tap on the close button, calls `onRightCloseAnmComp`,
    // so work that needs the panel gone waits until it has left the view.
    auto& back = anim.addState("RightSliderBack");
    back.add(slideX(0, kJourneyWidth));
    back.onEnd = [&m](SceneObject&) { m.onRightCloseAnmComp(); };
    // Expand and collapse take their names from the controller's table, while `RightSlider` and
    // `RightSliderBack` are fixed here; whoever plays a state must use the matching name.
    anim.addState(m.table.states.expand).add(width(kJourneyWidth, kJourneyWide));
    anim.addState(m.table.states.collapse).add(width(kJourneyWide, kJourneyWidth));
    m._rightPanelAnim = &anim;
    SceneObject& panel = ui::area(slide, "_JourneyPanel", Place::fill());
    m._JourneyPanel = &panel;

    ui::label(panel, "Title", texts.title, Place::at(Align::TopLeft, 30, -20, 400, 70), 44).color =
        theme::ink;
    addIcon(ui::button<&M::onRightCloseButtonClicked>(panel, m,
                                                      Place::at(Align::TopRight, -20, -20, 90, 80)),
            icons::close(), 44, theme::ink);
    // An empty area that gives the field an object. The button that closes the panel is the one
    // made above, and no field holds it.
    m._rightpanelClose =
        &ui::area(panel, "_rightpanelClose", Place::at(Align::TopRight, -120, -20, 10, 10));
    ui::button<&M::onRightSideExpander>(panel, m, Place::at(Align::TopRight, -120, -20, 90, 80),
                                        "<>");
    ui::button<&M::onRightSideCollapse>(panel, m, Place::at(Align::TopRight, -220, -20, 90, 80),
                                        "><");

    SceneObject& list = ui::area(panel, "Lines", Place::fill(20, 20, 20, 110));
    ui::vertical(list, 6);
    // Where the next line goes. `line` captures this pointer by reference, so changing it sends
    // the following lines into another block.
    SceneObject* into = &list;
    auto line = [&](const char* name, const char* caption) -> SceneObject& {
        SceneObject& l = ui::area(*into, name, Place::sized(kJourneyWidth - 40, 84));
        ui::label(l, "Caption", caption, Place::at(Align::Left, 10, 0, 220, 70), 30, Align::Left)
            .color = theme::muted;
        return l;
    };
    auto text = [&](SceneObject& l, const char* name, float x = 240) -> platform::TextLabel& {
        return ui::label(l, name, "", Place::at(Align::Left, x, 0, 320, 70), 32, Align::Left);
    };
    // An edit slides the panel away so the step it opens can be seen.
    auto edit = [&](SceneObject& l, const auto& row) {
        auto& b = ui::button(l, m, row, Place::at(Align::Right, -10, 0, 130, 70));
        // The row's own handler is bound when the button is made and the close is added after it.
        // The push below gives the button its index, so the order of the `edit` calls is the order
        // of the list.
        ui::bind<&M::onRightCloseButtonClicked>(b.onClick, m);
        m.interactive.push_back(&b);
    };
    // Blocks: environment, wall colour (where the customiser has one), model, each with expand
    // and collapse.
    struct BlockSpec {
        const char* name;
        const char* caption;
        ui::Action<StepController> expand, collapse;
    };
    // True where the controller has a `_wallColor` field. It decides whether a wall block is made
    // and so whether the model's block is the second or the third.
    constexpr bool wall = requires {
        m._wallColor;
    };
    std::vector<BlockSpec> blocks{{"EnvironmentBlock", texts.environmentCaption,
                                   ui::action<&M::roomPanelExpanderClicked>("+"),
                                   ui::action<&M::roomPanelCollapseClicked>("-")}};
    // A plain `if` will do because the wall handlers belong to StepController. Further down `if
    // constexpr` is needed, as `_wallColorimg` need not exist in other customisers.
    if (wall)
        blocks.push_back({"WallColourBlock", "Wall",
                          ui::action<&M::wallColorPanelExpandClicked>("+"),
                          ui::action<&M::wallColorPanelCollapse>("-")});
    blocks.push_back({"WindowBlock", texts.modelCaption, ui::action<&M::widnowPanelExpand>("+"),
                      ui::action<&M::windowPanelCollapse>("-")});
    std::vector<SceneObject*> details;
    for (size_t i = 0; i < blocks.size(); ++i) {
        SceneObject& head = line(blocks[i].name, blocks[i].caption);
        auto& ex = ui::button(head, m, blocks[i].expand, Place::at(Align::Left, 240, 0, 80, 70));
        auto& co = ui::button(head, m, blocks[i].collapse, Place::at(Align::Left, 240, 0, 80, 70));
        // Blocks start open, so expand is hidden and collapse, at the same place, shows.
        ex.object().setActive(false);
        // The buttons of block i are at 2i (expand) and 2i + 1 (collapse): for the wall block, i =
        // 1, that is 2 and 3.
        m.expandorcollapse.push_back(&ex.object());
        m.expandorcollapse.push_back(&co.object());
        SceneObject& d = ui::area(list, fmt::format("scalePanels {}", i).c_str(),
                                  Place::sized(kJourneyWidth - 40, 84));
        m.scalePanels.push_back(&d);
        details.push_back(&d);
    }
    m._EnvSelJourneytext = &text(*details[0], "_EnvSelJourneytext", 40);
    if constexpr (wall) {
        m._wallColorimg = &ui::image(*details[1], "_wallColorimg", Color::rgba8(249, 249, 249),
                                     Place::at(Align::Left, 40, 0, 60, 60));
        m._wallColor = &text(*details[1], "_wallColor", 120);
        edit(*details[1], ui::action<&M::onColorUpdateClicked>("Edit"));
    } else {
        if (texts.environmentEdit)
            m.interactive.push_back(&texts.environmentEdit(*details[0]));
    }
    m.windowText = &text(*details.back(), "windowText", 40);
    m._SelectedWindowJourneyText = &text(*details.back(), "_SelectedWindowJourneyText", 300);
    edit(*details.back(), ui::action<&M::onUpdatewindowname>("Edit"));
    m.interactive.push_back(m.interactive.back()); // the family and model lines share one edit
    SceneObject& tex = line("TextureLine", "Finish");
    m._SelectedTextureJourneyText = &text(tex, "_SelectedTextureJourneyText");
    edit(tex, ui::action<&M::onUpdateTextureChange>("Edit"));
    if (texts.laterBlock) {
        // Five lines of 84 and four gaps of 6, 444 in all: handle, trims, glass, mesh and bars.
        // The size is fixed by this sum, so a sixth line would need it raised.
        SceneObject& block = ui::area(list, "_InternalJourneyPanel",
                                      Place::sized(kJourneyWidth - 40, 5 * 84 + 4 * 6));
        ui::vertical(block, 6);
        *texts.laterBlock = &block;
        into = &block;
    }
    SceneObject& hnd = line("HandleLine", "Handle");
    m._SelectedHandleJourneyText = &text(hnd, "_SelectedHandleJourneyText");
    m._DynamicHandleColorJourneyText = &text(hnd, "_DynamicHandleColorJourneyText", 420);
    edit(hnd, ui::action<&M::onUpdateHandleChange>("Edit"));
    // The handle's type and colour share one button, held twice; switching one entry switches the
    // other too.
    m.interactive.push_back(m.interactive.back());
    // Without trims and bars steps their lines keep their places in `interactive`, out of sight.
    auto laterEdit = [&](SceneObject& l, const ui::Action<M>* row, const char* name) {
        if (row)
            return edit(l, *row);
        // A button that does nothing takes the index the real edit would have, so glass, mesh and
        // bars keep their numbers with or without those steps.
        m.interactive.push_back(&ui::button(
            l, name, [] {}, Place::at(Align::Right, -10, 0, 130, 70), "Edit"));
        l.setActive(false);
    };
    const ui::Action<M>* trimsEdit = nullptr;
    const ui::Action<M>* barsEdit = nullptr;
    if constexpr (HasTrimsAndBars<M>) {
        // Static because the pointers are used after this block ends, when ordinary locals would
        // be gone.
        static const ui::Action<M> t = ui::action<&M::onUpdateTrimsChange>("Edit");
        static const ui::Action<M> b = ui::action<&M::onUpdateBarChange>("Edit");
        trimsEdit = &t;
        barsEdit = &b;
    }
    SceneObject& trims = line("TrimsLine", "Trims");
    m._SelectedTrimJourneyText = &text(trims, "_SelectedTrimJourneyText");
    laterEdit(trims, trimsEdit, "onUpdateTrimsChange");
    SceneObject& gl = line("GlassLine", "Glass");
    m._SelectedGlassJourneyText = &text(gl, "_SelectedGlassJourneyText");
    edit(gl, ui::action<&M::onUpdateGlassChange>("Edit"));
    SceneObject& mesh = line("MeshLine", "Mesh");
    m._SelectedMeshJourneyText = &text(mesh, "_SelectedMeshJourneyText");
    edit(mesh, ui::action<&M::onUpdateMeshChange>("Edit"));
    SceneObject& bars = line("BarLine", "Grills/Bars");
    m._SelectedBarJourneyText = &text(bars, "_SelectedBarJourneyText");
    laterEdit(bars, barsEdit, "onUpdateBarChange");
    // Back to the panel's own list, so Done stays reachable when the later block is hidden.
    into = &list;
    SceneObject& doneLine = line("DoneLine", "");
    // Made after the edits, so it does not shift their indices in `interactive`. A tap runs the
    // same handler as the close button.
    ui::field<&M::interactive>(m,
                               ui::button<&M::onRightCloseButtonClicked>(
                                   doneLine, m, Place::at(Align::Right, -10, 0, 200, 70), "Done"));

    // What is saved and sent, kept out of sight.
    SceneObject& record = ui::area(panel, "JourneyRecord", Place::fill());
    // The labels serve as storage: the inactive parent keeps them unseen while they hold the texts
    // for the record.
    record.setActive(false);
    m._selectedEnvironment = &ui::label(record, "_selectedEnvironment", "");
    m._DynamicTextureJourneyText = &ui::label(record, "_DynamicTextureJourneyText", "");
    m._DynamicHandleJourneyText = &ui::label(record, "_DynamicHandleJourneyText", "");
    m._DynamicGlassJourneyText = &ui::label(record, "_DynamicGlassJourneyText", "");
    m._DynamicMeshJourneyText = &ui::label(record, "_DynamicMeshJourneyText", "");
    // A customiser without those steps saves no trims and no bars.
    if constexpr (HasTrimsAndBars<M>) {
        // Without those steps both pointers stay null, and code that reaches for them must allow
        // for that.
        m._DynamicTrimsJourneyText = &ui::label(record, "_DynamicTrimsJourneyText", "");
        m._DynamicBarJourneyText = &ui::label(record, "_DynamicBarJourneyText", "");
    }
}

template <class M> void colourEditBar(SceneObject& root, M& m);

// Fills `bottomChange` in a fixed order: 0 model, 1 finish, 2 handle, 3 trims, 4 glass, 5 mesh, 6
// bars. It appends, so run it once per controller.
template <class M> void editBars(SceneObject& root, M& m) {
    auto barPanel = [&](const char* name) -> SceneObject& {
        SceneObject& b = ui::panel(root, name, theme::ink, Place::bottom(kBottomBar));
        b.setActive(false);
        return b;
    };
    // Of these seven bars, the model's is the one with a Cancel; the others offer Update at most.
    SceneObject& window = barPanel("bottomChange 0");
    ui::button<&M::updatewindowChange>(window, m, Place::at(Align::Right, -30, 0, 260, 130),
                                       "Update");
    ui::button<&M::cancelwindowchange>(window, m, Place::at(Align::Left, 30, 0, 260, 130),
                                       "Cancel");
    m.bottomChange.push_back(&window);
    // In the order of `bottomChange`; the trims and bars bars stay empty without those steps.
    std::array<const ui::Action<M>*, 6> closers{};
    static const ui::Action<M> texture = ui::action<&M::onUpdatefromTexture>("Update");
    static const ui::Action<M> handle = ui::action<&M::UpdateHandle>("Update");
    static const ui::Action<M> glass = ui::action<&M::UpdateGlass>("Update");
    static const ui::Action<M> mesh = ui::action<&M::UpdateMesh>("Update");
    closers = {&texture, &handle, nullptr, &glass, &mesh, nullptr};
    if constexpr (HasTrimsAndBars<M>) {
        static const ui::Action<M> trims = ui::action<&M::UpdateTrims>("Update");
        static const ui::Action<M> bars = ui::action<&M::UpdateBar>("Update");
        closers[2] = &trims;
        closers[5] = &bars;
    }
    // Closer i goes into `bottomChange` i + 1, as the model's bar is already at 0: glass is closer
    // 3 and bar 4. A null closer still gets its bar, so that the later numbers hold.
    for (size_t i = 0; i < closers.size(); ++i) {
        SceneObject& b = barPanel(fmt::format("bottomChange {}", i + 1).c_str());
        if (closers[i])
            ui::button(b, m, *closers[i], Place::at(Align::Centre, 0, 0, 360, 130));
        m.bottomChange.push_back(&b);
    }
    if constexpr (requires { m.bottompanelUpdate; })
        colourEditBar(root, m);
}

// The wall colour edit's bar and swatches, for the customisers with a wall colour step.
template <class M> void colourEditBar(SceneObject& root, M& m) {
    // Has its own field instead of a place in `bottomChange`, so a wall colour step does not move
    // the other bars' indices.
    m.bottompanelUpdate =
        &ui::panel(root, "bottompanelUpdate", theme::ink, Place::bottom(kBottomBar));
    m.bottompanelUpdate->setActive(false);
    // Update ends in `closeColourEdit(true)` and Cancel in `closeColourEdit(false)`; both handlers
    // are inherited from StepController.
    ui::field<&M::updatefromColor>(
        m, ui::button<&M::UpdateFromColor>(*m.bottompanelUpdate, m,
                                           Place::at(Align::Right, -30, 0, 260, 130), "Update"));
    ui::field<&M::cancelfromColor>(
        m, ui::button<&M::CancelFromColor>(*m.bottompanelUpdate, m,
                                           Place::at(Align::Left, 30, 0, 260, 130), "Cancel"));
    m._RightColorPanel =
        &titled(root, "_RightColorPanel", "Wall colour", Place::at(Align::Right, -20, 0, 340, 600));
    // `false` leaves `ColorFrame` untouched. The swatches call the same handlers as a framed set,
    // so those handlers must work during an edit as well.
    colourSwatches(*m._RightColorPanel, m, false);
    m._RightColorPanel->setActive(false);
}

struct OverlayTexts {
    const char* pickFirst = "Please select a window to continue.";
    const char* leave = "Leave this window? Your choices will be cleared.";
};

// Takes the engine and not a parent because it makes two canvases of its own, one for the warnings
// and one for the visualise controls. Hiding the customiser's own panels therefore does not hide
// these.
template <class M> void overlays(platform::Engine& engine, M& m, const OverlayTexts& texts = {}) {
    SceneObject& top = ui::canvas(engine, "WarningCanvas", 20);
    ui::field<&M::_WarningPanel>(m, ui::panel(top, {}, theme::dim));
    // A child of the dimmed `_WarningPanel`, and both are made hidden, so both have to be
    // activated for the message to appear.
    m._wrongSelection =
        &ui::panel(*m._WarningPanel, "_wrongSelection", Color::white(), Place::centre(860, 420));
    ui::label(*m._wrongSelection, "Text", texts.pickFirst, Place::at(Align::Top, 0, -60, 780, 140),
              42);
    ui::button<&M::onOkayFromWrongSelClicked>(*m._wrongSelection, m,
                                              Place::at(Align::Bottom, 0, 40, 300, 120), "OK");
    m._WarningPanel->setActive(false);
    m._wrongSelection->setActive(false);

    // Separate from `_WarningPanel`, so hiding one does not affect the other. Its box has no field
    // and stays active; the dimmed panel is the switch.
    ui::field<&M::_ExitWarning>(m, ui::panel(top, {}, theme::dim));
    SceneObject& box = ui::panel(*m._ExitWarning, "Box", Color::white(), Place::centre(860, 460));
    ui::label(box, "Text", texts.leave, Place::at(Align::Top, 0, -50, 780, 180), 42);
    ui::button<&M::onNoFromWarningPanelClicked>(
        box, m, Place::at(Align::BottomLeft, 60, 40, 320, 120), "No");
    ui::style(ui::button<&M::onYesFromWarningPanelClicked>(
                  box, m, Place::at(Align::BottomRight, -60, 40, 320, 120), "Yes"),
              theme::button::primary);
    m._ExitWarning->setActive(false);

    // Both objects on this canvas are left active, unlike the warnings, so the controller has to
    // hide them until visualise mode begins.
    SceneObject& view = ui::canvas(engine, "VisualiseCanvas", 10);
    m._gyroTouchFull = &ui::area(view, "_gyroTouchFull");
    ui::field<&M::_customise>(
        m, ui::button<&M::onCustomiseClicked>(view, m, Place::at(Align::Bottom, 0, 60, 360, 130),
                                              "Customise"));
}

} // namespace talvero::steps::scene
