/*
 * Encodes a canvas as a 24-bit bitmap file in memory: a 14-byte file header and a 40-byte info
 * header, then rows from the bottom up in blue, green, red order. Each row is padded to a multiple
 * of four bytes. Channels are rounded to the nearest integer and clamped to 0..255 as they are
 * written.
 */
#include "bmp_file.h"

#include "generated_file.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

unsigned char ToByte(double channel) {
    // Rounds half up: 254.5 becomes 255, and -0.4 becomes 0.
    const double rounded = std::floor(channel + 0.5);
    return static_cast<unsigned char>(rounded < 0.0 ? 0.0 : (rounded > 255.0 ? 255.0 : rounded));
}

}  // namespace

std::vector<unsigned char> EncodeBmp(const Canvas& canvas) {
    const auto width = static_cast<std::uint32_t>(canvas.Width());
    const auto height = static_cast<std::uint32_t>(canvas.Height());
    // Rounds each row up to whole 32-bit words. A 1020-pixel row takes 3060 bytes with no padding,
    // while 5 pixels need 15 bytes and get 16.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes;

    std::vector<unsigned char> out;
    out.reserve(pixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    AppendLittleEndian(out, pixelOffset + pixelBytes, 4);
    AppendLittleEndian(out, 0, 4);  // two reserved words
    AppendLittleEndian(out, pixelOffset, 4);

    AppendLittleEndian(out, kInfoHeaderBytes, 4);
    AppendLittleEndian(out, width, 4);
    AppendLittleEndian(out, height, 4);  // positive: bottom row first
    AppendLittleEndian(out, 1, 2);       // planes
    AppendLittleEndian(out, 24, 2);      // bits per pixel
    AppendLittleEndian(out, 0, 4);       // BI_RGB
    AppendLittleEndian(out, pixelBytes, 4);
    AppendLittleEndian(out, 0, 4);  // horizontal resolution
    AppendLittleEndian(out, 0, 4);  // vertical resolution
    AppendLittleEndian(out, 0, 4);  // colours used
    AppendLittleEndian(out, 0, 4);  // colours important

    // Rows go out from the last canvas row upward, matching the positive height in the header.
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb& pixel = canvas.At(x, y);
            out.push_back(ToByte(pixel.blue));
            out.push_back(ToByte(pixel.green));
            out.push_back(ToByte(pixel.red));
        }
        // Zero bytes fill each row out to rowBytes.
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}
