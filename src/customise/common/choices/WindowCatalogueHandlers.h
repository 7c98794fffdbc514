#pragma once

#include <array>

namespace talvero::choices {

// The family and model buttons' handlers that every window customiser has (casement, tilt &
// turn and sliding; five casements, two tilt & turn and four sliding windows), over the
// controller base `Base`. The customiser does the buttons' work and gives each of these model
// buttons its row of its model table in `modelRows`.
template <class Base> class WindowCatalogueHandlers : public Base {
public:
    enum CommonFamily { casementFamily, tiltTurnFamily, slidingFamily };
    enum ModelButton {
        casement1,
        casement2,
        casement3,
        casement4,
        casement5,
        tiltTurn1,
        tiltTurn2,
        sliding1,
        sliding2,
        sliding3,
        sliding4,
        modelButtons
    };

    void onCasementWindowClicked() { family(casementFamily); }
    void onTiltTurnClicked() { family(tiltTurnFamily); }
    void onSlidingWindowClicked() { family(slidingFamily); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeTiltTurnButtonStyleActive() { familyStyle(tiltTurnFamily, true); }
    void changeSlidingButtonStyleActive() { familyStyle(slidingFamily, true); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void changeTiltTurnButtonStyleDeActive() { familyStyle(tiltTurnFamily, false); }
    void changeSlidingButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void oncasement1Clicked() { model(modelRows[casement1]); }
    void oncasement2Clicked() { model(modelRows[casement2]); }
    void oncasement3Clicked() { model(modelRows[casement3]); }
    void oncasement4Clicked() { model(modelRows[casement4]); }
    void oncasement5Clicked() { model(modelRows[casement5]); }
    void ontiltturn1Clicked() { model(modelRows[tiltTurn1]); }
    void ontiltturn2Clicked() { model(modelRows[tiltTurn2]); }
    void onsliding1Clicked() { model(modelRows[sliding1]); }
    void onsliding2Clicked() { model(modelRows[sliding2]); }
    void onsliding3Clicked() { model(modelRows[sliding3]); }
    void onsliding4Clicked() { model(modelRows[sliding4]); }

protected:
    // A family button opens the family's models; its style shows it chosen or not; a model
    // button, by its row of the model table, puts the model on show.
    virtual void family(int index) = 0;
    virtual void familyStyle(int index, bool active) = 0;
    virtual void model(int row) = 0;

    std::array<int, modelButtons> modelRows{};
};

} // namespace talvero::choices
