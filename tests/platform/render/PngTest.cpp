/*
 * Checks encodePng in three ways: a strict walk over the chunks and the zlib stream, a round trip
 * through decodeImage, and a read by libpng. The pixels come from formulas and seeded generators,
 * so outputs can be compared byte for byte. The bytes must not change with the thread count, nor
 * between a view with its alpha dropped and an RGB copy of it. Bad arguments have to give an empty
 * result.
 */
#include "platform/render/Png.h"
#include "platform/render/ImageDecode.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>

namespace platform::render {
namespace {

// The casts come before the shifts, since a byte promoted to int and shifted by 24 could reach the
// sign bit.
uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Checks what a lenient decoder skips: every chunk's CRC, and that the IDAT data together is
// one zlib stream with a good checksum that ends exactly at the end. Returns the inflated scan
// lines; the IDAT chunk count goes to `idats`.
::testing::AssertionResult strictlyValid(const std::vector<uint8_t>& png, size_t* idats = nullptr,
                                         std::vector<uint8_t>* scanLines = nullptr) {
    if (png.size() < 8 || std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8) != 0)
        return ::testing::AssertionFailure() << "no signature";
    std::vector<uint8_t> stream;
    size_t count = 0;
    bool ended = false;
    for (size_t at = 8; at < png.size();) {
        // A chunk takes at least 12 bytes: length, type and checksum of 4 each. The loop keeps at
        // below the size, so the subtraction cannot wrap.
        if (png.size() - at < 12)
            return ::testing::AssertionFailure() << "truncated chunk at " << at;
        const uint32_t len = readU32(&png[at]);
        // Compares the length with what is left instead of adding it to the offset, so a huge
        // length cannot overflow a sum.
        if (png.size() - at - 12 < len)
            return ::testing::AssertionFailure() << "chunk overruns at " << at;
        const uint8_t* type = &png[at + 4];
        // The checksum covers the type and the data but not the length field, hence len + 4 bytes
        // from the type on.
        if (crc32(0, type, len + 4) != readU32(type + 4 + len))
            return ::testing::AssertionFailure() << "bad CRC at " << at;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            // The pieces are joined before inflating, because a chunk border may cut the zlib
            // stream at any byte.
            stream.insert(stream.end(), type + 4, type + 4 + len);
            ++count;
        }
        // Set anew for each chunk, so it ends up true just when the last chunk is IEND.
        ended = std::memcmp(type, "IEND", 4) == 0;
        at += 12 + len;
    }
    if (!ended)
        return ::testing::AssertionFailure() << "no IEND at the end";
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return ::testing::AssertionFailure() << "inflateInit";
    std::vector<uint8_t> out(1 << 16);
    z.next_in = stream.data();
    z.avail_in = uInt(stream.size());
    int ret = Z_OK;
    size_t got = 0;
    // Each pass offers zlib the free tail of the buffer, which starts at 65536 bytes and doubles
    // when full. The loop cannot spin on a cut stream, since zlib returns Z_BUF_ERROR once it can
    // make no progress.
    while (ret == Z_OK) {
        if (got == out.size())
            out.resize(out.size() * 2);
        z.next_out = out.data() + got;
        z.avail_out = uInt(out.size() - got);
        ret = inflate(&z, Z_NO_FLUSH);
        got = out.size() - z.avail_out;
    }
    const uInt left = z.avail_in;
    inflateEnd(&z);
    // Z_STREAM_END also means that the checksum at the end of the stream matched.
    if (ret != Z_STREAM_END)
        return ::testing::AssertionFailure() << "zlib stream broken: " << ret;
    if (left != 0)
        return ::testing::AssertionFailure() << left << " bytes after the zlib stream";
    out.resize(got);
    if (idats)
        *idats = count;
    if (scanLines)
        *scanLines = std::move(out);
    return ::testing::AssertionSuccess();
}

std::vector<uint8_t> testPixels(int w, int h, int channels, bool noisy) {
    std::vector<uint8_t> src(size_t(w) * h * channels);
    std::mt19937 rng(5);
    // In the smooth case i / channels / w is the row, so with 3 channels a row is one flat colour:
    // row 1 holds 9, 59, 109. With 4 channels i % 3 drifts against the channels.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = noisy ? uint8_t(rng()) : uint8_t((i / channels / w) * 9 + i % 3 * 50);
    return src;
}

struct RoundTripCase {
    int channels;
    PngFilter filter;
    bool noisy;
    int width = 37; // odd sizes catch stride mistakes
    int height = 23;
};

class PngRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTrip, DecodesToTheSameBytes) {
    const RoundTripCase& c = GetParam();
    const int w = c.width, h = c.height;
    const std::vector<uint8_t> src = testPixels(w, h, c.channels, c.noisy);

