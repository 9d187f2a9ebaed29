/*
 * Packs numbers little-endian and writes a byte buffer as the whole of a binary file, replacing
 * any earlier content.
 */
#include "generated_file.h"

#include <fstream>

void AppendLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

bool WriteWholeFile(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is tested after close, so a failed flush also returns false.
    return static_cast<bool>(out);
}
