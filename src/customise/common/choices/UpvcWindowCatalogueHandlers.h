/*
 * Extends a window catalogue base with further families and models by forwarding each button
 * handler to the base's family, familyStyle or model call. The enumerators are the numbers passed
 * on, so their order has to agree with the customiser's tables.
 */
#pragma once

namespace talvero::choices {

// Over choices::WindowCatalogueHandlers (in `Base`), the uPVC window customisers' other families
// (combination and villa) and models (a sixth casement, four combination and four villa
// windows), with the rows of their model table.
template <class Base> class UpvcWindowCatalogueHandlers : public Base {
public:
    enum Families { casementFamily, tiltTurnFamily, slidingFamily, combinationFamily, villaFamily };
    enum Models {
        // Values run from 0 without gaps, which makes modelCount 20; a new model belongs before
        // it.
        casement1,
        casement2,
        casement3,
        casement4,
        casement5,
        casement6,
        tiltTurn1,
        tiltTurn2,
        sliding1,
        sliding2,
        sliding3,
        sliding4,
        comb1,
        comb2,
        comb3,
        comb4,
        villa1,
        villa2,
        villa3,
        villa4,
        modelCount
    };

    UpvcWindowCatalogueHandlers() {
        // Position and value part after casement5, because casement6 takes value 5: tiltTurn1
        // stands at position 5 but has value 6, and sliding1 at position 7 has value 8. Models
        // left out of this list have handlers below that pass their own enumerator.
        this->modelRows = {casement1, casement2, casement3, casement4, casement5, tiltTurn1,
                           tiltTurn2, sliding1,  sliding2,  sliding3,  sliding4};
    }

    void onCombinationClicked() { this->family(combinationFamily); }
    void onVillaClicked() { this->family(villaFamily); }
    void changeCombinationButtonStyleActive() { this->familyStyle(combinationFamily, true); }
    void changeVillaButtonStyleActive() { this->familyStyle(villaFamily, true); }
    void changeCombinationButtonStyleDeActive() { this->familyStyle(combinationFamily, false); }
    void changeVillaButtonStyleDeActive() { this->familyStyle(villaFamily, false); }
    void oncasement6Clicked() { this->model(casement6); }
    void oncomb1Clicked() { this->model(comb1); }
    void oncomb2Clicked() { this->model(comb2); }
    void oncomb3Clicked() { this->model(comb3); }
    void oncomb4Clicked() { this->model(comb4); }
    void onVilla1Clicked() { this->model(villa1); }
    void onVilla2Clicked() { this->model(villa2); }
    void onVilla3Clicked() { this->model(villa3); }
    void onVilla4Clicked() { this->model(villa4); }
};

} // namespace talvero::choices
