/*
 * Gives a folder a drive letter of its own under Wine for as long as the object lives. The
 * constructor gets the folder's host path through UnixPathOf, picks a free letter and asks Wine's
 * mount manager to map the letter to that path. The destructor sends the same request with an
 * empty path to take the letter away. Root stays empty when no letter was set.
 */
#include "drive_letter.h"

#include "installation.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <string>
#include <vector>

// Wine keeps its drive letters as links to Linux folders, and only its mount
// manager makes new ones (DefineDosDevice is not seen by file access there).
// This is the request that Wine's own configuration tool sends it.
namespace {

constexpr DWORD kDefineUnixDrive = CTL_CODE(static_cast<ULONG>('m'), 32, METHOD_BUFFERED,
                                            FILE_READ_ACCESS | FILE_WRITE_ACCESS);

struct UnixDriveRequest {
    ULONG size;
    ULONG type;
    ULONG fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    USHORT mountPointOffset;
    USHORT deviceOffset;
    USHORT labelOffset;
};

bool DefineUnixDrive(wchar_t letter, const std::string& unixFolder) {
    // The buffer holds the fixed header, then the folder path and its terminating zero. It is
    // zero-filled, so every field and offset that is not set stays 0.
    std::vector<char> request(sizeof(UnixDriveRequest) + unixFolder.size() + 1, '\0');
    auto* drive = reinterpret_cast<UnixDriveRequest*>(request.data());
    drive->size = static_cast<ULONG>(request.size());
    drive->letter = letter;
    if (unixFolder.empty()) {
        drive->type = DRIVE_NO_ROOT_DIR;  // takes the letter away again
    } else {
        drive->type = DRIVE_FIXED;
        // The offset counts from the start of the request, so the path lies right after the
        // header.
        drive->mountPointOffset = sizeof(UnixDriveRequest);
        std::memcpy(request.data() + sizeof(UnixDriveRequest), unixFolder.c_str(), unixFolder.size());
    }
    HANDLE manager = CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (manager == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    const BOOL done = DeviceIoControl(manager, kDefineUnixDrive, request.data(), static_cast<DWORD>(request.size()),
                                      nullptr, 0, &returned, nullptr);
    CloseHandle(manager);
    return done;
}

}  // namespace

DriveLetter::DriveLetter(const std::filesystem::path& folder) {
    const std::string unixFolder = UnixPathOf(folder);
    if (unixFolder.empty()) return;
    const DWORD used = GetLogicalDrives();
    // Letters are tried from Y down to M, but only the first free one is used. If defining it
    // fails, letter_ stays 0 and no other letter is tried.
    for (wchar_t letter = L'Y'; letter >= L'M'; --letter) {
        // Bit 0 of GetLogicalDrives is A, so Y is tested with bit 24.
        if (used & (1u << (letter - L'A'))) continue;
        if (DefineUnixDrive(letter, unixFolder)) letter_ = letter;
        return;
    }
}

DriveLetter::~DriveLetter() {
    // An empty path sends DRIVE_NO_ROOT_DIR, which removes the letter again.
    if (letter_) DefineUnixDrive(letter_, {});
}

std::filesystem::path DriveLetter::Root() const {
    if (!letter_) return {};
    return std::wstring{letter_, L':', L'\\'};
}
