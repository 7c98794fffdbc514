// Pictures from the service and the gallery: any bytes give a picture within the limits or an
// error. The first two bytes pick the box the picture is shown in (0 for none).
#include "platform/render/ImageDecode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    platform::render::DecodeLimits limits;
    // Small enough that one input decodes in well under a second.
    limits.maxWidth = limits.maxHeight = 4096;
    limits.maxPixels = 4'000'000;
    limits.shownWidth = data[0] * 4;
    limits.shownHeight = data[1] * 4;
    const auto r = platform::render::decodeImage({data + 2, size - 2}, limits);
    if (r.ok() != !r.image.empty() ||
        r.image.pixels.size() != size_t(r.image.width) * size_t(r.image.height) * 4)
        std::abort();
    if (r.ok() && (r.image.width > limits.maxWidth || r.image.height > limits.maxHeight))
        std::abort();
    return 0;
}
