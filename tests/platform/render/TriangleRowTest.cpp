// The vector kernels against their one-pixel-at-a-time reference: the same bytes, always, on
// every SIMD target compiled in (each test runs once per target the machine can execute).
#include "platform/render/TriangleRow.h"
#include "platform/render/Blend.h"
#include "platform/render/PackRows.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>
#include <hwy/tests/hwy_gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace platform::render {
namespace {

// The kernels compiled for more than the best target: the others must be run too.
TEST(RowKernelTargets, MoreThanOneTargetRuns) {
    EXPECT_GE(hwy::SupportedAndGeneratedTargets().size(), 2u);
}

class BlendRow : public hwy::TestWithParamTarget {};
HWY_TARGET_INSTANTIATE_TEST_SUITE_P(BlendRow);

TEST_P(BlendRow, MatchesOverForEveryAlphaAndDestination) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> byte(0, 255);
    // 37 pixels: whole vectors and a tail on every target.
    std::vector<uint8_t> row(37 * 4);
    for (int a = 0; a <= 255; ++a) {
        for (auto& b : row)
            b = uint8_t(byte(rng));
        const int r = byte(rng), g = byte(rng), bl = byte(rng);
        std::vector<uint8_t> expected = row;
        for (size_t i = 0; i < 37; ++i)
            blend::over(&expected[i * 4], r, g, bl, a);
        blend::overRow(row.data(), 37, r, g, bl, a);
        ASSERT_EQ(row, expected) << "alpha " << a;
    }
}

TEST_P(BlendRow, FillWritesEveryPixelAndNothingAfter) {
    for (size_t n : {0u, 1u, 7u, 37u, 130u}) {
        std::vector<uint8_t> row((n + 2) * 4, 9);
        blend::fillRow(row.data(), n, 0x04030201u);
        for (size_t i = 0; i < row.size(); ++i)
            ASSERT_EQ(row[i], i < n * 4 ? uint8_t(i % 4 + 1) : 9) << n << " pixels, byte " << i;
    }
}

class PackRow : public hwy::TestWithParamTarget {};
HWY_TARGET_INSTANTIATE_TEST_SUITE_P(PackRow);

// Packed (and Up-filtered) bytes, and the opacity answer, as the plain loop gives them; a stray
// alpha anywhere in the row, in a whole vector or in the tail, is seen.
TEST_P(PackRow, MatchesThePlainLoop) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t n : {1u, 15u, 64u, 101u}) {
        for (int stray = -1; stray < int(n); stray += 7) {
            std::vector<uint8_t> row(n * 4), prev(n * 4);
            for (size_t i = 0; i < row.size(); ++i) {
                row[i] = i % 4 == 3 ? 255 : uint8_t(byte(rng));
                prev[i] = uint8_t(byte(rng));
            }
            if (stray >= 0)
                row[size_t(stray) * 4 + 3] = 254;
            const uint8_t* const ups[] = {nullptr, prev.data()};
            for (const uint8_t* above : ups) {
                std::vector<uint8_t> expected(n * 3), got(n * 3);
                for (size_t i = 0; i < n; ++i)
                    for (size_t c = 0; c < 3; ++c)
                        expected[i * 3 + c] =
                            uint8_t(row[i * 4 + c] - (above ? above[i * 4 + c] : 0));
                const bool opaque = pack::rgbRow(row.data(), above, n, got.data());
                ASSERT_EQ(got, expected) << n << " pixels, up " << (above != nullptr);
                ASSERT_EQ(opaque, stray < 0) << n << " pixels, stray " << stray;
            }
        }
    }
}

struct RowCase {
    const char* name;
    bool textured;
    float alpha; // material alpha
    bool ownAll;
    bool opaqueTexels = false;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class TriangleRowMatch : public hwy::TestWithParamTargetAndT<RowCase> {};

// Random edges and depths over rows partly covered, with a depth buffer that hides some
// pixels: every written byte and depth must equal the reference loop's.
TEST_P(TriangleRowMatch, VectorRowEqualsThePixelLoop) {
    const RowCase c = GetParam();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-20.f, 120.f), slope(-3.f, 3.f), depth(0.f, 1.f);
    std::vector<uint8_t> tex(4 * 4 * 4);
    for (size_t i = 0; i < tex.size(); ++i)
        tex[i] = i % 4 == 3 && c.opaqueTexels ? 255 : uint8_t(i * 37 + (i % 4 == 3 ? 200 : 0));
    SurfaceMaterial m;
    m.colour = {0.9f, 0.7f, 0.5f, c.alpha};
    if (c.textured)
        m.texture = ImageView(4, 4, tex.data());
    m.scaleU = 1.7f;
    m.offsetV = 0.3f;
    for (int trial = 0; trial < 300; ++trial) {
        TriangleSetup t{};
        for (int k = 0; k < 3; ++k) {
            t.e0x[k] = pos(rng);
            t.own[k] = c.ownAll || k != trial % 3;
            t.z[k] = depth(rng);
            t.invW[k] = 0.5f + depth(rng);
            t.uw[k] = pos(rng) * 0.01f * t.invW[k];
            t.vw[k] = pos(rng) * 0.02f * t.invW[k];
        }
        t.invArea = 1.0f / 5000.0f;
        t.textured = c.textured;
        for (int k = 0; k < 4; ++k) {
            t.base[k] = k == 3 ? c.alpha : 0.8f;
            t.flat[k] = blend::toByte(t.base[k]);
        }
        t.material = &m;
        float rowTerm[3], sl[3];
        for (int k = 0; k < 3; ++k) {
            sl[k] = slope(rng);
            rowTerm[k] = pos(rng) * 10.f;
        }
        // Whole-pixel edge values now and then, where the ownership rule decides.
        if (trial % 4 == 0)
            sl[0] = 0, rowTerm[0] = 0;
        constexpr int kWidth = 103;
        std::vector<uint8_t> px(kWidth * 4), refPx;
        std::vector<float> dz(kWidth), refDz;
        for (int i = 0; i < kWidth; ++i) {
            px[size_t(i) * 4] = uint8_t(i);
            dz[size_t(i)] = i % 5 == 0 ? 0.2f : 2.0f;
        }
        refPx = px;
        refDz = dz;
        // Now and then a row shorter than a vector.
        const int xs = trial % 7, xe = trial % 9 == 8 ? xs + trial % 13 : kWidth - trial % 5;
        triangle::fillPixels(t, rowTerm, sl, xs, xe, refPx.data() + xs * 4, refDz.data() + xs);
        triangle::fillRow(t, rowTerm, sl, xs, xe, px.data() + xs * 4, dz.data() + xs);
        ASSERT_EQ(px, refPx) << "trial " << trial;
        ASSERT_EQ(dz, refDz) << "trial " << trial;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, TriangleRowMatch,
    ::testing::Combine(::testing::ValuesIn(hwy::SupportedAndGeneratedTargets()),
                       ::testing::Values(RowCase{"flat", false, 1.0f, true},
                                         RowCase{"flatEdges", false, 1.0f, false},
                                         RowCase{"seeThrough", false, 0.5f, false},
                                         RowCase{"textured", true, 1.0f, false},
                                         RowCase{"texturedSeeThrough", true, 0.6f, true},
                                         RowCase{"texturedOpaque", true, 1.0f, false, true},
                                         RowCase{"texturedOpaqueOwned", true, 1.0f, true, true})),
    [](const auto& info) {
        return std::string(hwy::TargetName(std::get<0>(info.param))) + "_" +
               std::get<1>(info.param).name;
    });

} // namespace
} // namespace platform::render
