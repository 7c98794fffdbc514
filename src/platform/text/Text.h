#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// --- Base64 (standard alphabet, padded) ---

std::string base64Encode(std::string_view bytes);
// Strict: length a multiple of 4, alphabet only, padding only at the end, unused bits zero.
// On failure `out` is left empty.
bool base64Decode(std::string_view text, std::string& out);

// --- UTF-8 ---

// Reads one code point at `pos` and advances it. Refuses overlong forms, surrogates, values
// past U+10FFFF and truncated sequences (pos is then left unchanged).
bool nextCodePoint(std::string_view in, std::size_t& pos, char32_t& cp);
bool decodeUtf8(std::string_view in, std::vector<char32_t>& out);
void appendUtf8(char32_t cp, std::string& out);

// A character outside Latin-1 or invalid UTF-8 fails the whole conversion (out left empty).
bool utf8ToLatin1(std::string_view in, std::string& out);
std::string latin1ToUtf8(std::string_view in);

// Code units the text takes in UTF-16 (characters past the BMP count 2); nothing for invalid
// UTF-8.
std::optional<std::size_t> utf16Length(std::string_view utf8);

// The longest start of the text of at most maxBytes that ends between characters (a
// sequence cut by maxBytes is left out whole).
std::string_view prefixUtf8(std::string_view s, std::size_t maxBytes);

// --- Small string helpers ---

bool isAsciiSpace(char c);
std::string_view trim(std::string_view s); // ASCII white space at both ends
std::string toLowerAscii(std::string_view s);
// Simple one-to-one lower-casing for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic;
// other characters and invalid bytes are kept as they are. Used where people type names.
std::string toLowerUtf8(std::string_view s);

// --- Wall clock and local-time stamps ---

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::system_clock::now();
    }
};

class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(std::chrono::system_clock::time_point t) : t_(t) {}
    std::chrono::system_clock::time_point now() const override { return t_; }
    void set(std::chrono::system_clock::time_point t) { t_ = t; }
    void advance(std::chrono::system_clock::duration d) { t_ += d; }

private:
    std::chrono::system_clock::time_point t_;
};

const WallClock& systemWallClock();

enum class TimeFormat {
    Compact, // yyyyMMddHHmmss
    Dashed,  // yyyy-MM-dd-HHmmss
};

// Local time (TZ as the process sees it), seconds truncated. Empty when the time cannot be
// broken down.
std::string formatLocalTime(std::chrono::system_clock::time_point t, TimeFormat format);
std::string formatLocalTime(const WallClock& clock, TimeFormat format);

// --- Random numbers ---

// Repeatable for a given seed on every platform (own mapping onto the range, not the
// library's distributions). Not thread-safe; the app uses it from the frame loop only.
class Random {
public:
    Random(); // seeded from the OS
    explicit Random(std::uint64_t seed) { this->seed(seed); }
    void seed(std::uint64_t seed);
    // Uniform in [lo, hi); gives lo when hi <= lo.
    int nextInt(int lo, int hi);

private:
    std::mt19937_64 engine_;
};

Random& defaultRandom();

} // namespace platform::text
