#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An RGBA8 picture that materials, images and picture views show. Rows are stored top row
// first, as decoders and the screen frame produce them.
class Texture {
public:
    Texture() = default;
    Texture(int w, int h, std::vector<uint8_t> rgba, std::string name = {})
        : name_(std::move(name)), width_(w), height_(h), pixels_(std::move(rgba)) {}
    static std::shared_ptr<Texture> solid(Color c, std::string name = {}, int w = 1, int h = 1);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    // Replaces the picture (a live camera frame, a finished download).
    void assign(int w, int h, std::vector<uint8_t> rgba) {
        width_ = w;
        height_ = h;
        pixels_ = std::move(rgba);
        ++version_;
    }
    // Bumped whenever the pixels change, so caches can tell.
    unsigned version() const { return version_; }
    void touch() { ++version_; }
    bool repeat = true;
    bool bilinear = false;

private:
    std::string name_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    unsigned version_ = 1;
};

// A rectangle of a texture shown by UI images.
struct Sprite {
    std::shared_ptr<Texture> texture;
    // Pixel rectangle in the texture, origin bottom left; empty means the whole texture.
    float x = 0, y = 0, w = 0, h = 0;
    std::string name;
};

} // namespace platform
