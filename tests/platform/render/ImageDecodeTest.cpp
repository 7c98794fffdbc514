/*
 * Feeds decodeImage and decodeImageFile good, damaged and oversized pictures and checks for either
 * a picture of the right size or an error. Samples are built in memory, then changed at known byte
 * offsets of the PNG and JPEG headers. One table pairs bad input with a word its error must hold,
 * another covers shrinking to a shown size. The generators have fixed seeds, so a failure repeats
 * from run to run. File tests write into a temporary directory made and removed around each test.
 */
#include "platform/render/ImageDecode.h"
#include "platform/render/Png.h"
#include "support/CraftedPictures.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace platform::render {
namespace {

using testing_support::PrintTo;

// Noise hardly compresses, so the 64 * 48 * 4 = 12288 pixel bytes give a file well over 1000 bytes
// long. The cases that cut or patch it and the file limit tests depend on that length.
std::vector<uint8_t> samplePng() {
    RgbaImage img(64, 48);
    std::mt19937 rng(3);
    for (auto& b : img.pixels)
        b = uint8_t(rng());
    return encodePng(img);
}

std::vector<uint8_t> sampleJpeg() {
    return testing_support::plainJpeg();
}

void putU32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    // Highest byte first, as PNG stores its integers: the shifts go 24, 16, 8, 0, so 9000 is
    // written as 0, 0, 35, 40.
    for (int i = 0; i < 4; ++i)
        v[at + i] = uint8_t(x >> (24 - 8 * i));
}

// Writes a big-endian 16-bit height and width into the JPEG's start-of-frame segment.
std::vector<uint8_t> jpegClaiming(int w, int h) {
    auto j = sampleJpeg();
    // Starts after the two-byte start marker. The segment opens with 2 bytes of marker, 2 of
    // length and 1 of precision, so the height sits at i + 5 and the width at i + 7.
    for (size_t i = 2; i + 9 < j.size(); ++i)
        if (j[i] == 0xff && (j[i + 1] == 0xc0 || j[i + 1] == 0xc2)) {
            j[i + 5] = uint8_t(h >> 8);
            j[i + 6] = uint8_t(h);
            j[i + 7] = uint8_t(w >> 8);
            j[i + 8] = uint8_t(w);
            return j;
        }
    ADD_FAILURE() << "no start-of-frame segment";
    return j;
}

TEST(ImageDecode, DecodesJpeg) {
    const auto d = decodeImage(sampleJpeg());
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.width, 64);
    EXPECT_EQ(d.image.height, 48);
    EXPECT_EQ(d.image.pixels.size(), 64u * 48 * 4);
    EXPECT_EQ(d.image.pixels[3], 255);
}

struct BadCase {
    const char* label;
    std::vector<uint8_t> (*make)();
    const char* errorPart; // a word the message must hold
};

std::vector<uint8_t> truncated(std::vector<uint8_t> v, double keep) {
    v.resize(size_t(double(v.size()) * keep));
    return v;
}

