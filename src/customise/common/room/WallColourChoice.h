#pragma once

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Image;
class Material;
class SceneObject;
class TextLabel;
} // namespace platform

namespace talvero::room {

// The wall colour step of the customisers in a room or on the balcony: its fields (the scene
// fills them), the six colour buttons and the journey text of the colour chosen.
class WallColourChoice {
public:
    platform::TextLabel* _wallColor = nullptr;
    platform::Image* _wallColorimg = nullptr;
    bool color1Sel = false, color2Sel = false, color3Sel = false, color4Sel = false,
         color5Sel = false, color6Sel = false;
    std::vector<platform::SceneObject*> activeSurfaces;
    std::vector<std::shared_ptr<platform::Material>> wallColors;
    std::vector<platform::Image*> ColorFrame;
    platform::SceneObject* bottompanelUpdate = nullptr;
    platform::SceneObject* _RightColorPanel = nullptr;
    platform::SceneObject* updatefromColor = nullptr;
    platform::SceneObject* cancelfromColor = nullptr;

    // The journey shows the text and swatch of the colour chosen.
    void UpdateColorSelection();
    void onColor1Clicked() { wallColour(0); }
    void OnColor2Clicked() { wallColour(1); }
    void OnColor3Clicked() { wallColour(2); }
    void OnColor4Clicked() { wallColour(3); }
    void OnColor5Clicked() { wallColour(4); }
    void OnColor6Clicked() { wallColour(5); }

protected:
    WallColourChoice();
    ~WallColourChoice() = default;
    WallColourChoice(const WallColourChoice&) = delete;
    WallColourChoice& operator=(const WallColourChoice&) = delete;

    // Colour `index` marked alone and put on the walls; a customiser may report it besides.
    virtual void wallColour(int index);

    // The journey texts of the six colours in button order (null: an empty text).
    std::array<const char*, 6> wallTexts{};
};

} // namespace talvero::room
