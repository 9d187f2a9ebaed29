// Reads a bitmap file's header fields and pixels straight from its bytes, so
// that tests can look at the pictures exactly as they are built in.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>

struct Colour {
    int red;
    int green;
    int blue;
};

class BitmapFile {
public:
    static constexpr int kFileHeaderBytes = 14;
    static constexpr int kInfoHeaderBytes = 40;
    static constexpr int kPixelOffset = kFileHeaderBytes + kInfoHeaderBytes;

    explicit BitmapFile(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::uint16_t Word(size_t at) const { return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8); }
    std::uint32_t Dword(size_t at) const { return Word(at) | static_cast<std::uint32_t>(Word(at + 2)) << 16; }
    std::int32_t Long(size_t at) const { return static_cast<std::int32_t>(Dword(at)); }

    int Width() const { return Long(18); }
    int Height() const { return Long(22); }
    size_t RowBytes() const { return (static_cast<size_t>(Width()) * 3 + 3) / 4 * 4; }

    // Column c, row r counted from the top left, as a viewer shows it.
    Colour Pixel(int c, int r) const {
        const size_t at =
            kPixelOffset + (static_cast<size_t>(Height()) - 1 - r) * RowBytes() + 3 * static_cast<size_t>(c);
        return {bytes_[at + 2], bytes_[at + 1], bytes_[at]};
    }
    COLORREF PixelRef(int c, int r) const {
        const Colour p = Pixel(c, r);
        return RGB(p.red, p.green, p.blue);
    }

private:
    std::span<const unsigned char> bytes_;
};
