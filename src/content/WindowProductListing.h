#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "services/Records.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Button;
class PictureView;
class TextLabel;
} // namespace platform

namespace talvero {

// The catalogue of the maker's window or door categories: one tab per category and, for the
// chosen one, its picture and four text panels.
class WindowProductListing : public platform::Behaviour {
public:
    platform::SceneObject* tabsScrollView = nullptr;
    platform::SceneObject* gridLayout = nullptr;
    platform::SceneObject* tabTemplate = nullptr;
    platform::SceneObject* bottomPanelScrollView = nullptr;
    platform::SceneObject* dynamicViewPanel = nullptr;
    platform::PictureView* productImage = nullptr;
    platform::SceneObject* windowsPanel = nullptr;
    platform::SceneObject* windowsAboutPanel = nullptr;
    // 0 "About", 1 "Features", 2 "Recommended", 3 "Available In".
    std::array<std::shared_ptr<platform::Texture>, 4> contentImages;
    platform::SceneObject* imageLoader = nullptr;
    float initialX = 0;
    float initialY = 0;
    std::vector<WindowsData::Windows> windowListing;
    // Says why there are no tabs.
    platform::TextLabel* statusText = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onEditButtonClicked();
    void onbackfromWindow();

    platform::Routine GetWindowsData(int product_type_id);
    platform::Routine UpdateImage(std::string url);
    platform::Routine AsynchronousLoad(std::string scene);

    void AddNewButton(const std::string& buttonText);
    void ButtonClicked(platform::Button* selectedBtn, const std::string& categoryName);
    void resetBtnStatus(platform::Button* selectedBtn);
    void resetPanelLayout();
    void setUpPanelLayout(const WindowsData::Windows& category);
    void AddNewAboutBottomView(int charCount, const std::string& header,
                               const std::string& description);
    void AddNewBottomView(int charCount, const std::string& header, const std::string& description);

    // Panel heights: the text's length, room per line, and a margin that shrinks for long
    // texts.
    static float aboutPanelHeight(int charCount, int lines);
    static float panelHeight(int charCount, int lines);

private:
    void addPanel(platform::SceneObject& panelTemplate, float height, const std::string& header,
                  const std::string& description, int imageIndex, bool withHeader);

    int tabs_ = 0;
    int panels_ = 0;
    // Bumped by each category shown; a picture for an earlier one is dropped.
    int shownCategory_ = 0;
};

} // namespace talvero
