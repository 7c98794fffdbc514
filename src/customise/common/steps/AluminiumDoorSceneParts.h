/*
 * Fills the door step and the handle step of an aluminium door scene with buttons for a customiser
 * `M`. The door step is one table handed to `doorStep`; the handle step is built here from two
 * tables, handle types and their colours. The created objects are pushed into lists of `M` in
 * table order, so the order of the rows is the index by which other code finds them. Handlers are
 * named as members of `M`, so a customiser that lacks one does not compile.
 */
#pragma once

#include "customise/common/steps/StepSceneParts.h"

#include <fmt/format.h>

#include <array>
#include <vector>

// The door step and the handle step of the aluminium door scenes, bound to the handlers of the
// aluminium door catalogue.
namespace talvero::steps::scene {

// The five families with their model buttons.
template <class M> void aluminiumDoorStep(SceneObject& panels, M& m) {
    // Each family row joins the family's own button and its three style members to the member for
    // its models, that member's name, and one action per model. The rows hold 3, 2, 5, 3 and 3
    // models, 16 in all. Family actions carry an empty text, model actions the caption of their
    // button.
    doorStep<M>(panels, m,
                {{{ui::action<&M::OnCasementDoorClicked>(""), "Casement", "Casement",
                   &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
                  &M::_casementType,
                  "_casementType",
                  {ui::action<&M::oncasement1Clicked>("Casement 1"),
                   ui::action<&M::oncasement2Clicked>("Casement 2"),
                   ui::action<&M::oncasement3Clicked>("Casement 3")}},
                 {{ui::action<&M::OnLiftSlideDoorClicked>(""), "liftSlide", "Lift & Slide",
                   &M::liftSlideImageBgStyle, &M::liftSlideImageColor, &M::liftSlideTextColor},
                  &M::_liftAndSlide,
                  "_liftAndSlide",
                  {ui::action<&M::LiftAndSlide1>("Lift & Slide 1"),
                   ui::action<&M::LiftAndSlide2>("Lift & Slide 2")}},
                 {{ui::action<&M::SlideAndFoldDoorClicked>(""), "slideFold", "Slide & Fold",
                   &M::slideFoldImageBgStyle, &M::slideFoldImageColor, &M::slideFoldTextColor},
                  &M::_biFold,
                  "_biFold",
                  {ui::action<&M::SlideAndFold1Clicked>("Slide & Fold 1"),
                   ui::action<&M::SlideAndFold2Clicked>("Slide & Fold 2"),
                   ui::action<&M::SlideAndFold3Clicked>("Slide & Fold 3"),
                   ui::action<&M::SlideAndFold4Clicked>("Slide & Fold 4"),
                   ui::action<&M::SlideAndFold5Clicked>("Slide & Fold 5")}},
                 {{ui::action<&M::SlidingDoorClicked>(""), "Sliding", "Sliding",
                   &M::SlidingImageBgStyle, &M::SlidingImageColor, &M::SlidingTextColor},
                  &M::_slidingType,
                  "_slidingType",
                  {ui::action<&M::OnSliding1Clicked>("Sliding 1"),
                   ui::action<&M::OnSliding2Clicked>("Sliding 2"),
                   ui::action<&M::OnSliding3Clicked>("Sliding 3")}},
                 {{ui::action<&M::OnSlimSliderDoorClicked>(""), "SlimSlider", "Slim Slider",
                   &M::SlimSliderImageBgStyle, &M::SlimSliderImageColor, &M::SlimSliderTextColor},
                  &M::_slimSlider,
                  "_slimSlider",
                  {ui::action<&M::OnSlimSlide1Clicked>("Slim Slider 1"),
                   ui::action<&M::OnSlimSlide2Clicked>("Slim Slider 2"),
                   ui::action<&M::OnSlimSlide3Clicked>("Slim Slider 3")}}},
                200);
}

// The handle type buttons in `_handlesType` (sliding 0 and 1, casement 2, lift-and-slide 3, slim
// slider 4, slide-and-fold 5) and under `_HandleColorPanel` the colour row of each type in
// `_HandleColorTypes` (casement, slim line, lift-and-slide, D-line, straight, patio).
template <class M> void aluminiumDoorHandleStep(SceneObject& panels, M& m) {
    using B = NamedButton<M>;
    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    SceneObject& types = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::horizontal(types, 16, {}, Align::Centre);
    // The position here becomes the index in `_handlesType`, so a new type belongs at the end
    // unless the code using the indices changes too. The order differs from that of the colour
    // rows: Patio is type 0 but colour row 5, Casement is type 2 but colour row 0, and D Line is
    // type 1 but colour row 3.
    const std::array<B, 6> typeButtons{{
        {"Patio", "onPatioFlushHandleClicked", &M::onPatioFlushHandleClicked},
        {"D Line", "onDLineHandleClicked", &M::onDLineHandleClicked},
        {"Casement", "CasementHandleClicked", &M::CasementHandleClicked},
        {"Lift & Slide", "LiftAndSlideHandleClicked", &M::LiftAndSlideHandleClicked},
        {"Slim Line", "SlimLIneHandle", &M::SlimLIneHandle},
        {"Straight", "StraightHandleClicked", &M::StraightHandleClicked},
    }};
    for (const B& b : typeButtons) {
        SceneObject& t = option(types, m, b.handler, b.h, b.caption, {260, 100});
        // Type buttons start hidden; the layout is filled with all six, and showing the ones that
        // suit a door is left to code outside this function.
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));
    // One row per handle type, with as many colours as that type has: slim line only black, D-line
    // and patio two, the others three. The vectors may differ in length because the loop below
    // runs over each row's own size. Patio lists black before white, unlike the other rows with
    // both.
    const std::array<std::vector<B>, 6> colourRows{{
        {{"White", "Casement_WhiteHandleClick", &M::Casement_WhiteHandleClick},
         {"Black", "Casement_BlackHandleClick", &M::Casement_BlackHandleClick},
         {"Titanium", "Casement_TitaniumHandleClick", &M::Casement_TitaniumHandleClick}},
        {{"Black", "SlimeLine_BlackHandle", &M::SlimeLine_BlackHandle}},
        {{"White", "LS_WhiteHandleClick", &M::LS_WhiteHandleClick},
         {"Black", "LS_BlackHandleClick", &M::LS_BlackHandleClick},
         {"Titanium", "LS_TitaniumHandleClick", &M::LS_TitaniumHandleClick}},
        {{"White", "DLine_WhiteHandleClick", &M::DLine_WhiteHandleClick},
         {"Black", "DLine_BlackHandleClick", &M::DLine_BlackHandleClick}},
        {{"White", "SF_WhiteHandleClick", &M::SF_WhiteHandleClick},
         {"Black", "SF_BlackHandleClick", &M::SF_BlackHandleClick},
         {"Titanium", "SF_TitaniumHandleClick", &M::SF_TitaniumHandleClick}},
        {{"Black", "Patio_BlackHandleClick", &M::Patio_BlackHandleClick},
         {"White", "Patio_WhiteHandleClick", &M::Patio_WhiteHandleClick}},
    }};
    for (size_t i = 0; i < colourRows.size(); ++i) {
        // All six rows fill the same area of the colour panel, so two shown together would lie on
        // top of each other. The index is part of the object's name, from "_HandleColorTypes 0" to
        // "_HandleColorTypes 5".
        SceneObject& g = ui::area(*m._HandleColorPanel,
                                  fmt::format("_HandleColorTypes {}", i).c_str(), Place::fill());
        ui::horizontal(g, 16, {}, Align::Centre);
        for (const B& c : colourRows[i])
            option(g, m, c.handler, c.h, c.caption, {220, 140});
        // Hidden only after its colour buttons are in; the row's object takes them all with it.
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }
}

} // namespace talvero::steps::scene
