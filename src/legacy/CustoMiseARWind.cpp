/*
 * Opens the handle or finish chooser through the inherited openChooser.
 */
#include "legacy/CustoMiseARWind.h"

namespace talvero {

void CustoMiseARWind::onHandlesClicked() {
    openChooser(true);
}

void CustoMiseARWind::onTexturesClicked() {
    openChooser(false);
}

} // namespace talvero