    PngOptions options;
    options.filter = c.filter;
    const auto png = encodePng(src.data(), w, h, c.channels, 0, options);
    ASSERT_FALSE(png.empty());
    std::vector<uint8_t> scanLines;
    ASSERT_TRUE(strictlyValid(png, nullptr, &scanLines));
    // A filter byte precedes each row: 37 by 23 in RGB gives 23 * (37 * 3 + 1) = 2576 bytes.
    EXPECT_EQ(scanLines.size(), size_t(h) * (size_t(w) * c.channels + 1));
    const DecodeResult d = decodeImage(png);
    ASSERT_TRUE(d.ok()) << d.error;
    ASSERT_EQ(d.image.width, w);
    ASSERT_EQ(d.image.height, h);
    for (size_t p = 0; p < size_t(w) * h; ++p) {
        for (int k = 0; k < c.channels; ++k)
            ASSERT_EQ(d.image.pixels[p * 4 + k], src[p * c.channels + k]) << "pixel " << p;
        if (c.channels == 3) {
            ASSERT_EQ(d.image.pixels[p * 4 + 3], 255);
        }
    }
}

// The filter's enum value indexes the array, so both must keep the same order. The size is part of
// the name because GoogleTest wants unique names: the noisy RGB case with Up occurs at 37x23,
// 701x413 and 1x1.
std::string roundTripName(const ::testing::TestParamInfo<RoundTripCase>& info) {
    static const char* names[] = {"None", "Sub", "Up", "Adaptive"};
    return std::string(info.param.channels == 3 ? "Rgb" : "Rgba") + names[int(info.param.filter)] +
           (info.param.noisy ? "Noise" : "Smooth") + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Formats, PngRoundTrip,
                         ::testing::Values(RoundTripCase{3, PngFilter::None, true},
                                           RoundTripCase{3, PngFilter::Sub, true},
                                           RoundTripCase{3, PngFilter::Up, true},
                                           RoundTripCase{3, PngFilter::Adaptive, false},
                                           RoundTripCase{4, PngFilter::None, false},
                                           RoundTripCase{4, PngFilter::Sub, false},
                                           RoundTripCase{4, PngFilter::Up, true},
                                           RoundTripCase{4, PngFilter::Adaptive, true},
                                           // Several compressed pieces, rows cut across them.
                                           RoundTripCase{3, PngFilter::Up, true, 701, 413},
                                           RoundTripCase{4, PngFilter::Adaptive, true, 523, 389},
                                           RoundTripCase{3, PngFilter::Sub, false, 640, 480},
                                           // A single pixel: one piece, first and last.
                                           RoundTripCase{3, PngFilter::Up, true, 1, 1},
                                           RoundTripCase{4, PngFilter::None, false, 1, 1}),
                         roundTripName);

TEST(Png, LargeImageIsOneStreamOverSeveralChunks) {
    const std::vector<uint8_t> src = testPixels(900, 700, 3, true);
    size_t idats = 0;
    ASSERT_TRUE(strictlyValid(encodePng(src.data(), 900, 700, 3), &idats));
    EXPECT_GT(idats, 1u);
}

TEST(Png, BytesDoNotDependOnTheThreadCount) {
    const std::vector<uint8_t> src = testPixels(811, 601, 4, true);
    PngOptions one, many;
    one.threads = 1;
    many.threads = 8;
    const auto a = encodePng(src.data(), 811, 601, 4, 0, one);
    // Without this, two failed encodes would compare equal as empty vectors.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, encodePng(src.data(), 811, 601, 4, 0, many));
}

// libpng's reader, the strictest common one, into RGBA.
std::vector<uint8_t> libpngDecode(const std::vector<uint8_t>& png, int& w, int& h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        ADD_FAILURE() << "libpng: " << image.message;
        return {};
    }
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from the format, here 4
    // bytes per pixel. The row stride of 0 passed below means rows without padding.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> out(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        ADD_FAILURE() << "libpng: " << image.message;
        return {};
    }
    w = int(image.width);
    h = int(image.height);
    return out;
}

// A frame of flat panels with long runs, edges and a noisy photo strip, as screenshots are.
RgbaImage mixedFrame(int w, int h) {
    // Rows count from the bottom, so the noise lies in the lowest third. Above it, 40 by 30 tiles
    // whose column and row numbers add up to a multiple of 3 are painted; between them every
    // seventh column changes its blue. Alpha stays 255 throughout.
    RgbaImage img(w, h, 230, 220, 200, 255);
    std::mt19937 rng(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            if (y < h / 3) {
                p[0] = uint8_t(rng());
                p[1] = uint8_t(x + y);
            } else if ((x / 40 + y / 30) % 3 == 0) {
                p[0] = 20, p[1] = uint8_t(y / 30 * 17), p[2] = 90;
            } else if (x % 7 == 0) {
                p[2] = uint8_t(x);
            }
        }
    return img;
}

class PngThreads : public ::testing::TestWithParam<int> {};

