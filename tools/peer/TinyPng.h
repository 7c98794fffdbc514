#pragma once

#include <cstdint>
#include <string>

namespace talvero::peer {

// A solid-colour RGB PNG with a darker border, written with stored (uncompressed) deflate
// blocks so the peer needs no image library.
std::string solidPng(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

} // namespace talvero::peer
