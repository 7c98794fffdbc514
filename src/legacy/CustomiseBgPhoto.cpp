/*
 * Switches the background-photo panel between its handle chooser, finish chooser and upload panel,
 * and starts the camera picture on planeBg. The handlers only change which objects are shown and
 * which buttons respond, so the screen's state lives in the scene objects themselves. Captures
 * started here go through captures_, which is updated each frame and stopped when the scene ends.
 */
#include "legacy/CustomiseBgPhoto.h"

#include "legacy/SceneSwitches.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"

namespace talvero {

using legacy::setInteractable;
using legacy::setShown;

void CustomiseBgPhoto::beforeFirstFrame() {
    closeChoosers();
    setInteractable(handles, true);
    setInteractable(textures, true);
    setInteractable(UploadMain, true);
    setShown(uploadchild, false);
    setInteractable(gallery, true);
    setInteractable(camera, true);
    // Setting the value without a notification keeps onDropDownvalueChanged from running;
    // closeChoosers has already left pair 0 as the one not hidden.
    if (m_DropdownBg)
        m_DropdownBg->setValueWithoutNotify(0);
    setShown(Interior, true);
    setShown(Exterior, false);
}

void CustomiseBgPhoto::onHandlesClicked() {
    openChooser(true, handles, textures);
}

void CustomiseBgPhoto::onTexturesClicked() {
    // The upload panel and the finish chooser exclude each other, so opening one closes the other
    // and makes its button pressable again.
    setInteractable(UploadMain, true);
    setShown(uploadchild, false);
    openChooser(false, handles, textures);
}

void CustomiseBgPhoto::onuploadMainClicked() {
    setInteractable(UploadMain, false);
    setShown(texturetyp, false);
    setInteractable(textures, true);
    setShown(uploadchild, true);
}

void CustomiseBgPhoto::onDropDownvalueChanged() {
    // Without a dropdown the value is -1, which showHandlePair ignores.
    showHandlePair(m_DropdownBg ? m_DropdownBg->value() : -1);
}

void CustomiseBgPhoto::openGallery() {
    setInteractable(camera, true);
    setInteractable(gallery, false);
}

void CustomiseBgPhoto::openCamera() {
    setInteractable(camera, false);
    setInteractable(gallery, true);
    captures_.start(engine(), planeBg, {.askAccess = true, .placeOnPhone = false});
}

void CustomiseBgPhoto::onLiveViewClicked() {
    captures_.start(engine(), planeBg, {.askAccess = true, .placeOnPhone = true});
}

void CustomiseBgPhoto::onInterior() {
    setShown(Exterior, true);
    setShown(Interior, false);
}

void CustomiseBgPhoto::onExteriorClicked() {
    setShown(Interior, true);
    setShown(Exterior, false);
}

void CustomiseBgPhoto::onBackFrombgCanClicked() {
    legacy::setEnabled(casementbg, false);
    setShown(pivotbg, false);
    setShown(pivotBgScript, false);
    legacy::setEnabled(SelectionCanvas, true);
    setShown(Scriptsel, true);
    setShown(casementWindow, true);
}

} // namespace talvero