TEST_P(PngThreads, FramesDecodeThroughLibpngAndMatchOneThread) {
    for (bool alpha : {false, true}) {
        // Untouched, the frame is opaque and goes out as RGB; one pixel with alpha 7 is enough to
        // make it RGBA. libpng returns RGBA for both, filling in 255 where the file has no alpha.
        RgbaImage frame = mixedFrame(733, 911);
        if (alpha)
            frame.at(5, 5)[3] = 7;
        PngOptions one, many;
        one.threads = 1;
        many.threads = GetParam();
        const auto png = encodePng(frame, many);
        EXPECT_EQ(png, encodePng(frame, one));
        int w = 0, h = 0;
        const auto pixels = libpngDecode(png, w, h);
        ASSERT_EQ(w, frame.width);
        ASSERT_EQ(h, frame.height);
        EXPECT_EQ(pixels, frame.pixels) << (alpha ? "rgba" : "rgb");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PngThreads, ::testing::Values(1, 2, 3, 8));

TEST(Png, StrideSkipsRowPadding) {
    const int w = 2, h = 2;
    const uint8_t padded[] = {1, 2, 3, 4, 5, 6, 99, 99, 7, 8, 9, 10, 11, 12, 99, 99};
    // A row is 6 bytes and the stride 8. Pixel 2 is the first of the second row; if the padding
    // were read as data, it would start with 99 in place of 7.
    const auto d = decodeImage(encodePng(padded, w, h, 3, 8));
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.pixels[4 * 2 + 0], 7);
    EXPECT_EQ(d.image.pixels[4 * 3 + 2], 12);
}

TEST(Png, OpaqueRgbaIsWrittenAsRgbAndDecodesTheSame) {
    RgbaImage img(5, 4, 10, 20, 30, 255);
    img.at(1, 2)[0] = 200;
    const auto png = encodePng(img);
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 2); // colour type in IHDR: RGB
    const auto d = decodeImage(png);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.pixels, img.pixels);

    // A frame large enough for several pieces, packed to RGB on the way.
    RgbaImage frame(640, 900, 0, 0, 0, 255);
    std::mt19937 rng(11);
    // Every fourth byte is alpha and has to stay 255, or the frame could not go out as RGB. The
    // rest is noise of 64 levels over a slowly rising base that wraps at 256.
    for (size_t i = 0; i < frame.pixels.size(); ++i)
        if (i % 4 != 3)
            frame.pixels[i] = uint8_t(rng() % 64 + i / 4000);
    const auto framePng = encodePng(frame);
    ASSERT_TRUE(strictlyValid(framePng));
    EXPECT_EQ(framePng[25], 2);
    EXPECT_EQ(decodeImage(framePng).image.pixels, frame.pixels);

    img.at(0, 0)[3] = 128;
    const auto withAlpha = encodePng(img);
    EXPECT_EQ(withAlpha[25], 6); // RGBA kept when alpha matters
    EXPECT_EQ(decodeImage(withAlpha).image.pixels, img.pixels);
}

class PngOfAView : public ::testing::TestWithParam<PngFilter> {};

// A rectangle read in place from a larger frame, alpha dropped whatever it is, is written
// byte for byte as its RGB copy would be.
TEST_P(PngOfAView, IsWrittenAsItsRgbCopy) {
    RgbaImage frame = mixedFrame(301, 700);
    std::mt19937 rng(9);
    // About a fifth of the pixels get a random alpha, so there is something to drop.
    for (size_t i = 3; i < frame.pixels.size(); i += 4)
        frame.pixels[i] = rng() % 5 == 0 ? uint8_t(rng()) : 255;
    // The last rectangle starts in column 300 of 301 and reaches past the right edge.
    for (const IRect rect : {IRect{0, 0, 301, 700}, IRect{17, 33, 250, 600}, IRect{300, 0, 9, 9}}) {
        const RgbaView view = viewRect(frame, rect);
        PngOptions options;
        options.filter = GetParam();
        const auto fromRgb = encodePng(toRgb(view), options);
        // Set after the RGB copy was encoded, so it applies to the view alone.
        options.dropAlpha = true;
        const auto png = encodePng(view, options);
        ASSERT_FALSE(png.empty());
        EXPECT_EQ(png, fromRgb) << rect.x << "," << rect.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, PngOfAView,
                         ::testing::Values(PngFilter::None, PngFilter::Sub, PngFilter::Up,
                                           PngFilter::Adaptive));

TEST(Png, RefusesBadArguments) {
    // 12 bytes are just enough for 2 * 2 pixels of 3 channels, so these calls have one wrong
    // argument at a time. A row takes 6 bytes, more than a stride of 4.
    const uint8_t px[12] = {};
    EXPECT_TRUE(encodePng(nullptr, 2, 2, 3).empty());
    EXPECT_TRUE(encodePng(px, 0, 2, 3).empty());
    EXPECT_TRUE(encodePng(px, 2, 2, 2).empty());
    EXPECT_TRUE(encodePng(px, 2, 2, 3, 4).empty()); // stride shorter than a row
    RgbImage broken;
    broken.width = 100;
    broken.height = 100; // no pixels behind it
    EXPECT_TRUE(encodePng(broken).empty());
}

} // namespace
} // namespace platform::render
