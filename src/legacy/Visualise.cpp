/*
 * Switches the older visualise screen between its selection, 3D window and background-photo views.
 * Each handler turns off the view it leaves and turns on the canvas and objects of the next.
 */
#include "legacy/Visualise.h"

#include "legacy/SceneSwitches.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace talvero {

// The scene builder leaves the views switched on, so this brings them to the starting state, with
// the selection alone showing.
void Visualise::beforeFirstFrame() {
    legacy::setEnabled(_SelectionCanvas, true);
    legacy::setEnabled(_VisualisationCanvas, false);
    legacy::setShown(CasementWindow, false);
    legacy::setShown(pivotbgscript, false);
    legacy::setEnabled(casementBgCanvas, false);
    legacy::setShown(pivotbg, false);
}

void Visualise::onCasementWindowClicked() {
    legacy::setEnabled(_SelectionCanvas, false);
    legacy::setEnabled(_VisualisationCanvas, true);
    legacy::setShown(CasementWindow, true);
}

void Visualise::onBackFrom3DVizClicked() {
    legacy::setEnabled(_VisualisationCanvas, false);
    legacy::setShown(CasementWindow, false);
    legacy::setEnabled(_SelectionCanvas, true);
}

// The photo view needs all three: its canvas, the plane and the object that carries its controller
// and window.
void Visualise::onUploadBackgroundClicked() {
    legacy::setEnabled(_VisualisationCanvas, false);
    legacy::setShown(CasementWindow, false);
    legacy::setEnabled(casementBgCanvas, true);
    legacy::setShown(pivotbg, true);
    legacy::setShown(pivotbgscript, true);
}

void Visualise::onBackFromSelectionClicked() {
    engine().loadScene("MainMenu");
}

} // namespace talvero
