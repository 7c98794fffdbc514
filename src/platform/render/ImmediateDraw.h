#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectArea.h" // ScreenRect: one rectangle type for UI and immediate drawing

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

enum class DrawAlign { Start, Centre, End }; // left/bottom, centre, right/top

struct DrawCommand {
    enum class Kind { Texture, Label };
    Kind kind = Kind::Texture;
    ScreenRect rect;
    Color tint = Color::white();
    // Lower depths are drawn in front; equal depths keep the order they were drawn in.
    int depth = 0;
    std::shared_ptr<Texture> texture;
    // Labels.
    std::string text;
    float fontSize = 14;
    Color textColour = Color::white(); // multiplied by tint
    DrawAlign horizontal = DrawAlign::Start;
    DrawAlign vertical = DrawAlign::End; // labels start at the top of their rectangle
    unsigned long long sequence = 0;
};

// What immediate-mode drawers drew this frame; the renderer reads it after the canvases.
class ImmediateDrawList {
public:
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Back to front: higher depth first, then in drawing order.
    std::vector<DrawCommand> inDrawOrder() const;
    void clear() { commands_.clear(); }
    void add(DrawCommand c);

private:
    std::vector<DrawCommand> commands_;
    unsigned long long next_ = 0;
};

// Handed to ImmediateDrawer::drawImmediate. `colour` (the tint) and `depth` apply to what is
// drawn next; each drawer starts with white and depth 0.
class ImmediateCanvas {
public:
    ImmediateCanvas(ImmediateDrawList& list, float screenWidth, float screenHeight)
        : list_(list), width_(screenWidth), height_(screenHeight) {}
    Color colour = Color::white();
    int depth = 0;
    float screenWidth() const { return width_; }
    float screenHeight() const { return height_; }
    void drawTexture(ScreenRect rect, std::shared_ptr<Texture> texture);
    void drawLabel(ScreenRect rect, std::string text, float fontSize = 14,
                   Color textColour = Color::white(), DrawAlign horizontal = DrawAlign::Start,
                   DrawAlign vertical = DrawAlign::End);

private:
    ImmediateDrawList& list_;
    float width_, height_;
};

// A behaviour that draws over the screen each frame. The pass runs once a frame, in the
// UI-events phase (after routines and delayed calls, before rendering), over active and
// enabled drawers in object order; the list is emptied at its start.
class ImmediateDrawer : public Behaviour {
public:
    ImmediateDrawer() = default;
    ImmediateDrawer(const ImmediateDrawer& o) : Behaviour(o) {}
    virtual void drawImmediate(ImmediateCanvas& canvas) = 0;
};

// The engine's draw list (made on first use).
ImmediateDrawList& immediateDrawList(Engine& engine);
// Runs the pass now: clears the list and calls every drawer (the frame does this itself).
void runImmediatePass(Engine& engine);

} // namespace platform
