// Row kernels of the PNG writer, compiled once per SIMD target and picked at run time.
#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this path again for each extra SIMD target, so it must keep naming
// this very file.
#define HWY_TARGET_INCLUDE "platform/render/PackRows.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "platform/render/PackRows.h"

HWY_BEFORE_NAMESPACE();
namespace platform::render::pack::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

bool RgbRowImpl(const uint8_t* HWY_RESTRICT row, const uint8_t* HWY_RESTRICT prev, size_t n,
                uint8_t* HWY_RESTRICT dst) {
    const hn::ScalableTag<uint8_t> d;
    const size_t lanes = hn::Lanes(d);
    using V = hn::VFromD<decltype(d)>;
    // Alphas are ANDed together, so a lane stays 0xff only if every alpha it saw was 0xff.
    V alpha = hn::Set(d, 0xff);
    size_t i = 0;
    if (prev) {
        // Takes whole vectors only, so nothing past pixel n is read: with 16 lanes and n = 20, the
        // scalar loop below does the last 4.
        for (; i + lanes <= n; i += lanes) {
            V r, g, b, a, pr, pg, pb, pa;
            hn::LoadInterleaved4(d, row + i * 4, r, g, b, a);
            hn::LoadInterleaved4(d, prev + i * 4, pr, pg, pb, pa);
            alpha = hn::And(alpha, a);
            // Bytes wrap modulo 256, as the Up filter needs: 3 - 5 is stored as 254.
            hn::StoreInterleaved3(hn::Sub(r, pr), hn::Sub(g, pg), hn::Sub(b, pb), d, dst + i * 3);
        }
    } else {
        for (; i + lanes <= n; i += lanes) {
            V r, g, b, a;
            hn::LoadInterleaved4(d, row + i * 4, r, g, b, a);
            alpha = hn::And(alpha, a);
            hn::StoreInterleaved3(r, g, b, d, dst + i * 3);
        }
    }
    // If no whole vector fitted, alpha is still all ones and the tail alone decides; an empty row
    // counts as opaque.
    unsigned all = hn::AllTrue(d, hn::Eq(alpha, hn::Set(d, 0xff))) ? 0xff : 0;
    for (; i < n; ++i) {
        const uint8_t* s = row + i * 4;
        const uint8_t* p = prev ? prev + i * 4 : nullptr;
        for (int c = 0; c < 3; ++c)
            dst[i * 3 + c] = uint8_t(s[c] - (p ? p[c] : 0));
        all &= s[3];
    }
    return all == 0xff;
}

} // namespace platform::render::pack::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace platform::render::pack {

// Builds the table of per-target versions from which the dispatch below picks one the running CPU
// supports; HWY_ONCE keeps this part from being compiled again for each target.
HWY_EXPORT(RgbRowImpl);

bool rgbRow(const uint8_t* row, const uint8_t* prev, size_t n, uint8_t* dst) {
    return HWY_DYNAMIC_DISPATCH(RgbRowImpl)(row, prev, n, dst);
}

} // namespace platform::render::pack
#endif
