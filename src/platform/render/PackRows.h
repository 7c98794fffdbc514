#pragma once

#include <cstddef>
#include <cstdint>

// Row kernels of the PNG writer.
namespace platform::render::pack {

// n RGBA pixels packed to RGB into dst (3n bytes). With prev, the RGBA row above, dst gets the
// Up filter of the packed rows instead (each byte minus the one above). Returns whether every
// alpha of row was 255, so that a frame is checked for opacity while it is packed.
bool rgbRow(const uint8_t* row, const uint8_t* prev, size_t n, uint8_t* dst);

} // namespace platform::render::pack
