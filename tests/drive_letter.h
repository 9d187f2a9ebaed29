// A drive letter of its own for a folder, for as long as the object lives,
// so that a program can run from the root of a drive.
#pragma once

#include <filesystem>

class DriveLetter {
public:
    explicit DriveLetter(const std::filesystem::path& folder);
    ~DriveLetter();
    DriveLetter(const DriveLetter&) = delete;
    DriveLetter& operator=(const DriveLetter&) = delete;

    // "Q:\", or empty when no letter could be given.
    std::filesystem::path Root() const;

private:
    wchar_t letter_ = 0;
};
