// Row kernels of the blend helpers, compiled once per SIMD target and picked at run time.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/render/Blend.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include <cstring>

#ifndef PLATFORM_RENDER_BLEND_ONCE_
#define PLATFORM_RENDER_BLEND_ONCE_
#include "platform/render/Blend.h"
#endif

HWY_BEFORE_NAMESPACE();
namespace platform::render::blend::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Every channel c becomes (k + c * inv) / 255, with k = colour * a + 127 per channel (255 * a +
// 127 for alpha): over()'s arithmetic. All terms stay below 65536, so 16-bit lanes hold them and
// (x + 1 + ((x + 1) >> 8)) >> 8 is the exact quotient.
void OverRowImpl(uint8_t* HWY_RESTRICT dst, size_t n, const uint16_t* HWY_RESTRICT k,
                 uint16_t inv) {
    const hn::ScalableTag<uint16_t> d16;
    const hn::Rebind<uint8_t, decltype(d16)> d8;
    const hn::RebindToSigned<decltype(d16)> di16;
    const size_t lanes = hn::Lanes(d16);
    HWY_ALIGN uint16_t pattern[HWY_MAX_BYTES / sizeof(uint16_t)];
    for (size_t i = 0; i < lanes; ++i)
        pattern[i] = k[i & 3];
    const auto kv = hn::Load(d16, pattern);
    const auto iv = hn::Set(d16, inv);
    const auto one = hn::Set(d16, 1);
    auto blendLanes = [&](hn::VFromD<decltype(d16)> c) {
        const auto x = hn::Add(hn::Add(hn::Mul(c, iv), kv), one);
        return hn::ShiftRight<8>(hn::Add(x, hn::ShiftRight<8>(x)));
    };
    const size_t bytes = n * 4;
    size_t i = 0;
    // lanes is a multiple of 4 on every vector target, so each step starts on a pixel.
    if (lanes % 4 == 0) {
        for (; i + lanes <= bytes; i += lanes) {
            const auto c = hn::PromoteTo(d16, hn::LoadU(d8, dst + i));
            hn::StoreU(hn::DemoteTo(d8, hn::BitCast(di16, blendLanes(c))), d8, dst + i);
        }
    }
    for (; i < bytes; ++i) {
        const uint32_t x = k[i & 3] + uint32_t(dst[i]) * inv + 1;
        dst[i] = uint8_t((x + (x >> 8)) >> 8);
    }
}

// n copies of one pixel, whole vectors at a time.
void FillRowImpl(uint8_t* HWY_RESTRICT dst, size_t n, uint32_t word) {
    const hn::ScalableTag<uint32_t> d32;
    const size_t lanes = hn::Lanes(d32);
    const auto v = hn::Set(d32, word);
    uint32_t* p = reinterpret_cast<uint32_t*>(dst); // stored unaligned, as bytes
    size_t i = 0;
    for (; i + 4 * lanes <= n; i += 4 * lanes) {
        hn::StoreU(v, d32, p + i);
        hn::StoreU(v, d32, p + i + lanes);
        hn::StoreU(v, d32, p + i + 2 * lanes);
        hn::StoreU(v, d32, p + i + 3 * lanes);
    }
    for (; i + lanes <= n; i += lanes)
        hn::StoreU(v, d32, p + i);
    for (; i < n; ++i)
        std::memcpy(dst + i * 4, &word, 4);
}

} // namespace platform::render::blend::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace platform::render::blend {

HWY_EXPORT(OverRowImpl);
HWY_EXPORT(FillRowImpl);

void fillRow(uint8_t* dst, size_t n, uint32_t word) {
    HWY_DYNAMIC_DISPATCH(FillRowImpl)(dst, n, word);
}

void overRow(uint8_t* dst, size_t n, int r, int g, int b, int a) {
    if (a <= 0 || n == 0)
        return;
    if (a >= 255) {
        const uint8_t px[4] = {uint8_t(r), uint8_t(g), uint8_t(b), 255};
        uint32_t word;
        std::memcpy(&word, px, 4);
        fillRow(dst, n, word);
        return;
    }
    const uint16_t k[4] = {uint16_t(r * a + 127), uint16_t(g * a + 127), uint16_t(b * a + 127),
                           uint16_t(255 * a + 127)};
    HWY_DYNAMIC_DISPATCH(OverRowImpl)(dst, n, k, uint16_t(255 - a));
}

} // namespace platform::render::blend
#endif
