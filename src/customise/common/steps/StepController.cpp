/*
 * Runs a customiser's journey from the rows of `table`: `enter` puts a step on screen, `forward`
 * and `back` move between steps, and `finalise` shows the final screen. `row_` is the row on
 * screen, `currentactivehierarchy` that step's id, and `final_` tells that the final screen is up,
 * which keeps the last row and id. A journey edit swaps in another step's panel without touching
 * `row_`, and so finds its way back on closing. Choice flags live in the scene-surviving object,
 * while the chosen texts live in labels, from which `record` collects what is saved.
 */
#include "customise/common/steps/StepController.h"

#include "customise/common/save/DesignSaver.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/device/AppServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>

namespace talvero::steps {

// `own` takes precedence over `shared`, and with neither available the raw value is false.
// Inversion comes last: the uPVC handle step marks nothing chosen by `_isHandleSelected`, so false
// there reads as set.
bool Marker::isSet() const {
    bool v = false;
    if (own)
        v = *own;
    else if (shared && Statics_NonDestructables::inst)
        v = Statics_NonDestructables::inst.get()->*shared;
    return inverted ? !v : v;
}

namespace {

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Logs and returns null when the object is missing, so callers test the result before using a
// flag.
Statics_NonDestructables* choices() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        platform::log::error("steps: no scene-surviving choices object");
    return s;
}

} // namespace

// --- scene helpers -------------------------------------------------------------------------

void StepController::setShown(platform::SceneObject* o, bool shown) {
    if (o)
        o->setActive(shown);
}

// The reference points at the field that holds the object, not at the object. A table can thus be
// filled before the scene is built, and the field is read at the moment of the call.
void StepController::setShown(ObjectRef ref, bool shown) {
    if (ref)
        setShown(*ref, shown);
}

// Unlike the single-object versions, which skip a null quietly, this one logs: a bad index means
// that table and scene disagree. The negative test must precede the cast to `size_t`.
void StepController::setShown(const std::vector<platform::SceneObject*>& list, int index,
                              bool shown) {
    if (index < 0 || size_t(index) >= list.size() || !list[size_t(index)]) {
        platform::log::error("steps: the scene has no element {} in a list of {}", index,
                             list.size());
        return;
    }
    list[size_t(index)]->setActive(shown);
}

void StepController::setAll(const std::vector<platform::SceneObject*>& list, bool shown) {
    for (auto* o : list)
        setShown(o, shown);
}

void StepController::setText(platform::TextLabel* t, const std::string& text) {
    if (t)
        t->text = text;
}

void StepController::setText(TextRef ref, const std::string& text) {
    if (ref)
        setText(*ref, text);
}

std::string StepController::textOf(const platform::TextLabel* t) {
    return t ? t->text : std::string();
}

// There is no early exit, so the last set flag in the table decides the text. With no flag set,
// the labels keep what they had.
void StepController::writeLastSet(const std::vector<FlagText>& rows,
                                  std::initializer_list<platform::TextLabel*> targets) {
    auto* s = choices();
    if (!s)
        return;
    for (const FlagText& r : rows)
        if (s->*r.flag)
            for (auto* t : targets)
                setText(t, r.text);
}

void StepController::setInteractable(int index, bool on) {
    if (index < 0 || size_t(index) >= interactive.size() || !interactive[size_t(index)]) {
        platform::log::error("steps: no journey step button {}", index);
        return;
    }
    interactive[size_t(index)]->setInteractable(on);
}

void StepController::play(platform::Animator* animator, const char* state) {
    // A disabled animator holds still: the panel that was never opened stays out of sight.
    if (animator && animator->enabled() && state)
        animator->play(state);
}

std::string StepController::eventName() const {
    return table.eventPrefix + (table.category ? *table.category : std::string());
}

// --- steps ---------------------------------------------------------------------------------

int StepController::rowOf(int id) const {
    // An id is not a row number: in the glass-to-bars rows, glass with id 6 comes before trims
    // with id 5.
    for (size_t i = 0; i < table.steps.size(); ++i)
        if (table.steps[i].id == id)
            return int(i);
    return -1;
}

void StepController::showStepPanel(int row, bool shown) {
    if (row >= 0 && size_t(row) < table.steps.size())
        setShown(table.steps[size_t(row)].panel, shown);
}