const BadCase kBadCases[] = {
    {"Empty", [] { return std::vector<uint8_t>{}; }, "empty"},
    {"RandomBytes",
     [] {
         std::vector<uint8_t> v(5000);
         std::mt19937 rng(8);
         for (auto& b : v)
             b = uint8_t(rng());
         return v;
     },
     "neither"},
    {"PngSignatureThenNoise",
     [] {
         auto v = samplePng();
         std::mt19937 rng(9);
         // The eight signature bytes stay, so the input still counts as a PNG and must fail as
         // damaged, not as an unknown format.
         for (size_t i = 8; i < v.size(); ++i)
             v[i] = uint8_t(rng());
         return v;
     },
     "damaged"},
    {"PngBadColourType",
     [] {
         auto v = samplePng();
         // Offset 25 is the colour type: 8 signature bytes, 4 length, 4 type, 4 width, 4 height
         // and 1 bit depth come before it. PNG defines no type 9.
         v[25] = 9;
         return v;
     },
     "damaged"},
    {"PngHeaderOnly", [] { return truncated(samplePng(), 0.02); }, "damaged"},
    {"PngTruncatedHalf", [] { return truncated(samplePng(), 0.5); }, "damaged"},
    {"PngTruncatedLastByte", [] { return truncated(samplePng(), 0.9); }, "damaged"},
    {"PngCorruptedData",
     [] {
         auto v = samplePng();
         // XOR with a non-zero value is certain to change the byte. The first 60 bytes and the
         // last 20 are left alone, so the header and the end chunk stay whole.
         for (size_t i = 60; i < v.size() - 20; i += 37)
             v[i] ^= 0x5a;
         return v;
     },
     "damaged"},
    {"PngClaims100000Square",
     [] {
         auto v = samplePng();
         // Width is at offset 16 and height at 20. The header's checksum is left as it was, yet
         // the error has to speak of the size and not of damage.
         putU32(v, 16, 100000);
         putU32(v, 20, 100000);
         return v;
     },
     "too big"},
    {"PngClaimsWideStrip",
     [] {
         auto v = samplePng();
         // 9000 * 2 is just 18000 pixels, so a limit on the pixel count alone would let this
         // through; the side length must count too. The 8000 by 6000 JPEG below is the reverse:
         // shorter sides, but 48 million pixels.
         putU32(v, 16, 9000);
         putU32(v, 20, 2);
         return v;
     },
     "too big"},
    {"JpegTruncated", [] { return truncated(sampleJpeg(), 0.3); }, "damaged"},
    {"JpegHeaderOnly", [] { return truncated(sampleJpeg(), 0.05); }, "damaged"},
    {"JpegClaimsHuge", [] { return jpegClaiming(65000, 65000); }, "too big"},
    {"JpegClaimsOver40Megapixels", [] { return jpegClaiming(8000, 6000); }, "too big"},
    {"JpegClaimsNoPixels", [] { return jpegClaiming(0, 48); }, "damaged"},
    {"JpegOverfullHuffmanTable", testing_support::jpegWithOverfullHuffmanTable, "damaged"},
    {"JpegUsesAnUndefinedTable", testing_support::jpegUsingAnUndefinedTable, "damaged"},
    {"PngAfterTheImageDataIsCut",
     [] {
         auto v = samplePng();
         // The end chunk has no data: 4 bytes of length, 4 of type and 4 of checksum. The image
         // data before it is complete, so a decoder that stops at its last pixel would miss the
         // cut.
         v.resize(v.size() - 12); // no end chunk
         return v;
     },
     "damaged"},
};

class ImageDecodeBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ImageDecodeBad, IsRefusedWithAClearError) {
    const DecodeResult d = decodeImage(GetParam().make());
    EXPECT_FALSE(d.ok());
    EXPECT_TRUE(d.image.empty());
    EXPECT_NE(d.error.find(GetParam().errorPart), std::string::npos) << "[" << d.error << "]";
}

INSTANTIATE_TEST_SUITE_P(Files, ImageDecodeBad, ::testing::ValuesIn(kBadCases),
                         testing_support::byLabel);

