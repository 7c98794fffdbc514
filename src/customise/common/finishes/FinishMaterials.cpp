/*
 * Computes the finish textures pixel by pixel and wraps them in materials. A texture request goes
 * through a locked cache to makeTexture, which asks texel for each pixel; texel picks the wood,
 * brushed or mottled recipe, and all three are built on the same tiling noise. The list functions
 * at the end return materials in fixed orders that the panels address by number, so those orders
 * are a contract.
 */
#include "customise/common/finishes/FinishMaterials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>

namespace talvero::finish {

namespace {

using platform::Color;

// Width and height in pixels. The recipes divide by it, so u and v run from 0 to just under 1.
constexpr int kSize = 128;

// Integer hash noise: the same on every machine, unlike a library's random engine.
float hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps on overflow by definition, which keeps the result identical
    // everywhere; signed integers would not give that guarantee.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 16 bits, giving a value from 0 to 1 with both ends possible.
    return float(h & 0xffffu) / 65535.f;
}

// Eases t so the slope is zero at 0 and 1, which hides the cell borders in noise(). For example
// 0.25 becomes 0.0625 * 2.5 = 0.156.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Value noise that tiles over `period` cells, so the texture repeats without a seam.
float noise(float x, float y, int period, uint32_t seed) {
    // Floor, not a plain cast, so the fraction stays between 0 and 1 for negative coordinates too.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = smooth(x - float(x0)), fy = smooth(y - float(y0));
    auto at = [&](int i, int j) {
        // The second modulo handles negative cells: with period 4, cell -1 becomes 3, and cell 4
        // becomes 0, so the last cell blends into the first.
        return hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    // Blends along x on the upper and lower cell edges, then between those two results along y.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Recipe for one wood: early is the ground colour, and late is the colour of the ring lines and
// pores.
struct Wood {
    Color early, late;
    float rings;  // ring count across the texture
    float figure; // how much the rings wander
    uint32_t seed;
};

// Grain runs along u (the texture's x), the way the mesh builder lays u along a part's length.
Color wood(const Wood& w, int x, int y) {
    const float u = float(x) / kSize, v = float(y) / kSize;
    // In each call the factor on u equals the period (4 and 4, 2 and 2), so the wander returns to
    // its starting value at the right edge.
    const float wander = noise(u * 4, v * 8, 4, w.seed) * w.figure +
                         noise(u * 2, v * 3, 2, w.seed + 7) * w.figure * 0.5f;
    // Sine moved into 0 to 1. With rings at 9 the phase makes nine turns down the texture, bent by
    // the wander.
    const float ring = 0.5f + 0.5f * std::sin((v * w.rings + wander) * 2 * platform::kPi);
    const float pores = noise(u * 64, v * 16, 64, w.seed + 3);
    // The cube narrows the dark bands: a ring of 0.5 counts only 0.125. The weights 0.85 and 0.15
    // add up to 1, so the blend stays in range.
    Color c = mix(w.early, w.late, std::pow(ring, 3.f) * 0.85f + pores * 0.15f);
    return c;
}

// Metal brushed along u: fine streaks plus a soft sheen.
Color brushed(Color base, float streak, uint32_t seed, int x, int y) {
    const float u = float(x) / kSize, v = float(y) / kSize;
    // Few cells along u and many along v stretch the noise into long thin streaks.
    const float s = noise(u * 2, v * 96, 2, seed) * 0.7f + noise(u * 8, v * 48, 8, seed + 1) * 0.3f;
    const float sheen = 0.5f + 0.5f * std::sin(v * 2 * platform::kPi);
    // Brightness factor around 1. With a streak of 0.35 it lies between 0.765 and 1.235: 0.175
    // from the streaks and 0.06 from the sheen either way.
    const float k = 1 + (s - 0.5f) * streak + (sheen - 0.5f) * 0.12f;
    return {std::clamp(base.r * k, 0.f, 1.f), std::clamp(base.g * k, 0.f, 1.f),
            std::clamp(base.b * k, 0.f, 1.f), 1};
}

// A cast, hammered look: mottled patches over a base.
Color mottled(Color base, Color dark, float amount, uint32_t seed, int x, int y) {
    const float u = float(x) / kSize, v = float(y) / kSize;
    const float m =
        noise(u * 6, v * 6, 6, seed) * 0.6f + noise(u * 16, v * 16, 16, seed + 5) * 0.4f;
    // Squaring favours the base colour: m of 0.5 with an amount of 0.8 mixes in only 0.2 of the
    // dark.
    return mix(base, dark, std::pow(m, 2.f) * amount);
}

Color texel(Finish f, int x, int y) {
    switch (f) {
    case Finish::DarkOak:
        return wood({Color::rgba8(92, 62, 38), Color::rgba8(52, 32, 18), 9, 0.9f, 11}, x, y);
    case Finish::LightOak:
        return wood({Color::rgba8(206, 168, 118), Color::rgba8(160, 118, 72), 8, 0.8f, 12}, x, y);
    case Finish::Mahagony:
        return wood({Color::rgba8(128, 52, 34), Color::rgba8(82, 28, 18), 12, 0.6f, 13}, x, y);
    case Finish::Walnut:
        return wood({Color::rgba8(110, 78, 52), Color::rgba8(62, 40, 26), 7, 1.2f, 14}, x, y);
    case Finish::NaturalOak:
        return wood({Color::rgba8(196, 150, 96), Color::rgba8(150, 104, 60), 10, 0.9f, 15}, x, y);
    case Finish::Teak:
        return wood({Color::rgba8(170, 112, 58), Color::rgba8(120, 72, 34), 11, 0.7f, 16}, x, y);
    case Finish::WhiteOak:
        return wood({Color::rgba8(226, 212, 188), Color::rgba8(190, 170, 140), 9, 0.8f, 17}, x, y);
    case Finish::WhitePristine:
        return mottled(Color::rgba8(246, 246, 243), Color::rgba8(228, 228, 224), 0.5f, 21, x, y);
    case Finish::SilverBrush:
        return brushed(Color::rgba8(184, 188, 192), 0.35f, 22, x, y);
    case Finish::ChampagneGold:
        return brushed(Color::rgba8(214, 190, 146), 0.25f, 23, x, y);
    case Finish::FlemishGold:
        return mottled(Color::rgba8(196, 152, 66), Color::rgba8(112, 80, 30), 0.8f, 24, x, y);
    case Finish::DiamondGrey: {
        // Fine sparkle over a dark grey.
        Color c = mottled(Color::rgba8(88, 92, 96), Color::rgba8(64, 66, 70), 0.6f, 25, x, y);
        // Hashes the pixel itself rather than smooth noise, so sparkles are single pixels, roughly
        // 3 in 100.
        if (hash(x, y, 26) > 0.97f)
            c = mix(c, Color::white(), 0.45f);
        return c;
    }
    }
    return Color::white();
}

// Indexed by the value of Finish, so the order must follow the enum. Its size also sets the size
// of the texture cache.
constexpr std::array<const char*, 12> kNames{
    "Dark Oak", "Light Oak",      "White Pristine", "Mahagony",    "Silver Brush", "Flemish Gold",
    "Walnut",   "Champagne Gold", "Diamond Grey",   "Natural Oak", "Teak",         "White Oak"};

std::shared_ptr<platform::Texture> makeTexture(Finish f) {
    std::vector<uint8_t> px(size_t(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Color c = texel(f, x, y);
            uint8_t* p = &px[(size_t(y) * kSize + size_t(x)) * 4];
            // Rounds to the nearest byte, as a bare cast would drop fractions and darken some
            // pixels by one step. Channels must already lie between 0 and 1.
            p[0] = uint8_t(std::lround(c.r * 255));
            p[1] = uint8_t(std::lround(c.g * 255));
            p[2] = uint8_t(std::lround(c.b * 255));
            p[3] = 255;
        }
    auto t = std::make_shared<platform::Texture>(kSize, kSize, std::move(px), finishName(f));
    t->bilinear = true;
    return t;
}

std::vector<std::shared_ptr<platform::Material>> materials(std::initializer_list<Finish> fs) {
    std::vector<std::shared_ptr<platform::Material>> out;
    for (Finish f : fs)
        out.push_back(finishMaterial(f));
    return out;
}

} // namespace

// A value beyond the table gives an empty string, not null.
const char* finishName(Finish finish) {
    const auto i = size_t(finish);
    return i < kNames.size() ? kNames[i] : "";
}

// The lock is held while a texture is made, so two threads asking for the same finish get one
// texture and the second waits. The cache keeps its own reference, so a made texture lives until
// the program ends.
std::shared_ptr<platform::Texture> finishTexture(Finish finish) {
    static std::mutex lock;
    static std::array<std::shared_ptr<platform::Texture>, kNames.size()> made;
    const auto i = size_t(finish);
    std::lock_guard<std::mutex> guard(lock);
    if (!made[i])
        made[i] = makeTexture(finish);
    return made[i];
}

// The white colour is given beside the texture; only the texture is shared between materials of
// one finish.
std::shared_ptr<platform::Material> finishMaterial(Finish finish) {
    return platform::Material::make(finishName(finish), Color::white(), finishTexture(finish));
}

// customiseCasement addresses these by position, up to 8 for Diamond Grey, so add new finishes at
// the end.
std::vector<std::shared_ptr<platform::Material>> upvcFinishMaterials() {
    return materials({Finish::DarkOak, Finish::LightOak, Finish::WhitePristine, Finish::Mahagony,
                      Finish::SilverBrush, Finish::FlemishGold, Finish::Walnut,
                      Finish::ChampagneGold, Finish::DiamondGrey});
}

// Same order as the Material enum of the aluminium panel.
std::vector<std::shared_ptr<platform::Material>> aluminiumFinishMaterials() {
    return materials({Finish::LightOak, Finish::Walnut, Finish::WhitePristine,
                      Finish::ChampagneGold, Finish::DiamondGrey});
}

std::vector<std::shared_ptr<platform::Material>> internalDoorFinishMaterials() {
    return materials({Finish::NaturalOak, Finish::Teak, Finish::WhiteOak, Finish::Walnut});
}

// Chrome and Gold put a tint on a brushed texture; White and Black are given a colour alone.
std::vector<std::shared_ptr<platform::Material>> handleColourMaterials() {
    std::vector<std::shared_ptr<platform::Material>> out{
        platform::Material::make("Chrome", Color::white(), finishTexture(Finish::SilverBrush)),
        platform::Material::make("Gold", Color::rgba8(255, 226, 150),
                                 finishTexture(Finish::ChampagneGold)),
        platform::Material::make("White", Color::rgba8(244, 244, 242)),
        platform::Material::make("Black", Color::rgba8(30, 30, 32)),
    };
    out[0]->colour = Color::rgba8(235, 240, 248);
    return out;
}

} // namespace talvero::finish
