// The vector row loop of the rasteriser, compiled once per SIMD target and picked at run time.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/render/TriangleRow.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "platform/render/TriangleRow.h"

#include <algorithm>
#include <cstring>

HWY_BEFORE_NAMESPACE();
namespace platform::render::triangle::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void FillRowsImpl(const TriangleSetup& t, const float* slope, const RowJob* jobs, size_t count) {
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::RebindToUnsigned<decltype(df)> du;
    const int lanes = int(hn::Lanes(df));
    using VF = hn::VFromD<decltype(df)>;
    using MF = decltype(hn::FirstN(df, 0));
    const VF zero = hn::Zero(df), half = hn::Set(df, 0.5f);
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

    // Texture lookup as wrapIndex and texel do it, for a whole vector.
    const SurfaceMaterial* m = t.material;
    const bool canFetch = t.textured && m->texture.usable();
    const uint32_t* texels =
        canFetch ? reinterpret_cast<const uint32_t*>(m->texture.pixels) : nullptr;
    const int tw = canFetch ? m->texture.width : 1, th = canFetch ? m->texture.height : 1;
    const VF scaleU = hn::Set(df, canFetch ? m->scaleU : 0.f),
             offsetU = hn::Set(df, canFetch ? m->offsetU : 0.f),
             scaleV = hn::Set(df, canFetch ? m->scaleV : 0.f),
             offsetV = hn::Set(df, canFetch ? m->offsetV : 0.f);
    const VF one = hn::Set(df, 1.0f), inv255 = hn::Set(df, 1.0f / 255.0f),
             by255 = hn::Set(df, 255.0f);
    const VF base[4] = {hn::Set(df, t.base[0]), hn::Set(df, t.base[1]), hn::Set(df, t.base[2]),
                        hn::Set(df, t.base[3])};
    auto wrapped = [&](const VF& c, int n) {
        VF f = hn::Sub(c, hn::Floor(c));
        f = hn::IfThenZeroElse(hn::Ge(f, one), f);
        auto i = hn::Min(hn::ConvertTo(di, hn::Mul(f, hn::Set(df, float(n)))), hn::Set(di, n - 1));
        // Not finite: the first texel; NaN must not reach the conversion's result.
        return hn::IfThenElseZero(hn::RebindMask(di, hn::IsFinite(c)), i);
    };
    auto texelIndex = [&](const VF& u, const VF& v) {
        const auto x = wrapped(hn::Add(hn::Mul(u, scaleU), offsetU), tw);
        const auto y = wrapped(hn::Add(hn::Mul(v, scaleV), offsetV), th);
        return hn::BitCast(du,
                           hn::Add(hn::Mul(hn::Sub(hn::Set(di, th - 1), y), hn::Set(di, tw)), x));
    };
    auto toBytes = [&](const VF& c) {
        const auto b = hn::BitCast(du, hn::ConvertTo(di, hn::Add(hn::Mul(c, by255), half)));
        return hn::IfThenElseZero(
            hn::RebindMask(du, hn::Gt(c, zero)),
            hn::IfThenElse(hn::RebindMask(du, hn::Lt(c, one)), b, hn::Set(du, 255)));
    };