// A small picture whose compressed data inflates far beyond what its header says.
TEST(ImageDecode, RefusesCompressedStreamThatInflatesTooFar) {
    // 64 MiB of zeros, against the 100 * (100 * 3 + 1) = 30100 bytes of scan lines that the header
    // calls for.
    std::vector<uint8_t> zeros(64u << 20, 0);
    libdeflate_compressor* c = libdeflate_alloc_compressor(6);
    std::vector<uint8_t> z(libdeflate_zlib_compress_bound(c, zeros.size()));
    // The bound is a worst case, so the buffer is cut to the bytes really written before its size
    // becomes the chunk length.
    z.resize(libdeflate_zlib_compress(c, zeros.data(), zeros.size(), z.data(), z.size()));
    libdeflate_free_compressor(c);

    auto png = encodePng(RgbImage(100, 100));
    // Keep signature and IHDR (33 bytes), then one IDAT with the bomb, then IEND.
    png.resize(33);
    const uint8_t len[4] = {uint8_t(z.size() >> 24), uint8_t(z.size() >> 16),
                            uint8_t(z.size() >> 8), uint8_t(z.size())};
    png.insert(png.end(), len, len + 4);
    png.insert(png.end(), {'I', 'D', 'A', 'T'});
    png.insert(png.end(), z.begin(), z.end());
    // The first four zeros fill the checksum field of IDAT; the next four are the zero length of
    // IEND.
    png.insert(png.end(), {0, 0, 0, 0, 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82});

    const DecodeResult d = decodeImage(png);
    EXPECT_FALSE(d.ok());
    EXPECT_TRUE(d.image.empty());
}

// The decoder may fall back to standard tables; either way it must stay inside its buffers.
TEST(ImageDecode, JpegWithoutItsTablesIsDecodedOrRefused) {
    const DecodeResult d = decodeImage(testing_support::jpegWithoutHuffmanTables());
    if (d.ok())
        EXPECT_EQ(d.image.pixels.size(), 64u * 48 * 4);
    else
        EXPECT_NE(d.error.find("damaged"), std::string::npos) << d.error;
}

// Seeded byte flips of good pictures: each gives a picture of the declared size or an error.
TEST(ImageDecode, FlippedBytesNeverBreakTheDecoder) {
    const std::vector<uint8_t> seeds[] = {samplePng(), sampleJpeg(), [] {
                                              std::vector<uint8_t> grey(40 * 30, 90);
                                              return testing_support::encodeJpeg(grey.data(), 40,
                                                                                 30, 1, 80, true);
                                          }()};
    std::mt19937 rng(30);
    int decoded = 0;
    for (const auto& seed : seeds)
        for (int round = 0; round < 300; ++round) {
            auto v = seed;
            const int flips = 1 + int(rng() % 6);
            for (int k = 0; k < flips; ++k)
                v[4 + rng() % (v.size() - 4)] = uint8_t(rng());
            const DecodeResult d = decodeImage(v);
            if (d.ok()) {
                ++decoded;
                // A flip may hit the size fields, so the expected length comes from the decoded
                // size and not from the seed picture.
                EXPECT_EQ(d.image.pixels.size(), size_t(d.image.width) * d.image.height * 4);
            } else {
                EXPECT_TRUE(d.image.empty());
            }
        }
    EXPECT_GT(decoded, 0); // the flips must not all land in headers
}

// The source is 640 by 480 and the box is covered, not fitted, so the larger ratio wins. For 160
// by 100 that is 160 / 640 = 0.25 over 100 / 480 = 0.21, giving 160 by 120. A zero side does not
// count. For 100 by 100 the width comes to 133.3 and is expected as 134.
struct ShrinkCase {
    const char* label;
    bool jpeg;
    int boxW, boxH;
    int wantW, wantH;
};

const ShrinkCase kShrinkCases[] = {
    {"PngKeptWhenSmallerThanTheBox", false, 1000, 1000, 640, 480},
    {"PngShrunkToCoverTheBox", false, 160, 100, 160, 120},
    {"PngShrunkByWidthOnly", false, 64, 0, 64, 48},
    {"JpegKeptWithoutABox", true, 0, 0, 640, 480},
    {"JpegShrunkToCoverTheBox", true, 100, 100, 134, 100},
    {"JpegShrunkByAnEighth", true, 80, 60, 80, 60},
};

