// What the picture generators share for writing what they draw: numbers in
// the little-endian byte order of Windows's file formats, and whole files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Appends the `bytes` lowest bytes of `value`, lowest first.
void AppendLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes);

// Writes `bytes` as the whole content of the file; false when it cannot.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const unsigned char> bytes);
