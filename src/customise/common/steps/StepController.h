#pragma once

#include "customise/common/steps/StepTable.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "services/Records.h"

#include <string>
#include <vector>

namespace platform {
class Animator;
class Button;
class Canvas;
class Image;
class TextLabel;
} // namespace platform

namespace talvero {
class ImagePickAndSave;
namespace customise {
class DesignSaver;
}
} // namespace talvero

namespace talvero::steps {

// What every customiser shares: the fields of the step interface by the names the scenes give
// them, and the step engine that runs a customiser's table over them. A customiser derives
// from it, fills `table` in its constructor and binds its handlers to the operations below.
class StepController : public platform::Behaviour {
public:
    // Step state.
    int currentactivehierarchy = 0;
    int previnhierarchy = 0;
    platform::TextLabel* headerText = nullptr;

    // Journey panel.
    std::vector<platform::Button*> interactive;
    std::vector<platform::SceneObject*> bottomChange;
    std::vector<platform::SceneObject*> expandorcollapse;
    std::vector<platform::SceneObject*> scalePanels;
    platform::SceneObject* _JourneyPanel = nullptr;
    platform::Animator* _rightPanelAnim = nullptr;
    platform::SceneObject* _rightPanelSideButton = nullptr;
    platform::SceneObject* _rightpanelClose = nullptr;

    // Progress.
    platform::Image* _progressStep1 = nullptr;
    platform::Image* _progressStep2 = nullptr;
    platform::Image* _progressStep3 = nullptr;
    platform::Image* _progressStep4 = nullptr;
    platform::Image* _progressStep5 = nullptr;
    platform::Image* _progressStep6 = nullptr;
    platform::Image* _progressStep7 = nullptr;
    platform::Image* ThirdCircle = nullptr;
    platform::Image* FourthCircle = nullptr;
    platform::Image* FifthCircle = nullptr;
    platform::Image* SixthCircle = nullptr;
    platform::Image* SeventhCircle = nullptr;
    platform::Image* EighthCircle = nullptr;
    platform::Sprite CurrentCircle;
    platform::Sprite PreviousCircle;

    // Warnings, visualise mode, final screen.
    platform::SceneObject* _WarningPanel = nullptr;
    platform::SceneObject* _wrongSelection = nullptr;
    platform::SceneObject* _ExitWarning = nullptr;
    platform::SceneObject* _gyroTouchUi = nullptr;
    platform::SceneObject* _gyroTouchFull = nullptr;
    platform::Canvas* BackgroundCanvas = nullptr;
    platform::SceneObject* _customise = nullptr;
    platform::SceneObject* homeBtn = nullptr;
    platform::SceneObject* editBtn = nullptr;
    platform::SceneObject* Visualise = nullptr;
    platform::SceneObject* Share = nullptr;
    platform::SceneObject* _FinalToMenu = nullptr;
    platform::Animator* _HouseAnim = nullptr;

    // Journey texts: shown (selected) and saved and sent (dynamic).
    platform::TextLabel* _EnvSelJourneytext = nullptr;
    platform::TextLabel* _selectedEnvironment = nullptr;
    platform::TextLabel* windowText = nullptr;
    platform::TextLabel* windowTypeText = nullptr;
    platform::TextLabel* _SelectedWindowJourneyText = nullptr;
    platform::TextLabel* _SelectedTextureJourneyText = nullptr;
    platform::TextLabel* _SelectedHandleJourneyText = nullptr;
    platform::TextLabel* _SelectedTrimJourneyText = nullptr;
    platform::TextLabel* _SelectedGlassJourneyText = nullptr;
    platform::TextLabel* _SelectedMeshJourneyText = nullptr;
    platform::TextLabel* _SelectedBarJourneyText = nullptr;
    platform::TextLabel* _DynamicTextureJourneyText = nullptr;
    platform::TextLabel* _DynamicHandleJourneyText = nullptr;
    platform::TextLabel* _DynamicHandleColorJourneyText = nullptr;
    platform::TextLabel* _DynamicTrimsJourneyText = nullptr;
    platform::TextLabel* _DynamicGlassJourneyText = nullptr;
    platform::TextLabel* _DynamicMeshJourneyText = nullptr;
    platform::TextLabel* _DynamicBarJourneyText = nullptr;

