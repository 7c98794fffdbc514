/*
 * Fetches the categories of the current product type once, keeps them in windowListing and shows
 * one at a time. The reply yields one tab per category and the first category's content; a tab
 * press later clears the panels and rebuilds them from the stored list, without a new listing
 * request. Pictures load separately, and shownCategory_ ties each download to the category that
 * asked for it. The customise button leads on to the menu scene of the product type, or to the
 * login scene when no user is stored.
 */
#include "content/WindowProductListing.h"

#include "content/common/CardList.h"
#include "content/common/InformationLayout.h"
#include "content/common/PictureInto.h"
#include "content/common/StatusReply.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/StoredPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"
#include "services/Constants.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "shell/SceneLoads.h"
#include "shell/Statics_NonDestructables.h"

namespace talvero {

namespace log = platform::log;

namespace {
void setActive(platform::SceneObject* o, bool on) {
    if (o)
        o->setActive(on);
}

platform::RectArea* rectOf(platform::SceneObject* o) {
    return o ? o->getComponent<platform::RectArea>() : nullptr;
}
} // namespace

// For example, 150 characters on 2 lines give 150 + 40 + 120 = 310, and 300 characters on 3 lines
// give 300 + 60 + 30 = 390.
float WindowProductListing::aboutPanelHeight(int charCount, int lines) {
    float margin = charCount <= 200 ? 120 : charCount <= 400 ? 30 : 0;
    return float(charCount) + 20.f * float(lines) + margin;
}

// Allows 25 per line and has a middle margin that ends at 300 characters: 250 characters on 2
// lines give 250 + 50 + 80 = 380.
float WindowProductListing::panelHeight(int charCount, int lines) {
    float margin = charCount <= 200 ? 120 : charCount <= 300 ? 80 : 20;
    return float(charCount) + 25.f * float(lines) + margin;
}

void WindowProductListing::beforeFirstFrame() {
    // The size has to be taken before any panel is added, because resetPanelLayout puts the
    // container back to it.
    if (auto* rect = rectOf(dynamicViewPanel)) {
        initialX = rect->size().x;
        initialY = rect->size().y;
    }
    startRoutine(GetWindowsData(Constant::Constants::product_type));
}

void WindowProductListing::everyFrame() {
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

void WindowProductListing::onbackfromWindow() {
    engine().loadScene("Menu 1");
}

// Runs as a coroutine: it turns the loader on, waits for the reply, then either ends with a
// message or builds the tabs and shows the first category.
platform::Routine WindowProductListing::GetWindowsData(int product_type_id) {
    log::debug("product_type_id {}", product_type_id);
    auto call = services::webServices().productListing(product_type_id);
    setActive(imageLoader, true);
    co_await call;
    auto fail = [this](const char* why) {
        // Nothing more is coming; the loader would wait for ever.
        setActive(imageLoader, false);
        content::showStatus(statusText, why);
    };
    // A null reply counts as a failed load, while a reply with an empty list gets the milder
    // "nothing yet" text.
    const auto* reply = content::statusReply(*call);
    if (!reply) {
        fail(content::kLoadFailedText);
        co_return;
    }
    // Copied into the member, so that tab presses can still read the categories after this routine
    // and its call are gone.
    windowListing = reply->data;
    if (windowListing.empty()) {
        fail(content::kNothingYetText);
        co_return;
    }
    for (const auto& category : windowListing)
        AddNewButton(category.category_type_name);
    // The first category is shown without a press, so its tab is disabled here by matching the
    // caption. The loop stops at the first match, so one tab at most is disabled even if captions
    // repeat.
    if (gridLayout)
        for (auto* tab : gridLayout->children())
            if (auto* button = tab->getComponent<platform::Button>()) {
                auto* label = tab->findInChildren<platform::TextLabel>();
                if (label && label->text == windowListing.front().category_type_name) {
                    button->setInteractable(false);
                    break;
                }
            }
    // The loader is still on at this point; this call either keeps it on for the picture or turns
    // it off.
    setUpPanelLayout(windowListing.front());
}

void WindowProductListing::AddNewButton(const std::string& buttonText) {
    if (!gridLayout || !tabTemplate)
        return;
    if (auto* grid = gridLayout->getComponent<platform::GridLayout>())
        grid->cellSize = {308, 92};
    auto& tab = platform::ui::cloneRow(*tabTemplate, tabs_++, gridLayout);
    tab.transform().setLocalScale({1, 1, 1});
    if (auto* label = tab.findInChildren<platform::TextLabel>())
        label->text = buttonText;
    // Handlers that came with the template are dropped before the tab's own is added. The handler
    // holds its own copy of the name, so it does not depend on the caller's string.
    if (auto* button = tab.getComponent<platform::Button>()) {
        button->onClick.clear();
        button->onClick.add([this, button, buttonText] { ButtonClicked(button, buttonText); });
    }
}

void WindowProductListing::ButtonClicked(platform::Button* selectedBtn,
                                         const std::string& categoryName) {
    // Clearing has to come before building, since resetPanelLayout would also remove the new
    // category's panels. Categories are then found by name, and the first match is shown.
    resetBtnStatus(selectedBtn);
    resetPanelLayout();
    for (const auto& category : windowListing)
        if (category.category_type_name == categoryName) {
            setUpPanelLayout(category);
            return;
        }
}

// Disables the chosen tab and enables the others, so the category on show cannot be pressed again.
void WindowProductListing::resetBtnStatus(platform::Button* selectedBtn) {
    if (!gridLayout)
        return;
    for (auto* tab : gridLayout->children())
        if (auto* button = tab->getComponent<platform::Button>())
            button->setInteractable(button != selectedBtn);
}

void WindowProductListing::resetPanelLayout() {
    if (!dynamicViewPanel)
        return;
    // The picture area is part of the scene and is reused for each category, so it is spared by
    // its name. The panels are made anew.
    for (auto* child : dynamicViewPanel->children())
        if (child->name() != "ProductImage")
            engine().destroy(child);
    if (auto* rect = rectOf(dynamicViewPanel))
        rect->setSize({initialX, initialY});
}

void WindowProductListing::setUpPanelLayout(const WindowsData::Windows& category) {
    // Must be raised before UpdateImage is called, which notes the new value. It is raised without
    // a picture too, so that a download still running for the previous category cannot fill the
    // emptied view.
    ++shownCategory_;
    if (!category.file_path.empty()) {
        setActive(imageLoader, true);
        startRoutine(UpdateImage(category.file_path));
    } else {
        // No picture for this category: neither another category's picture nor a loader that
        // waits for nothing.
        setActive(imageLoader, false);
        if (productImage)
            productImage->texture = nullptr;
    }
    // The order of these calls is the order of the panels. An empty text still gets one: 0
    // characters count as one line, so the height is 0 + 20 + 120 = 140 for "About" and 0 + 25 +
    // 120 = 145 for the others.
    AddNewAboutBottomView(content::textLength(category.about), "About", category.about);
    AddNewBottomView(content::textLength(category.feature), "Features", category.feature);
    AddNewBottomView(content::textLength(category.recommended), "Recommended",
                     category.recommended);
    AddNewBottomView(content::textLength(category.available_in), "Available In",
                     category.available_in);
}

platform::Routine WindowProductListing::UpdateImage(std::string url) {
    // This function is not a coroutine itself, so the number is read at the call. If it reads 3
    // and another tab raises the counter to 4, the check 3 == 4 fails.
    int wanted = shownCategory_;
    // The newest category's picture decides; a later end of an earlier download is dropped.
    return content::pictureInto(engine(), std::move(url), productImage, imageLoader,
                                [this, wanted] { return wanted == shownCategory_; });
}

void WindowProductListing::AddNewAboutBottomView(int charCount, const std::string& header,
                                                 const std::string& description) {
    int lines = content::lineCount(description);
    log::debug("{} line number {}", header, lines);
    float height = aboutPanelHeight(charCount, lines);
    log::debug("{} panel height {}", header, height);
    if (windowsAboutPanel)
        addPanel(*windowsAboutPanel, height, header, description, 0, false);
}

void WindowProductListing::AddNewBottomView(int charCount, const std::string& header,
                                            const std::string& description) {
    int lines = content::lineCount(description);
    log::debug("{} line number {}", header, lines);
    float height = panelHeight(charCount, lines);
    log::debug("{} panel height {}", header, height);
    // The header text also selects the picture, so changing a caption means changing it here as
    // well; a header not named here gets picture 3.
    int image = header == "Features" ? 1 : header == "Recommended" ? 2 : 3;
    if (windowsPanel)
        addPanel(*windowsPanel, height, header, description, image, true);
}

void WindowProductListing::addPanel(platform::SceneObject& panelTemplate, float height,
                                    const std::string& header, const std::string& description,
                                    int imageIndex, bool withHeader) {
    if (!dynamicViewPanel)
        return;
    // The names are those of the areas in the panel templates. The "About" template has no header
    // area, hence the flag.
    content::CardTexts texts = {{"DescriptionText", description}};
    if (withHeader)
        texts.push_back({"HeaderText", header});
    // panels_ is not reset between categories, so panel names do not repeat: the first category
    // uses 0 to 3, the next 4 to 7.
    auto& panel = content::addCard(panelTemplate, *dynamicViewPanel, panels_++, height, texts);
    if (auto* slot = content::findSlot(panel, "ContentImage"))
        if (auto* picture = slot->findInChildren<platform::PictureView>())
            picture->texture = contentImages[size_t(imageIndex)];
}

void WindowProductListing::onEditButtonClicked() {
    const char* scene = nullptr;
    bool window = false;
    // prefs is set before the login check, so it also holds the choice when the user is sent to
    // log in. Other product types do nothing.
    switch (Constant::Constants::product_type) {
    case 1:
        Constant::Constants::prefs = "Window";
        scene = "Live_MenuSel 1";
        window = true;
        break;
    case 2:
        Constant::Constants::prefs = "Door";
        scene = "Live_MenuSelDoor";
        break;
    default:
        return;
    }
    if (engine().preferences().getString(services::userDataKey).empty()) {
        engine().loadScene("Login-SignUp4");
        return;
    }
    // Reached only with a stored user, so going to the login scene leaves the selection flags
    // untouched.
    if (auto* s = Statics_NonDestructables::inst.get())
        (window ? s->_isWindowSelected : s->_isDoorSelected) = true;
    startRoutine(AsynchronousLoad(scene));
}

platform::Routine WindowProductListing::AsynchronousLoad(std::string scene) {
    // No loader: the catalogue stays usable until the menu takes over.
    return loadBehindLoader(engine(), std::move(scene), nullptr, LoaderOnFailure::Keep);
}

} // namespace talvero
