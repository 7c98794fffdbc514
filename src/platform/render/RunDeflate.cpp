/*
 * Encodes bytes as deflate data. runDeflate turns the input into tokens, which are literals or
 * runs, and hands them to writeBlock when the token buffer fills and at the end. writeBlock counts
 * the symbols, builds codes with codeLengths and canonicalCodes, then writes the code tables and
 * the tokens. One BitWriter serves the whole call, and its pending bits carry over from block to
 * block. Runs look back only into the data of the same call, so a piece never refers to bytes of
 * an earlier one.
 */
#include "platform/render/RunDeflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <queue>

namespace platform::render {
namespace {

constexpr int kLitLenSymbols = 286;
constexpr int kDistSymbols = 30;
// Shorter runs go out as literals, although deflate could also code a run of three.
constexpr int kMinRun = 4;
constexpr int kMaxRun = 258;
constexpr size_t kBlockTokens = 1 << 16;

// Token: a literal byte (< 256), or (length << 16) | distance for a run.
using Token = uint32_t;

// Writes into room reserved ahead (reserve() before each block), so a put is a few
// instructions rather than a vector append.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out), used_(out.size()) {}
    // While writing, the vector is longer than its content; out has its real size only once the
    // writer is destroyed.
    ~BitWriter() { out_.resize(used_); }
    void reserve(size_t bytes) {
        if (out_.size() < used_ + bytes + 16)
            out_.resize(std::max(out_.size() * 3 / 2, used_ + bytes + 16));
    }
    // Bits fill up from the low end: put(1, 1) and then put(2, 2) leave binary 101. At most 31
    // bits are pending between calls, so 32 more still fit in acc_. Bits of the value above count
    // must be zero, or they would spoil the values that follow.
    void put(uint32_t bits, int count) {
        acc_ |= uint64_t(bits) << fill_;
        fill_ += count;
        if (fill_ >= 32) {
            uint8_t* p = out_.data() + used_;
            const uint32_t word = uint32_t(acc_);
            for (int i = 0; i < 4; ++i)
                p[i] = uint8_t(word >> (8 * i));
            used_ += 4;
            acc_ >>= 32;
            fill_ -= 32;
        }
    }
    // Pads the last byte with zero bits: 11 pending bits become two bytes.
    void alignToByte() {
        reserve(8);
        while (fill_ > 0) {
            out_[used_++] = uint8_t(acc_);
            acc_ >>= 8;
            fill_ = std::max(fill_ - 8, 0);
        }
        acc_ = 0;
    }
    // Goes around the accumulator, so alignToByte has to come first or pending bits would land
    // after these bytes.
    void bytes(std::initializer_list<uint8_t> b) {
        reserve(b.size());
        for (uint8_t v : b)
            out_[used_++] = v;
    }

private:
    std::vector<uint8_t>& out_;
    size_t used_;
    uint64_t acc_ = 0;
    int fill_ = 0;
};

struct LengthCode {
    uint16_t symbol;
    uint8_t extraBits;
    uint16_t extra;
};

const std::array<LengthCode, 259>& lengthCodes() {
    static const std::array<LengthCode, 259> table = [] {
        static const int base[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        std::array<LengthCode, 259> t{};
        for (int len = 3; len <= 258; ++len) {
            // Finds the last base not above len: 20 stops at base 19 with c = 12, giving symbol
            // 269 and two extra bits of value 1. Length 258 has its own symbol, 285, without extra
            // bits.
            int c = 28;
            while (base[c] > len)
                --c;
            t[size_t(len)] = {uint16_t(257 + c), uint8_t(extra[c]), uint16_t(len - base[c])};
        }
        return t;
    }();
    return table;
}

// Distances are 1..4 (a byte or a pixel back): codes 0..3, no extra bits.
int distCode(int d) {
    return d - 1;
}

// Huffman code lengths of at most maxBits; unused symbols get 0.
std::vector<uint8_t> codeLengths(const std::vector<uint32_t>& freq, int maxBits) {
    const size_t n = freq.size();
    std::vector<uint8_t> lengths(n, 0);
    std::vector<uint32_t> f = freq;
    for (;;) {
        struct Node {
            uint64_t weight;
            int index;
        };
        // Indices below n are symbols and later ones are joined nodes; each entry holds the
        // parent's index, or -1 at the root.
        std::vector<int> parent;
        auto cmp = [](const Node& a, const Node& b) {
            // Puts the lightest node on top. Ties go to the lower index, so the lengths do not
            // depend on how the library orders equal elements.
            return a.weight != b.weight ? a.weight > b.weight : a.index > b.index;
        };
        std::priority_queue<Node, std::vector<Node>, decltype(cmp)> heap(cmp);
        parent.assign(n, -1);
        for (size_t i = 0; i < n; ++i)
            if (f[i])
                heap.push({f[i], int(i)});
        if (heap.empty())
            return lengths;
        // A lone symbol would be the root at depth 0, which means unused, so it is given one bit.
        if (heap.size() == 1) {
            lengths[size_t(heap.top().index)] = 1;
            return lengths;
        }
        while (heap.size() > 1) {
            const Node a = heap.top();
            heap.pop();
            const Node b = heap.top();
            heap.pop();
            const int id = int(parent.size());
            parent.push_back(-1);
            parent[size_t(a.index)] = id;
            parent[size_t(b.index)] = id;
            heap.push({a.weight + b.weight, id});
        }
        int longest = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!f[i]) {
                lengths[i] = 0;
                continue;
            }
            int depth = 0;
            // The code length is the number of steps from the symbol up to the root.
            for (int p = parent[i]; p >= 0; p = parent[size_t(p)])
                ++depth;
            lengths[i] = uint8_t(std::min(depth, 255));
            longest = std::max(longest, depth);
        }
        // Otherwise each weight is halved with its low bit set, so 1000 and 1 become 501 and 1,
        // and no used symbol drops to zero. Repeating this ends with all weights at 1, where even
        // 286 symbols need only 9 bits, so the loop ends.
        if (longest <= maxBits)
            return lengths;
        // Too deep: flatten the weights and build again.
        for (auto& w : f)
            if (w)
                w = (w >> 1) | 1;
    }
}