void StepController::enter(int row) {
    if (row < 0 || size_t(row) >= table.steps.size())
        return;
    const Step& s = table.steps[size_t(row)];
    final_ = false;
    row_ = row;
    // Off first, then on, so a button named in both lists ends up usable.
    for (int i : s.nonInteractable)
        setInteractable(i, false);
    for (int i : s.interactable)
        setInteractable(i, true);
    // Runs with `row_` already on the new step but the header and `currentactivehierarchy` still
    // on the old one; `afterEnter` sees everything updated.
    if (s.onEnter)
        s.onEnter();
    setText(headerText, s.header);
    currentactivehierarchy = s.id;
    for (ObjectRef h : s.hide)
        setShown(h, false);
    // Every other step's back and forward go; this step's come.
    for (const Step& other : table.steps)
        if (&other != &s) {
            setShown(other.back, false);
            setShown(other.forward, false);
        }
    // Shown after the hiding above, so a panel or button shared with another row stays visible.
    setShown(s.panel, true);
    setShown(s.back, true);
    setShown(s.forward, true);
    for (ObjectRef o : s.show)
        setShown(o, true);
    if (s.levelStart)
        platform::analytics(engine()).levelStart(eventName());
    if (s.afterEnter)
        s.afterEnter();
}

void StepController::applyTick(const Tick& t) {
    if (t.segment && *t.segment) {
        platform::Image* seg = *t.segment;
        seg->setEnabled(true);
        if (t.animation) {
            auto* a = seg->object().getComponent<platform::Animator>();
            if (a) {
                // `undoTick` switches this animator off, so it has to be switched on again for a
                // step that is passed a second time.
                a->setEnabled(true);
                a->play(t.animation);
            } else
                platform::log::error("steps: no animator for \"{}\"", t.animation);
        } else {
            seg->setFillAmount(t.fill);
        }
    }
    if (t.circle && *t.circle)
        (*t.circle)->sprite = CurrentCircle;
}

void StepController::undoTick(const Tick& t) {
    if (t.segment && *t.segment) {
        // A fill animation would go on filling the emptied segment.
        if (t.animation)
            if (auto* a = (*t.segment)->object().getComponent<platform::Animator>())
                a->setEnabled(false);
        (*t.segment)->setFillAmount(t.undoFill);
        (*t.segment)->setEnabled(t.undoEnabled);
    }
    if (t.circle && *t.circle)
        (*t.circle)->sprite = PreviousCircle;
}

// The label is read at the moment of sending, which is why the step's `eventTime` matters. A step
// without an event key sends nothing, and one without a value label sends an empty text.
void StepController::sendStepEvent(const Step& s) {
    if (!s.eventKey || (s.eventWhen && !s.eventWhen()))
        return;
    const std::string value = s.eventValue ? textOf(*s.eventValue) : std::string();
    platform::analytics(engine()).customEvent(eventName(), {{s.eventKey, value}});
}

// The order is fixed: a `BeforeCheck` event goes out even if the step is then refused, and
// defaults are written ahead of the `Before` event so that it carries them. In a room customiser,
// untouched glass first gets the text "Single", and "GlassType" is then sent with that value.
void StepController::forward(int row) {
    if (row < 0 || size_t(row) >= table.steps.size())
        return;
    const Step& s = table.steps[size_t(row)];
    if (table.everyForward)
        table.everyForward();
    if (s.eventTime == EventTime::BeforeCheck)
        sendStepEvent(s);
    if (s.refuseWhile) {
        // Without the choices object there is no flag to read, and the step is not refused.
        auto* c = choices();
        if (c && c->*s.refuseWhile) {
            setShown(_gyroTouchUi, false);
            setShown(_WarningPanel, true);
            setShown(_wrongSelection, true);
            return;
        }
    }
    // A default never clears its marker, so it is written again on every pass.
    if (s.nothingChosen.exists() && s.nothingChosen.isSet()) {
        for (const TextDefault& d : s.defaults)
            setText(d.text, d.value);
        if (s.defaultObjects)
            s.defaultObjects();
    }
    if (s.onForward)
        s.onForward();
    applyTick(s.tick);
    if (s.eventTime == EventTime::Before)
        sendStepEvent(s);
    // The step's own `next` decides if there is one; otherwise the following row is taken. With 8
    // rows, row 6 leads to row 7 and row 7 to `kFinalRow`. A negative result ends the journey.
    const int next = s.next ? s.next() : size_t(row) + 1 < table.steps.size() ? row + 1 : kFinalRow;
    if (next >= 0)
        enter(next);
    else
        finalise();
    // By now the next step has been entered, so the label is read after that step's `onEnter`. `s`
    // still refers to the step just left, which requires that no hook resizes `table.steps`.
    if (s.eventTime == EventTime::After)
        sendStepEvent(s);
}

