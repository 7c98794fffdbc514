// The vector row loop of the rasteriser, compiled once per SIMD target and picked at run time.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/render/TriangleRow.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "platform/render/TriangleRow.h"

#include <cstring>

HWY_BEFORE_NAMESPACE();
namespace platform::render::triangle::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void FillRowImpl(const TriangleSetup& t, const float* rowTerm, const float* slope, int xs, int xe,
                 uint8_t* px, float* dz) {
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::RebindToUnsigned<decltype(df)> du;
    const int lanes = int(hn::Lanes(df));
    using VF = hn::VFromD<decltype(df)>;
    using MF = decltype(hn::FirstN(df, 0));
    const VF zero = hn::Zero(df), half = hn::Set(df, 0.5f);
    const VF rt[3] = {hn::Set(df, rowTerm[0]), hn::Set(df, rowTerm[1]), hn::Set(df, rowTerm[2])};
    const VF sl[3] = {hn::Set(df, slope[0]), hn::Set(df, slope[1]), hn::Set(df, slope[2])};
    const VF ex[3] = {hn::Set(df, t.e0x[0]), hn::Set(df, t.e0x[1]), hn::Set(df, t.e0x[2])};
    const VF invArea = hn::Set(df, t.invArea);
    const VF vz[3] = {hn::Set(df, t.z[0]), hn::Set(df, t.z[1]), hn::Set(df, t.z[2])};
    const bool opaqueFlat = !t.textured && t.flat[3] == 255;
    uint32_t flatWord = 0;
    if (opaqueFlat) {
        const uint8_t b[4] = {uint8_t(t.flat[0]), uint8_t(t.flat[1]), uint8_t(t.flat[2]), 255};
        std::memcpy(&flatWord, b, 4);
    }
    const auto colour = hn::Set(du, flatWord);
    HWY_ALIGN float us[HWY_MAX_BYTES / sizeof(float)];
    HWY_ALIGN float vs[HWY_MAX_BYTES / sizeof(float)];
    HWY_ALIGN float zs[HWY_MAX_BYTES / sizeof(float)];
    uint8_t bits[(HWY_MAX_BYTES / sizeof(float) + 7) / 8 + 8];

    auto covered = [&](const VF& w, int k) -> MF {
        return t.own[k] ? hn::Ge(w, zero) : hn::Gt(w, zero);
    };
    int x = xs;
    for (; x + lanes <= xe; x += lanes) {
        uint8_t* p = px + size_t(x - xs) * 4;
        float* d = dz + (x - xs);
        const VF pxc = hn::Add(hn::ConvertTo(df, hn::Iota(di, x)), half);
        VF w[3];
        for (int k = 0; k < 3; ++k)
            w[k] = hn::Sub(rt[k], hn::Mul(sl[k], hn::Sub(pxc, ex[k])));
        MF in = hn::And(hn::And(covered(w[0], 0), covered(w[1], 1)), covered(w[2], 2));
        if (hn::AllFalse(df, in))
            continue;
        const VF l0 = hn::Mul(w[0], invArea), l1 = hn::Mul(w[1], invArea),
                 l2 = hn::Mul(w[2], invArea);
        const VF z = hn::Add(hn::Add(hn::Mul(l0, vz[0]), hn::Mul(l1, vz[1])), hn::Mul(l2, vz[2]));
        const VF depth = hn::LoadU(df, d);
        in = hn::And(in, hn::Lt(z, depth));
        if (hn::AllFalse(df, in))
            continue;
        if (opaqueFlat) {
            hn::StoreU(hn::IfThenElse(in, z, depth), df, d);
            auto* words = reinterpret_cast<uint32_t*>(p);
            const auto old = hn::LoadU(du, words);
            hn::StoreU(hn::IfThenElse(hn::RebindMask(du, in), colour, old), du, words);
            continue;
        }
        hn::StoreMaskBits(df, in, bits);
        if (!t.textured) {
            for (int i = 0; i < lanes; ++i)
                if (bits[i / 8] >> (i % 8) & 1)
                    blend::over(p + i * 4, t.flat[0], t.flat[1], t.flat[2], t.flat[3]);
            continue;
        }
        const VF q = hn::Add(
            hn::Add(hn::Mul(l0, hn::Set(df, t.invW[0])), hn::Mul(l1, hn::Set(df, t.invW[1]))),
            hn::Mul(l2, hn::Set(df, t.invW[2])));
        const VF u = hn::Div(
            hn::Add(hn::Add(hn::Mul(l0, hn::Set(df, t.uw[0])), hn::Mul(l1, hn::Set(df, t.uw[1]))),
                    hn::Mul(l2, hn::Set(df, t.uw[2]))),
            q);
        const VF v = hn::Div(
            hn::Add(hn::Add(hn::Mul(l0, hn::Set(df, t.vw[0])), hn::Mul(l1, hn::Set(df, t.vw[1]))),
                    hn::Mul(l2, hn::Set(df, t.vw[2]))),
            q);
        hn::Store(u, df, us);
        hn::Store(v, df, vs);
        hn::Store(z, df, zs);
        for (int i = 0; i < lanes; ++i)
            if (bits[i / 8] >> (i % 8) & 1)
                shadeTextured(t, us[i], vs[i], zs[i], p + i * 4, d + i);
    }
    fillPixels(t, rowTerm, slope, x, xe, px + size_t(x - xs) * 4, dz + (x - xs));
}

} // namespace platform::render::triangle::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace platform::render::triangle {

HWY_EXPORT(FillRowImpl);

void fillRow(const TriangleSetup& t, const float rowTerm[3], const float slope[3], int xs, int xe,
             uint8_t* px, float* dz) {
    if (xs < xe)
        HWY_DYNAMIC_DISPATCH(FillRowImpl)(t, rowTerm, slope, xs, xe, px, dz);
}

} // namespace platform::render::triangle
#endif