// Canonical codes, bit-reversed for the LSB-first stream.
std::vector<uint16_t> canonicalCodes(const std::vector<uint8_t>& lengths) {
    int count[16] = {};
    for (uint8_t l : lengths)
        ++count[l];
    // Unused symbols must not take up code space.
    count[0] = 0;
    int next[16] = {};
    // Finds the first code of each length. Lengths 2, 1, 2 give next[1] = 0 and next[2] = 2, so
    // the symbols get binary 10, 0 and 11. A reader rebuilds the same codes from the lengths
    // alone.
    for (int bits = 1, code = 0; bits < 16; ++bits) {
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    std::vector<uint16_t> codes(lengths.size(), 0);
    for (size_t i = 0; i < lengths.size(); ++i) {
        const int l = lengths[i];
        if (!l)
            continue;
        uint32_t c = uint32_t(next[l]++), r = 0;
        for (int b = 0; b < l; ++b, c >>= 1)
            r = (r << 1) | (c & 1);
        codes[i] = uint16_t(r);
    }
    return codes;
}

void writeBlock(BitWriter& w, const Token* tokens, size_t count, bool final) {
    const auto& lc = lengthCodes();
    std::vector<uint32_t> litFreq(kLitLenSymbols, 0), distFreq(kDistSymbols, 0);
    for (size_t i = 0; i < count; ++i) {
        const Token t = tokens[i];
        // A run token is at least 4 << 16, so it cannot be mistaken for a literal.
        if (t < 256) {
            ++litFreq[t];
        } else {
            ++litFreq[lc[t >> 16].symbol];
            ++distFreq[size_t(distCode(int(t & 0xffff)))];
        }
    }
    // The end-of-block symbol is written once per block and needs a code even when there are no
    // tokens.
    litFreq[256] = 1;
    if (std::count_if(litFreq.begin(), litFreq.end(), [](uint32_t f) { return f > 0; }) < 2)
        litFreq[0] = std::max(litFreq[0], 1u);
    // A block without runs still declares one distance code of one bit, which deflate allows to go
    // unused.
    if (std::all_of(distFreq.begin(), distFreq.end(), [](uint32_t f) { return f == 0; }))
        distFreq[0] = 1;
    const auto litLen = codeLengths(litFreq, 15), distLen = codeLengths(distFreq, 15);
    const auto litCode = canonicalCodes(litLen), distCodeBits = canonicalCodes(distLen);

    // Trailing unused symbols are left out. The floor of 257 keeps symbol 256 in the table and
    // hlit - 257 from going negative.
    int hlit = kLitLenSymbols;
    while (hlit > 257 && litLen[size_t(hlit - 1)] == 0)
        --hlit;
    int hdist = kDistSymbols;
    while (hdist > 1 && distLen[size_t(hdist - 1)] == 0)
        --hdist;
    // Code lengths go out as plain symbols 0..15 (no repeat codes: a few bytes a block).
    std::vector<uint32_t> clFreq(19, 0);
    for (int i = 0; i < hlit; ++i)
        ++clFreq[litLen[size_t(i)]];
    for (int i = 0; i < hdist; ++i)
        ++clFreq[distLen[size_t(i)]];
    // A code of one symbol is incomplete, which readers refuse for this table.
    if (std::count_if(clFreq.begin(), clFreq.end(), [](uint32_t f) { return f > 0; }) < 2)
        ++clFreq[clFreq[0] ? 1 : 0];
    // The limit is 7 because each of these lengths is sent in three bits.
    const auto clLen = codeLengths(clFreq, 7);
    const auto clCode = canonicalCodes(clLen);
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int hclen = 19;
    while (hclen > 4 && clLen[size_t(order[hclen - 1])] == 0)
        --hclen;

    // Header: at most 3 + 14 + 19 * 3 + 316 * 7 bits; each token at most 15 + 5 + 15.
    w.reserve(400 + count * 5);
    // put does no bounds check, so the whole block has to fit the space just reserved: the header
    // takes at most 2286 bits, or 286 bytes, and a token at most 35 bits, which is under 5 bytes.
    w.put(final ? 1 : 0, 1);
    w.put(2, 2); // dynamic Huffman
    w.put(uint32_t(hlit - 257), 5);
    w.put(uint32_t(hdist - 1), 5);
    w.put(uint32_t(hclen - 4), 4);
    for (int i = 0; i < hclen; ++i)
        w.put(clLen[size_t(order[i])], 3);
    for (int i = 0; i < hlit; ++i)
        w.put(clCode[litLen[size_t(i)]], clLen[litLen[size_t(i)]]);
    for (int i = 0; i < hdist; ++i)
        w.put(clCode[distLen[size_t(i)]], clLen[distLen[size_t(i)]]);

    for (size_t i = 0; i < count; ++i) {
        const Token t = tokens[i];
        if (t < 256) {
            w.put(litCode[t], litLen[t]);
            continue;
        }
        const LengthCode& l = lc[t >> 16];
        w.put(litCode[l.symbol], litLen[l.symbol]);
        if (l.extraBits)
            w.put(l.extra, l.extraBits);
        const int d = distCode(int(t & 0xffff));
        w.put(distCodeBits[size_t(d)], distLen[size_t(d)]);
    }
    w.put(litCode[256], litLen[256]);
}

// Counts how many bytes from at equal those distance bytes earlier, up to kMaxRun; distance must
// not exceed at. The two ranges may overlap: in ten equal bytes, at = 1 with distance 1 gives 9.
size_t runLength(const uint8_t* data, size_t at, size_t size, size_t distance) {
    const size_t limit = std::min(size - at, size_t(kMaxRun));
    size_t n = 0;
    // Eight bytes a step; the first differing byte is the lowest set byte of the difference.
    while (n + 8 <= limit) {
        uint64_t a, b;
        std::memcpy(&a, data + at + n, 8);
        std::memcpy(&b, data + at + n - distance, 8);
        // The first byte in memory is the lowest one on a little-endian machine, which this relies
        // on: x = 0x50000 has 16 trailing zeros, so two more bytes match.
        if (const uint64_t x = a ^ b)
            return n + size_t(std::countr_zero(x)) / 8;
        n += 8;
    }
    while (n < limit && data[at + n] == data[at + n - distance])
        ++n;
    return n;
}

} // namespace