void StepController::back(int row) {
    if (row < 0 || size_t(row) >= table.steps.size())
        return;
    const Step& s = table.steps[size_t(row)];
    // The first row has no step before it, so going back leaves the scene and neither unticks nor
    // resets through the code below.
    if (row == 0) {
        leave(table.firstBack);
        return;
    }
    // A row may name its predecessor, as the internal finish does with the door row, where the row
    // directly above would be wrong.
    const int previous = s.previous >= 0 ? s.previous : row - 1;
    // A tick is set when a step is left forwards, so the one to take back belongs to the step
    // being returned to. The choices cleared next are those of the step being left.
    undoTick(table.steps[size_t(previous)].tick);
    if (s.reset >= 0)
        reset(s.reset);
    if (s.onBack)
        s.onBack();
    enter(previous);
}

void StepController::finalise() {
    const FinalScreen& f = table.final;
    platform::analytics(engine()).levelComplete(eventName());
    for (int i : f.nonInteractable)
        setInteractable(i, false);
    play(_rightPanelAnim, table.states.close);
    setText(headerText, f.header);
    // `row_` is the step just completed and is deliberately not changed here: `editsUpToOnScreen`
    // still needs it on the final screen.
    if (row_ >= 0 && size_t(row_) < table.steps.size()) {
        const Step& last = table.steps[size_t(row_)];
        setShown(last.back, false);
        setShown(last.forward, false);
        setShown(last.panel, false);
    }
    for (ObjectRef h : f.hide)
        setShown(h, false);
    setShown(Visualise, false);
    setShown(Share, true);
    if (_HouseAnim)
        _HouseAnim->setEnabled(true);
    setShown(_FinalToMenu, true);
    for (ObjectRef o : f.show)
        setShown(o, true);
    if (f.extra)
        f.extra();
    if (f.closeAgain)
        closePanel();
    // Set last, so the hook `extra` still runs with `final_` false.
    final_ = true;
}

// A missing choices object skips only the flags; the labels are emptied all the same.
void StepController::reset(int member) {
    if (member < 0 || size_t(member) >= table.resets.size())
        return;
    const ResetMember& m = table.resets[size_t(member)];
    if (auto* c = choices())
        for (Flag f : m.flags)
            c->*f = false;
    for (TextRef t : m.texts)
        setText(t, "");
}

// The resets must come before the load, since the flags survive it and would otherwise carry over
// into the next scene. A way out without a scene only runs its hook and resets.
void StepController::leave(const WayOut& way) {
    if (way.before)
        way.before();
    for (int r : way.resets)
        reset(r);
    if (way.scene)
        engine().loadScene(way.scene);
}

void StepController::startState() {
    // While this animator is disabled, `play` ignores requests for the journey panel; `openPanel`
    // enables it.
    if (_rightPanelAnim)
        _rightPanelAnim->setEnabled(false);
    setShown(_customise, false);
    if (_progressStep1)
        _progressStep1->setEnabled(false);
    if (_progressStep2)
        _progressStep2->setEnabled(false);
    setShown(_FinalToMenu, false);
    setShown(_gyroTouchUi, true);
    setShown(_gyroTouchFull, false);
    if (auto* s = Statics_NonDestructables::inst.get())
        s->_noWindowSelected = true;
}

// --- warnings and visualise mode -----------------------------------------------------------

void StepController::closeSelectionWarning() {
    setShown(_gyroTouchUi, true);
    setShown(_WarningPanel, false);
    setShown(_wrongSelection, false);
}

void StepController::openExitWarning() {
    setShown(_gyroTouchUi, false);
    setShown(_ExitWarning, true);
}

void StepController::exitWarningYes() {
    setShown(_gyroTouchUi, true);
    setShown(_ExitWarning, false);
    leave(table.exitYes);
}

void StepController::exitWarningNo() {
    setShown(_gyroTouchUi, true);
    setShown(_ExitWarning, false);
}

