#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::render {

// A quick deflate coder for filtered image rows: literals, and runs that repeat the byte or the
// pixel before, in dynamic Huffman blocks. Filtered screen frames are mostly such runs and
// photos mostly literals, so it gets close to a full match search at a fraction of the time.
// Appends to out; unless last, the piece ends with an empty stored block so that the next piece
// starts on a byte, as a sync flush does.
void runDeflate(const uint8_t* data, size_t size, int pixelBytes, bool last,
                std::vector<uint8_t>& out);

} // namespace platform::render