void runDeflate(const uint8_t* data, size_t size, int pixelBytes, bool last,
                std::vector<uint8_t>& out) {
    BitWriter w(out);
    std::vector<Token> tokens;
    tokens.reserve(std::min(size, kBlockTokens) + 1);
    // Distances up to 4 are the ones distCode can express without extra bits.
    const size_t pixel = size_t(std::clamp(pixelBytes, 1, 4));
    size_t i = 0;
    bool wroteBlock = false;
    auto flush = [&](bool final) {
        writeBlock(w, tokens.data(), tokens.size(), final);
        tokens.clear();
        wroteBlock = true;
    };
    while (i < size) {
        size_t best = 0, dist = 1;
        if (i >= 1 && data[i] == data[i - 1])
            best = runLength(data, i, size, 1);
        // The pixel distance is tried only when the byte run can still be beaten, and it must be
        // strictly longer to win.
        if (pixel > 1 && i >= pixel && best < size_t(kMaxRun) && data[i] == data[i - pixel]) {
            const size_t n = runLength(data, i, size, pixel);
            if (n > best)
                best = n, dist = pixel;
        }
        if (best >= size_t(kMinRun)) {
            tokens.push_back(Token((best << 16) | dist));
            i += best;
        } else {
            tokens.push_back(data[i]);
            ++i;
        }
        // If the buffer fills exactly at the end of the last piece, this block already carries the
        // final bit, and wroteBlock stops the code below from adding another.
        if (tokens.size() >= kBlockTokens)
            flush(last && i >= size);
    }
    // Empty input still produces one block, which in the last piece carries the final bit.
    if (!tokens.empty() || !wroteBlock)
        flush(last);
    // The three zero bits are the header of a non-final stored block; after the padding come its
    // length, 0, and the complement, 0xffff.
    if (!last) {
        // Empty stored block: back on a byte boundary for the next piece.
        w.put(0, 3);
        w.alignToByte();
        w.bytes({0x00, 0x00, 0xff, 0xff});
        return;
    }
    w.alignToByte();
}

} // namespace platform::render
