// Writes the program icon as raw resource data for the resource script: the
// three icon images (header, colour table, colour bitmap, AND mask) and the
// icon group directory that lists them.
//
// Usage: draw_icon OUTDIR

#include "generated_file.h"
#include "icon_figures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t red, green, blue;
};

constexpr std::array<Rgb, 2> two_colour_palette{{{0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}}};

// The standard Windows 16-colour palette, in its usual order.
constexpr std::array<Rgb, 16> sixteen_colour_palette{{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

// What each figure character becomes in either palette. Outside the figure
// the 16-colour images hold black, so with the mask set the ground shows
// through unchanged; the 2-colour image holds white there, which Windows
// draws as the ground inverted. The 2-colour image keeps only the outline:
// the body, title strip and shade turn white and the arrow black.
struct Ink {
    char code;
    bool transparent;
    std::uint8_t two_colour_index;
    std::uint8_t sixteen_colour_index;
};

constexpr std::array<Ink, 6> inks{{
    {'.', true, 1, 0},
    {'K', false, 0, 0},   // black
    {'W', false, 1, 15},  // white
    {'A', false, 1, 14},  // aqua
    {'S', false, 1, 7},   // silver
    {'G', false, 0, 8},   // grey
}};

struct IconImage {
    std::uint16_t id;
    std::span<const std::string_view> figure;
    std::uint16_t bits_per_pixel;  // 1 or 4
};

const std::array<IconImage, 3> icon_images{{
    {30001, icon_figures::large, 1},
    {30002, icon_figures::large, 4},
    {30003, icon_figures::small, 4},
}};

template <std::size_t Size>
constexpr bool is_square(const std::array<std::string_view, Size>& figure) {
    return std::all_of(figure.begin(), figure.end(),
                       [](std::string_view row) { return row.size() == Size; });
}
static_assert(is_square(icon_figures::large));
static_assert(is_square(icon_figures::small));

const Ink& ink_of(char code) {
    for (const Ink& ink : inks) {
        if (ink.code == code) return ink;
    }
    throw std::runtime_error(std::string("unknown figure character '") + code + "'");
}

void put16(Bytes& out, std::uint16_t value) { AppendLittleEndian(out, value, 2); }

void put32(Bytes& out, std::uint32_t value) { AppendLittleEndian(out, value, 4); }

// Bitmap rows are padded to whole 32-bit words.
std::size_t row_bytes(std::size_t width, unsigned bits_per_pixel) {
    return (width * bits_per_pixel + 31) / 32 * 4;
}

// Packs one bitmap (bottom row first, leftmost pixel in the high bits) with
// `value_of` giving each pixel's bits.
template <typename ValueOf>
void put_bitmap(Bytes& out, std::span<const std::string_view> figure, unsigned bits_per_pixel,
                ValueOf value_of) {
    const std::size_t size = figure.size();
    const std::size_t stride = row_bytes(size, bits_per_pixel);
    const unsigned pixels_per_byte = 8 / bits_per_pixel;
    for (std::size_t y = size; y-- > 0;) {
        Bytes row(stride, 0);
        for (std::size_t x = 0; x < size; ++x) {
            const unsigned shift = 8 - bits_per_pixel * (x % pixels_per_byte + 1);
            row[x / pixels_per_byte] |= static_cast<std::uint8_t>(value_of(figure[y][x]) << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

Bytes encode_image(const IconImage& image) {
    const std::size_t size = image.figure.size();
    const unsigned bpp = image.bits_per_pixel;
    const bool two_colour = bpp == 1;
    const std::span<const Rgb> palette = two_colour ? std::span<const Rgb>(two_colour_palette)
                                                    : std::span<const Rgb>(sixteen_colour_palette);
    const std::size_t bitmaps_size = (row_bytes(size, bpp) + row_bytes(size, 1)) * size;

    Bytes out;
    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(size));
    put32(out, static_cast<std::uint32_t>(size * 2));
    put16(out, 1);  // planes
    put16(out, static_cast<std::uint16_t>(bpp));
    put32(out, 0);  // BI_RGB
    put32(out, static_cast<std::uint32_t>(bitmaps_size));
    put32(out, 0);  // horizontal resolution
    put32(out, 0);  // vertical resolution
    put32(out, 0);  // colours used: all that the bit depth allows
    put32(out, 0);  // important colours: all

    for (const Rgb& colour : palette) {  // RGBQUAD order
        out.push_back(colour.blue);
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }
    put_bitmap(out, image.figure, bpp, [two_colour](char code) {
        const Ink& ink = ink_of(code);
        return two_colour ? ink.two_colour_index : ink.sixteen_colour_index;
    });
    put_bitmap(out, image.figure, 1, [](char code) { return ink_of(code).transparent ? 1 : 0; });
    return out;
}

// GRPICONDIR followed by one GRPICONDIRENTRY per image.
Bytes encode_group(std::span<const IconImage> images, std::span<const Bytes> encoded) {
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // icons, not cursors
    put16(out, static_cast<std::uint16_t>(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        const auto size = static_cast<std::uint8_t>(image.figure.size());
        out.push_back(size);  // width
        out.push_back(size);  // height
        out.push_back(static_cast<std::uint8_t>(1u << image.bits_per_pixel));  // colours
        out.push_back(0);                                                      // reserved
        put16(out, 1);                                                         // planes
        put16(out, image.bits_per_pixel);
        put32(out, static_cast<std::uint32_t>(encoded[i].size()));
        put16(out, image.id);
    }
    return out;
}

void write_file(const std::filesystem::path& path, const Bytes& bytes) {
    if (!WriteWholeFile(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

// On Windows the arguments come wide, since narrow ones are in the ANSI code
// page, which lacks the letters of most folder names; scripts/draw-icons also
// builds this on the host, whose narrow arguments are its file names' own.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    if (argc != 2) {
        std::fputs("usage: draw_icon OUTDIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path outdir = argv[1];
        std::vector<Bytes> encoded;
        for (const IconImage& image : icon_images) {
            encoded.push_back(encode_image(image));
            write_file(outdir / ("icon_" + std::to_string(image.id) + ".bin"), encoded.back());
        }
        write_file(outdir / "icon_group.bin", encode_group(icon_images, encoded));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