class ImageDecodeShrink : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(ImageDecodeShrink, PictureIsDecodedAtTheSizeItIsShown) {
    const auto& c = GetParam();
    std::vector<uint8_t> rgb(640 * 480 * 3);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint8_t* p = &rgb[(size_t(y) * 640 + x) * 3];
            p[0] = uint8_t(x < 320 ? 250 : 10); // left half red, right half blue
            p[1] = 20;
            p[2] = uint8_t(x < 320 ? 10 : 250);
        }
    const auto bytes = c.jpeg ? testing_support::encodeJpeg(rgb.data(), 640, 480)
                              : encodePng(rgb.data(), 640, 480, 3);
    DecodeLimits limits;
    limits.shownWidth = c.boxW;
    limits.shownHeight = c.boxH;
    const DecodeResult d = decodeImage(bytes, limits);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.width, c.wantW);
    EXPECT_EQ(d.image.height, c.wantH);
    // The picture is shrunk, not cropped: both halves keep their colour.
    const uint8_t* left = &d.image.pixels[(size_t(d.image.height / 2) * d.image.width + 2) * 4];
    const uint8_t* right =
        &d.image.pixels[(size_t(d.image.height / 2) * d.image.width + d.image.width - 3) * 4];
    // The samples lie on the middle row, near the left and right edges: columns 2 and 61 when the
    // width is 64. The wide margins around 250 and 10 leave room for JPEG loss.
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 60);
    EXPECT_EQ(left[3], 255);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ImageDecodeShrink, ::testing::ValuesIn(kShrinkCases),
                         testing_support::byLabel);

TEST(ImageDecode, ShrinkingLendsNoColourFromTransparentPixels) {
    // One column of four is opaque, so alpha averages to 4 * 255 / 16 = 63.75, expected as 64.
    // Colour has to be weighted by alpha: a plain mean would darken 200 to 50.
    RgbaImage img(4, 4, 0, 0, 0, 0); // transparent black
    for (int y = 0; y < 4; ++y) {
        uint8_t* p = img.at(0, y);
        p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 255;
    }
    DecodeLimits limits;
    limits.shownWidth = 1;
    limits.shownHeight = 1;
    const DecodeResult d = decodeImage(encodePng(img), limits);
    ASSERT_TRUE(d.ok()) << d.error;
    ASSERT_EQ(d.image.width, 1);
    EXPECT_EQ(d.image.pixels[0], 200);
    EXPECT_EQ(d.image.pixels[1], 100);
    EXPECT_EQ(d.image.pixels[2], 50);
    EXPECT_EQ(d.image.pixels[3], 64);
}

TEST(ImageDecode, RefusesInputOverTheFileLimit) {
    DecodeLimits limits;
    limits.maxFileBytes = 100;
    const DecodeResult d = decodeImage(samplePng(), limits);
    EXPECT_FALSE(d.ok());
    EXPECT_NE(d.error.find("too large"), std::string::npos) << d.error;
}

class ImageDecodeFile : public ::testing::Test {
protected:
    // The process id in the name keeps test programs that run at the same time out of each other's
    // directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("talvero-decode-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto p = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the path goes to the decoder.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p.string();
    }
};

TEST_F(ImageDecodeFile, ReadsAPictureFromAFile) {
    const auto d = decodeImageFile(write("a.png", samplePng()));
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.width, 64);
}

TEST_F(ImageDecodeFile, RefusesAFileLongerThanTheLimit) {
    DecodeLimits limits;
    limits.maxFileBytes = 1000;
    const auto png = samplePng();
    // Guards the test itself: a shorter sample would fit the limit and there would be nothing to
    // refuse.
    ASSERT_GT(png.size(), 1000u);
    const auto d = decodeImageFile(write("big.png", png), limits);
    EXPECT_FALSE(d.ok());
    EXPECT_NE(d.error.find("too large"), std::string::npos) << d.error;
}

TEST_F(ImageDecodeFile, MissingFileIsAnError) {
    const auto d = decodeImageFile((dir / "none.png").string());
    EXPECT_FALSE(d.ok());
    EXPECT_NE(d.error.find("none.png"), std::string::npos) << d.error;
}

} // namespace
} // namespace platform::render