void StepController::visualise() {
    // `customise` restores the controls and the background but does not reopen the journey panel
    // closed here.
    play(_rightPanelAnim, table.states.close);
    setShown(_gyroTouchUi, false);
    setShown(_gyroTouchFull, true);
    setShown(_customise, true);
    if (BackgroundCanvas)
        BackgroundCanvas->setEnabled(false);
    setShown(homeBtn, false);
    setShown(editBtn, false);
    setShown(_WarningPanel, false);
}

void StepController::customise() {
    setShown(_gyroTouchFull, false);
    setShown(_gyroTouchUi, true);
    setShown(_customise, false);
    if (BackgroundCanvas)
        BackgroundCanvas->setEnabled(true);
    setShown(homeBtn, true);
    setShown(editBtn, true);
}

void StepController::everyFrame() {
    if (table.everyFrame)
        table.everyFrame();
    // In every state, overlays included.
    if (engine().input().getKeyDown("back"))
        openExitWarning();
}

// --- save and share -----------------------------------------------------------------------

void StepController::onSaveClicked() {
    if (saver)
        saver->onSaveClicked();
}

void StepController::onShareClicked() {
    if (saver)
        saver->onShareClicked();
}

void StepController::onSavePanelPopupClicked() {
    if (saver)
        saver->onSavePanelPopupClicked();
}

void StepController::OpenSocialLink(const std::string& url) {
    engine().appServices().openUrl(url);
}

// Reads the labels, not the flags, so defaults written by `forward` are saved as well. A label the
// scene does not have gives an empty text.
FinalCustomizedData::CustomizedData StepController::record() const {
    return {.environment = textOf(_selectedEnvironment),
            .window = textOf(windowTypeText),
            .texture = textOf(_DynamicTextureJourneyText),
            .handle = textOf(_DynamicHandleJourneyText),
            .trims = textOf(_DynamicTrimsJourneyText),
            .glass = textOf(_DynamicGlassJourneyText),
            .mesh = textOf(_DynamicMeshJourneyText),
            .bars = textOf(_DynamicBarJourneyText)};
}

// --- journey panel -------------------------------------------------------------------------

void StepController::openPanel() {
    if (_rightPanelAnim) {
        // Enables the animator and plays directly, because the helper `play` would do nothing
        // while it is still disabled from `startState`.
        _rightPanelAnim->setEnabled(true);
        _rightPanelAnim->play(table.states.open);
    }
}

void StepController::closePanel() {
    play(_rightPanelAnim, table.states.close);
}

void StepController::panelClosed() {
    setShown(_rightPanelSideButton, true);
}

void StepController::expandPanel() {
    play(_rightPanelAnim, table.states.expand);
}

void StepController::collapsePanel() {
    play(_rightPanelAnim, table.states.collapse);
}

// Swaps the block's expand button for its collapse button and shows the detail; `collapseBlock` is
// the exact reverse. Both buttons are indices into `expandorcollapse`, the detail one into
// `scalePanels`.
void StepController::expandBlock(int block) {
    if (block < 0 || size_t(block) >= table.blocks.size())
        return;
    const Block& b = table.blocks[size_t(block)];
    setShown(expandorcollapse, b.expand, false);
    setShown(expandorcollapse, b.collapse, true);
    setShown(scalePanels, b.detail, true);
}

void StepController::collapseBlock(int block) {
    if (block < 0 || size_t(block) >= table.blocks.size())
        return;
    const Block& b = table.blocks[size_t(block)];
    setShown(expandorcollapse, b.collapse, false);
    setShown(scalePanels, b.detail, false);
    setShown(expandorcollapse, b.expand, true);
}

void StepController::openEdit(int edit) {
    if (edit < 0 || size_t(edit) >= table.edits.size())
        return;
    const Edit& e = table.edits[size_t(edit)];
    // Off before on, as in `enter`, so the edited step's own buttons win if listed twice.
    for (int i : e.nonInteractable)
        setInteractable(i, false);
    for (int i : e.interactable)
        setInteractable(i, true);
    setShown(bottomChange, e.bar, true);
    openEditPanels(e);
    if (e.onOpen)
        e.onOpen();
}

