#pragma once

#include "legacy/HandleFinishChooser.h"

namespace talvero {

// Handle and finish choosers of the augmented-view window; every finish takes the fine tiling.
class CustoMiseARWind : public HandleFinishChooser {
public:
    CustoMiseARWind() : HandleFinishChooser("CustoMiseARWind", {true, true, true, true}) {}

    void beforeFirstFrame() override { closeChoosers(); }

    void onHandlesClicked();
    void onTexturesClicked();
};

} // namespace talvero
