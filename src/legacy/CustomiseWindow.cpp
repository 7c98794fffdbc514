/*
 * Turns the customise panel's dropdown values into visible changes: a handle pair, a glass
 * material or a trim. Each handler reads its dropdown afresh and ignores a value outside its
 * range, while a valid value with nothing to match it in the scene's lists is logged.
 */
#include "legacy/CustomiseWindow.h"

#include "legacy/SceneSwitches.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace talvero {

namespace {

// A missing dropdown reads as -1, which the range checks of the handlers reject.
int valueOf(const platform::Dropdown* d) {
    return d ? d->value() : -1;
}

} // namespace

void CustomiseWindow::beforeFirstFrame() {
    closeChoosers();
    legacy::setInteractable(handles, true);
    legacy::setInteractable(textures, true);
    // No handler runs for these resets, so the trim is set by hand below and the glass keeps its
    // material until the first choice.
    for (platform::Dropdown* d : {m_Dropdown, m_GlassDropDown, m_TrimsDropdown})
        if (d)
            d->setValueWithoutNotify(0);
    showTrim(0);
}

void CustomiseWindow::onHandlesClicked() {
    openChooser(true, handles, textures);
}

void CustomiseWindow::onTexturesClicked() {
    openChooser(false, handles, textures);
}

void CustomiseWindow::DropDownChanged() {
    showHandlePair(valueOf(m_Dropdown));
}

void CustomiseWindow::onGlassDropDownClicked() {
    const int v = valueOf(m_GlassDropDown);
    if (v < 0 || v >= kGlassOptions)
        return;
    if (size_t(v) >= _materials.size()) {
        platform::log::error("CustomiseWindow: no glass material {}", v);
        return;
    }
    // Panes are handed the same material object, unlike the wooden parts, which get a copy each in
    // applyFinish.
    for (platform::SceneObject* g : Glasses)
        if (auto* r = g ? g->getComponent<platform::Renderer>() : nullptr)
            r->setMaterial(_materials[size_t(v)]);
}

void CustomiseWindow::onTrimsdropdownChanged() {
    const int v = valueOf(m_TrimsDropdown);
    if (v < 0 || v >= kTrimOptions)
        return;
    if (size_t(v) >= trims.size()) {
        platform::log::error("CustomiseWindow: no trim {}", v);
        return;
    }
    showTrim(size_t(v));
}

// Hides every trim before showing one; an index past the end therefore leaves none visible.
void CustomiseWindow::showTrim(size_t index) {
    for (platform::SceneObject* t : trims)
        legacy::setShown(t, false);
    if (index < trims.size())
        legacy::setShown(trims[index], true);
}

} // namespace talvero