void StepController::openEditPanels(const Edit& e) {
    // A step id that no row has (a first step shown before its own entry) swaps no panel.
    if (!final_ && rowOf(currentactivehierarchy) < 0)
        return;
    // `e.step` is a row, not an id, and must lie within `table.steps`, since it is used unchecked.
    const Step& target = table.steps[size_t(e.step)];
    // The final screen keeps the last id but shows no step panel.
    const int onScreen = final_ ? -1 : currentactivehierarchy;
    // The step being edited is already on screen, so there is nothing to swap;
    // `returnToScreenStep` makes the matching test on closing.
    if (onScreen == target.id)
        return;
    setText(headerText, target.header);
    previnhierarchy = currentactivehierarchy;
    // Opening the glass edit from the handle step, id 4, hides the handle panel and, through the
    // extra for id 4, the handle colours; the glass panel then takes their place.
    if (onScreen >= 0) {
        showStepPanel(row_, false);
        for (const Extra& x : e.openHide)
            if (contains(x.ids, onScreen))
                setShown(x.panel, false);
    }
    setShown(target.panel, true);
}

// Gives the last journey button that the current step allows. With no valid row the result is -1,
// and loops running up to it do nothing.
int StepController::editsUpToOnScreen() const {
    // The final screen keeps the last step's row.
    return row_ >= 0 && size_t(row_) < table.steps.size() ? table.steps[size_t(row_)].editsUpTo
                                                          : -1;
}

void StepController::returnToScreenStep(int editRow, const Edit& e) {
    // Back to the step on screen, whatever an earlier edit left in previnhierarchy.
    const Step& edited = table.steps[size_t(editRow)];
    // No step panel lies beneath an edit opened here, so the edited panel goes, nothing is shown
    // in its place and the final header returns.
    if (final_) {
        setShown(edited.panel, false);
        for (ObjectRef o : e.closeHide)
            setShown(o, false);
        setText(headerText, table.final.header);
        return;
    }
    const int p = currentactivehierarchy;
    const int row = row_;
    // With no step entered, or with the edited step itself on screen, no panel was swapped and
    // none has to be put back.
    if (row < 0 || p == edited.id)
        return;
    setText(headerText, table.steps[size_t(row)].header);
    setShown(edited.panel, false);
    for (ObjectRef o : e.closeHide)
        setShown(o, false);
    for (const Extra& x : e.closeHideFor)
        if (contains(x.ids, p))
            setShown(x.panel, false);
    // Comes after the hiding, so the step's panel ends up visible even if `closeHide` names it.
    showStepPanel(row, true);
}

void StepController::closeEdit(int edit) {
    if (edit < 0 || size_t(edit) >= table.edits.size())
        return;
    const Edit& e = table.edits[size_t(edit)];
    const int upTo = e.closeUpTo == kUpToStepOnScreen ? editsUpToOnScreen() : e.closeUpTo;
    // The bound is inclusive: a `closeUpTo` of 2 enables buttons 0, 1 and 2.
    for (int i = 0; i <= upTo; ++i)
        setInteractable(i, true);
    // Runs while the edited panel is still up, before the header and panels change back; the
    // texture edit rereads its flags here.
    if (e.beforeClose)
        e.beforeClose();
    returnToScreenStep(e.step, e);
    setShown(bottomChange, e.bar, false);
}

void StepController::openColourEdit() {
    const ColourEdit& c = table.colourEdit;
    for (int i : c.openNonInteractable)
        setInteractable(i, false);
    for (int i : c.openInteractable)
        setInteractable(i, true);
    // On the final screen, or at a step with an id below 2, the header stays as it is.
    if (!final_ && currentactivehierarchy >= 2) {
        previnhierarchy = currentactivehierarchy;
        if (!table.steps.empty() && !c.keepHeader)
            setText(headerText, table.steps.front().header);
    }
    for (ObjectRef o : c.controls)
        setShown(o, true);
}

// Updating and cancelling share this path; `update` only decides whether `onUpdate` runs.
void StepController::closeColourEdit(bool update) {
    const ColourEdit& c = table.colourEdit;
    for (int i : c.closeInteractable)
        setInteractable(i, true);
    if (c.closeUpToStepOnScreen)
        for (int i = 0; i <= editsUpToOnScreen(); ++i)
            setInteractable(i, true);
    // Row 0 needs no rewrite, because the header `openColourEdit` puts up is that row's own.
    if (final_) {
        setText(headerText, table.final.header);
    } else if (row_ > 0) {
        setText(headerText, table.steps[size_t(row_)].header);
    }
    if (update && c.onUpdate)
        c.onUpdate();
    for (ObjectRef o : c.controls)
        setShown(o, false);
}

} // namespace talvero::steps
