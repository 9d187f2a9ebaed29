#include "bmp_file.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

unsigned char ToByte(double channel) {
    const double rounded = std::floor(channel + 0.5);
    return static_cast<unsigned char>(rounded < 0.0 ? 0.0 : (rounded > 255.0 ? 255.0 : rounded));
}

}  // namespace

std::vector<unsigned char> EncodeBmp(const Canvas& canvas) {
    const auto width = static_cast<std::uint32_t>(canvas.Width());
    const auto height = static_cast<std::uint32_t>(canvas.Height());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes;

    std::vector<unsigned char> out;
    out.reserve(pixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe(out, pixelOffset + pixelBytes, 4);
    PutLe(out, 0, 4);  // two reserved words
    PutLe(out, pixelOffset, 4);

    PutLe(out, kInfoHeaderBytes, 4);
    PutLe(out, width, 4);
    PutLe(out, height, 4);  // positive: bottom row first
    PutLe(out, 1, 2);       // planes
    PutLe(out, 24, 2);      // bits per pixel
    PutLe(out, 0, 4);       // BI_RGB
    PutLe(out, pixelBytes, 4);
    PutLe(out, 0, 4);  // horizontal resolution
    PutLe(out, 0, 4);  // vertical resolution
    PutLe(out, 0, 4);  // colours used
    PutLe(out, 0, 4);  // colours important

    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb& pixel = canvas.At(x, y);
            out.push_back(ToByte(pixel.blue));
            out.push_back(ToByte(pixel.green));
            out.push_back(ToByte(pixel.red));
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}