    // Copies of what the loop reads from t: the pixel stores may alias t, so the compiler would
    // read it again on every step.
    const bool own[3] = {t.own[0], t.own[1], t.own[2]};
    const bool textured = t.textured;
    const VF iw[3] = {hn::Set(df, t.invW[0]), hn::Set(df, t.invW[1]), hn::Set(df, t.invW[2])};
    const VF uw[3] = {hn::Set(df, t.uw[0]), hn::Set(df, t.uw[1]), hn::Set(df, t.uw[2])};
    const VF vw[3] = {hn::Set(df, t.vw[0]), hn::Set(df, t.vw[1]), hn::Set(df, t.vw[2])};
    auto covered = [&](const VF& w, int k) -> MF {
        return own[k] ? hn::Ge(w, zero) : hn::Gt(w, zero);
    };
    // The pixels x .. x + lanes - 1 of a row, those of `take` only. `lane` holds x + i per lane.
    auto pixels = [&](const VF rt[3], const VF& lane, const MF& take, uint8_t* p, float* d) {
        const VF pxc = hn::Add(lane, half);
        VF w[3];
        for (int k = 0; k < 3; ++k)
            w[k] = hn::Sub(rt[k], hn::Mul(sl[k], hn::Sub(pxc, ex[k])));
        MF in = hn::And(hn::And(covered(w[0], 0), covered(w[1], 1)), covered(w[2], 2));
        in = hn::And(in, take);
        if (hn::AllFalse(df, in))
            return;
        const VF l0 = hn::Mul(w[0], invArea), l1 = hn::Mul(w[1], invArea),
                 l2 = hn::Mul(w[2], invArea);
        const VF z = hn::Add(hn::Add(hn::Mul(l0, vz[0]), hn::Mul(l1, vz[1])), hn::Mul(l2, vz[2]));
        const VF depth = hn::LoadU(df, d);
        in = hn::And(in, hn::Lt(z, depth));
        if (hn::AllFalse(df, in))
            return;
        if (opaqueFlat) {
            hn::StoreU(hn::IfThenElse(in, z, depth), df, d);
            auto* words = reinterpret_cast<uint32_t*>(p);
            const auto old = hn::LoadU(du, words);
            hn::StoreU(hn::IfThenElse(hn::RebindMask(du, in), colour, old), du, words);
            return;
        }
        hn::StoreMaskBits(df, in, bits);
        if (!textured) {
            for (int i = 0; i < lanes; ++i)
                if (bits[i / 8] >> (i % 8) & 1)
                    blend::over(p + i * 4, t.flat[0], t.flat[1], t.flat[2], t.flat[3]);
            return;
        }
        const VF q = hn::Add(hn::Add(hn::Mul(l0, iw[0]), hn::Mul(l1, iw[1])), hn::Mul(l2, iw[2]));
        const VF u = hn::Div(
            hn::Add(hn::Add(hn::Mul(l0, uw[0]), hn::Mul(l1, uw[1])), hn::Mul(l2, uw[2])), q);
        const VF v = hn::Div(
            hn::Add(hn::Add(hn::Mul(l0, vw[0]), hn::Mul(l1, vw[1])), hn::Mul(l2, vw[2])), q);
        // The texel and the shaded colour for every lane at once, as shadeTextured works
        // them out; pixels that come out opaque are stored here, the rest blended one by one.
        MF rest = in;
        if (texels) {
            const auto col = hn::GatherIndex(du, texels, hn::BitCast(di, texelIndex(u, v)));
            auto shaded = hn::Zero(du);
            for (int k = 0; k < 4; ++k) {
                const auto channel = hn::And(hn::ShiftRightSame(col, 8 * k), hn::Set(du, 0xff));
                const VF c =
                    hn::Mul(base[k], hn::Mul(hn::ConvertTo(df, hn::BitCast(di, channel)), inv255));
                shaded = hn::Or(shaded, hn::ShiftLeftSame(toBytes(c), 8 * k));
            }
            const MF solid = hn::And(
                in, hn::RebindMask(df, hn::Eq(hn::ShiftRight<24>(shaded), hn::Set(du, 255))));
            if (!hn::AllFalse(df, solid)) {
                hn::StoreU(hn::IfThenElse(solid, z, depth), df, d);
                auto* words = reinterpret_cast<uint32_t*>(p);
                const auto old = hn::LoadU(du, words);
                hn::StoreU(hn::IfThenElse(hn::RebindMask(du, solid), shaded, old), du, words);
            }
            rest = hn::AndNot(solid, in);
            if (hn::AllFalse(df, rest))
                return;
        }
        hn::Store(u, df, us);
        hn::Store(v, df, vs);
        hn::Store(z, df, zs);
        hn::StoreMaskBits(df, rest, bits);
        for (int i = 0; i < lanes; ++i)
            if (bits[i / 8] >> (i % 8) & 1)
                shadeTextured(t, us[i], vs[i], zs[i], p + i * 4, d + i);
    };

    // Pixel centres x + i + 0.5 of the lanes: whole numbers below 2^24 add exactly in float,
    // so this is what converting each x gives (a fresh Iota for each x would cost a
    // store-forwarding stall on some targets).
    const VF iota = hn::Iota(df, 0.0f);
    const MF all = hn::FirstN(df, size_t(lanes));
    for (size_t r = 0; r < count; ++r) {
        const RowJob& job = jobs[r];
        const int xs = job.xs, xe = job.xe;
        if (xe - xs < lanes) {
            fillPixels(t, job.rowTerm, slope, xs, xe, job.px, job.dz);
            continue;
        }
        const VF rt[3] = {hn::Set(df, job.rowTerm[0]), hn::Set(df, job.rowTerm[1]),
                          hn::Set(df, job.rowTerm[2])};
        for (int x = xs; x < xe; x += lanes) {
            // The last step ends at xe, over pixels of this row only; lanes done already are
            // left as they are.
            const int from = std::min(x, xe - lanes);
            const MF take = from == x ? all : hn::Not(hn::FirstN(df, size_t(x - from)));
            pixels(rt, hn::Add(hn::Set(df, float(from)), iota), take,
                   job.px + size_t(from - xs) * 4, job.dz + (from - xs));
        }
    }
}

} // namespace platform::render::triangle::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace platform::render::triangle {

HWY_EXPORT(FillRowsImpl);

void fillRow(const TriangleSetup& t, const float rowTerm[3], const float slope[3], int xs, int xe,
             uint8_t* px, float* dz) {
    if (xs >= xe)
        return;
    const RowJob job{{rowTerm[0], rowTerm[1], rowTerm[2]}, xs, xe, px, dz};
    HWY_DYNAMIC_DISPATCH(FillRowsImpl)(t, slope, &job, 1);
}

void fillRows(const TriangleSetup& t, const float slope[3], const RowJob* jobs, size_t count) {
    if (count > 0)
        HWY_DYNAMIC_DISPATCH(FillRowsImpl)(t, slope, jobs, count);
}

} // namespace platform::render::triangle
#endif
