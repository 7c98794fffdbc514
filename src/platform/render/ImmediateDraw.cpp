/*
 * Collects the textures and labels drawn in immediate mode into one list per engine, refilled on
 * every pass. runImmediatePass empties the list, then gives each drawer that is still alive and
 * running a canvas, whose draw calls become commands stamped with the canvas's current colour and
 * depth. Nothing is painted here: inDrawOrder hands out a sorted copy and leaves the stored order
 * alone.
 */
#include "platform/render/ImmediateDraw.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

std::vector<DrawCommand> ImmediateDrawList::inDrawOrder() const {
    std::vector<DrawCommand> out = commands_;
    // Stability matters: depths 0, 5, 0 come out as 5, then the two zeros in the order they were
    // added.
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.depth > b.depth; });
    return out;
}

void ImmediateDrawList::add(DrawCommand c) {
    // Overwrites any sequence the caller set; clear() leaves the counter alone, so numbers keep
    // rising from pass to pass.
    c.sequence = next_++;
    commands_.push_back(std::move(c));
}

void ImmediateCanvas::drawTexture(ScreenRect rect, std::shared_ptr<Texture> texture) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Texture;
    c.rect = rect;
    c.tint = colour;
    c.depth = depth;
    c.texture = std::move(texture);
    list_.add(std::move(c));
}

void ImmediateCanvas::drawLabel(ScreenRect rect, std::string text, float fontSize, Color textColour,
                                DrawAlign horizontal, DrawAlign vertical) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Label;
    c.rect = rect;
    c.tint = colour;
    c.depth = depth;
    c.text = std::move(text);
    c.fontSize = fontSize;
    c.textColour = textColour;
    c.horizontal = horizontal;
    c.vertical = vertical;
    list_.add(std::move(c));
}

ImmediateDrawList& immediateDrawList(Engine& engine) {
    if (auto* l = engine.services().get<ImmediateDrawList>())
        return *l;
    auto l = std::make_shared<ImmediateDrawList>();
    engine.services().set<ImmediateDrawList>(l);
    return *l;
}

void runImmediatePass(Engine& engine) {
    auto& list = immediateDrawList(engine);
    list.clear();
    // Hold life tokens: a drawer may destroy others (or itself) while drawing.
    std::vector<std::pair<ImmediateDrawer*, std::shared_ptr<LifeToken>>> drawers;
    for (auto* d : engine.findComponents<ImmediateDrawer>())
        drawers.emplace_back(d, d->lifeToken());
    const auto& in = engine.input();
    for (auto& [d, token] : drawers) {
        // The token is tested first: once it is dead, d may dangle and must not be dereferenced.
        if (!token->alive || !d->isRunning())
            continue;
        ImmediateCanvas canvas(list, float(in.screenWidth), float(in.screenHeight));
        d->drawImmediate(canvas);
    }
}

} // namespace platform
