#include "platform/render/ImageDecode.h"
#include "platform/render/Png.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform::render {
namespace {

using testing_support::PrintTo;

std::vector<uint8_t> samplePng() {
    RgbaImage img(64, 48);
    std::mt19937 rng(3);
    for (auto& b : img.pixels)
        b = uint8_t(rng());
    return encodePng(img);
}

std::vector<uint8_t> sampleJpeg() {
    std::vector<uint8_t> rgb(64 * 48 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint8_t(i * 7);
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, 64, 48, 3, rgb.data(), 90);
    return out;
}

void putU32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v[at + i] = uint8_t(x >> (24 - 8 * i));
}

// Writes a big-endian 16-bit height and width into the JPEG's start-of-frame segment.
std::vector<uint8_t> jpegClaiming(int w, int h) {
    auto j = sampleJpeg();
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
         for (size_t i = 8; i < v.size(); ++i)
             v[i] = uint8_t(rng());
         return v;
     },
     "damaged"},
    {"PngBadColourType",
     [] {
         auto v = samplePng();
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
         for (size_t i = 60; i < v.size() - 20; i += 37)
             v[i] ^= 0x5a;
         return v;
     },
     "damaged"},
    {"PngClaims100000Square",
     [] {
         auto v = samplePng();
         putU32(v, 16, 100000);
         putU32(v, 20, 100000);
         return v;
     },
     "too big"},
    {"PngClaimsWideStrip",
     [] {
         auto v = samplePng();
         putU32(v, 16, 9000);
         putU32(v, 20, 2);
         return v;
     },
     "too big"},
    {"JpegTruncated", [] { return truncated(sampleJpeg(), 0.3); }, "damaged"},
    {"JpegHeaderOnly", [] { return truncated(sampleJpeg(), 0.05); }, "damaged"},
    {"JpegClaimsHuge", [] { return jpegClaiming(65000, 65000); }, "too big"},
    {"JpegClaimsOver40Megapixels", [] { return jpegClaiming(8000, 6000); }, "too big"},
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
    std::vector<uint8_t> zeros(64u << 20, 0);
    libdeflate_compressor* c = libdeflate_alloc_compressor(6);
    std::vector<uint8_t> z(libdeflate_zlib_compress_bound(c, zeros.size()));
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
    png.insert(png.end(), {0, 0, 0, 0, 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82});

    const DecodeResult d = decodeImage(png);
    EXPECT_FALSE(d.ok());
    EXPECT_TRUE(d.image.empty());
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
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("talvero-decode-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto p = dir / name;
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