    // Save and share of the final screen, set by the scene.
    ImagePickAndSave* imagectr = nullptr;
    customise::DesignSaver* saver = nullptr;

    // The customiser's table; filled by the derived constructor.
    StepTable table;

    // Handlers every customiser binds alike.
    void onOkayFromWrongSelClicked() { closeSelectionWarning(); }
    void onEnvironmentChangeClicked() { openExitWarning(); }
    void onYesFromWarningPanelClicked() { exitWarningYes(); }
    void onNoFromWarningPanelClicked() { exitWarningNo(); }
    void onFinalToMenuClicked() { leave(table.home); }
    void onVisualizeClicked() { visualise(); }
    void onCustomiseClicked() { customise(); }
    void onRightSideButtonClicked() { openPanel(); }
    void onRightCloseButtonClicked() { closePanel(); }
    void onRightCloseAnmComp() { panelClosed(); }
    void onRightSideExpander() { expandPanel(); }
    void onRightSideCollapse() { collapsePanel(); }
    // The journey panel's blocks: environment, wall colour, model.
    void roomPanelExpanderClicked() { expandBlock(0); }
    void roomPanelCollapseClicked() { collapseBlock(0); }
    void wallColorPanelExpandClicked() { expandBlock(1); }
    void wallColorPanelCollapse() { collapseBlock(1); }
    void widnowPanelExpand() { expandBlock(2); }
    void windowPanelCollapse() { collapseBlock(2); }
    void onColorUpdateClicked() { openColourEdit(); }
    void UpdateFromColor() { closeColourEdit(true); }
    void CancelFromColor() { closeColourEdit(false); }
    void onSaveClicked();
    void onShareClicked();
    void onSavePanelPopupClicked();
    void OpenSocialLink(const std::string& url);
    // The design record from the texts on screen: the saved environment, the model text and the
    // dynamic journey texts.
    FinalCustomizedData::CustomizedData record() const;

    // Engine operations, by row index of `table.steps`.
    void enter(int row);
    void forward(int row);
    void back(int row);
    void finalise();
    void reset(int member);
    void leave(const WayOut& way);
    int rowOf(int id) const; // the first row with a step id, or -1
    int rowOnScreen() const { return row_; }

    // Warnings and visualise mode.
    void closeSelectionWarning();
    void openExitWarning();
    void exitWarningYes();
    void exitWarningNo();
    void visualise();
    void customise();

    // Journey panel and edit.
    void openPanel();
    void closePanel();
    void panelClosed();
    void expandPanel();
    void collapsePanel();
    void expandBlock(int block);
    void collapseBlock(int block);
    void openEdit(int edit);
    void closeEdit(int edit);
    void openColourEdit();
    void closeColourEdit(bool update);

    // What every customiser's scene start sets after its first step: the journey panel still,
    // the visualise and final controls away, the first two ticks off, the touch controls on and
    // no model chosen yet.
    void startState();

    bool onFinalScreen() const { return final_; }
    std::string eventName() const;

    void everyFrame() override;

    // Scene helpers that check what the scene set (a missing element is one log line).
    static void setShown(platform::SceneObject* o, bool shown);
    static void setShown(ObjectRef ref, bool shown);
    static void setShown(const std::vector<platform::SceneObject*>& list, int index, bool shown);
    static void setAll(const std::vector<platform::SceneObject*>& list, bool shown);
    static void setText(platform::TextLabel* t, const std::string& text);
    static void setText(TextRef ref, const std::string& text);
    static std::string textOf(const platform::TextLabel* t);
    // Writes the text of every set flag in order into the targets: the last set flag wins.
    static void writeLastSet(const std::vector<FlagText>& table,
                             std::initializer_list<platform::TextLabel*> targets);
    void setInteractable(int index, bool on);
    static void play(platform::Animator* animator, const char* state);

private:
    void applyTick(const Tick& t);
    void undoTick(const Tick& t);
    void sendStepEvent(const Step& s);
    void showStepPanel(int row, bool shown);
    void returnToScreenStep(int editRow, const Edit& e);
    void openEditPanels(const Edit& e);
    int editsUpToOnScreen() const;

    bool final_ = false;
    int row_ = -1; // the row on screen; ids may repeat (a shortcut's step shares its id)
};

} // namespace talvero::steps
