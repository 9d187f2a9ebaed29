// Reads the raw data of a program icon's images as the resources hold them:
// header fields, colour table, colour bitmap and AND mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
inline std::uint32_t Dword(std::span<const std::uint8_t> bytes, std::size_t at) {
    return Word(bytes, at) | std::uint32_t{Word(bytes, at + 2)} << 16;
}

// A decoded icon image: its header fields, palette and pixels.
struct IconImage {
    std::span<const std::uint8_t> bytes;

    std::int32_t width() const { return static_cast<std::int32_t>(Dword(bytes, 4)); }
    unsigned bitsPerPixel() const { return Word(bytes, 14); }
    unsigned paletteSize() const { return 1u << bitsPerPixel(); }
    std::uint32_t paletteEntry(unsigned i) const {
        const std::size_t at = 40 + 4 * i;  // RGBQUAD: blue, green, red, reserved
        return std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 | bytes[at];
    }
    static std::size_t Stride(int width, unsigned bits) { return (width * bits + 31) / 32 * 4; }
    std::size_t colourBits() const { return 40 + 4 * paletteSize(); }
    std::size_t maskBits() const { return colourBits() + Stride(width(), bitsPerPixel()) * width(); }
    // Rows are stored bottom up, the leftmost pixel in the high bits.
    unsigned Bits(std::size_t base, unsigned depth, int x, int y) const {
        const std::uint8_t byte = bytes[base + (width() - 1 - y) * Stride(width(), depth) + x * depth / 8];
        const unsigned shift = 8 - depth * (x % (8 / depth) + 1);
        return (byte >> shift) & ((1u << depth) - 1);
    }
    std::uint32_t colour(int x, int y) const { return paletteEntry(Bits(colourBits(), bitsPerPixel(), x, y)); }
    bool masked(int x, int y) const { return Bits(maskBits(), 1, x, y) != 0; }
};
