/*
 * Lays out test installations in temporary folders. BuiltFile maps a build path to Wine's Z:
 * drive, and UnixPathOf maps a Windows path back to the host path. TemporaryFolder makes a folder
 * with a unique name and removes it on destruction. The public Installation constructor creates
 * such a folder and copies in the launcher, sharing ownership of the root so copies keep it alive.
 * At owns no folder and leaves it in place.
 */
#include "installation.h"

#include <windows.h>

#include <memory>
#include <string_view>

std::filesystem::path BuiltFile(const char* linuxPath) {
    // The build's paths come as the compiler writes string literals, in UTF-8.
    std::filesystem::path path = L"Z:";
    // Viewing the bytes as char8_t makes std::filesystem::path read them as UTF-8, so non-ASCII
    // build paths convert correctly.
    path += std::u8string_view(reinterpret_cast<const char8_t*>(linuxPath));
    return path.make_preferred();
}

std::string UnixPathOf(const std::filesystem::path& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    // The Wine export is looked up at run time. Where kernel32 lacks it, the result is an empty
    // string.
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return {};
    char* unix = toUnix(path.c_str());
    if (!unix) return {};
    std::string unixPath(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return unixPath;
}

TemporaryFolder::TemporaryFolder() {
    // The counter is shared by every TemporaryFolder in the process. Together with the process id
    // it gives names like kavrun-test-1234-3, and the loop skips names that already exist.
    static int made = 0;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    do {
        path_ = base / (L"kavrun-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // This overload reports failures through `ignored` instead of throwing from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

Installation::Installation(const std::wstring& folderName)
    : root_(std::make_shared<TemporaryFolder>()), folder_(root_->Path() / folderName) {
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(BuiltFile(LAUNCHER_EXE), Launcher());
}

// The bool is not used. root_ stays null, so the folder is never removed.
Installation::Installation(std::filesystem::path folder, bool) : folder_(std::move(folder)) {
    // The existing folder may already hold a launcher, so it is overwritten.
    std::filesystem::copy_file(BuiltFile(LAUNCHER_EXE), Launcher(),
                               std::filesystem::copy_options::overwrite_existing);
}

Installation Installation::At(const std::filesystem::path& folder) { return Installation(folder, false); }

std::filesystem::path Installation::Launcher() const {
    return folder_ / BuiltFile(LAUNCHER_EXE).filename();
}

void Installation::AddStandIn(const std::filesystem::path& relativePath) const {
    const std::filesystem::path target = folder_ / relativePath;
    // This creates parent folders such as programs for programs\KVMReditor2.exe.
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(BuiltFile(STAND_IN_EXE), target, std::filesystem::copy_options::overwrite_existing);
}

void Installation::AddGameAndTools() const {
    for (const wchar_t* program : {L"Kavrun.exe", L"Cars\\Resource Converter.exe", L"programs\\KVMReditor2.exe",
                                   L"programs\\DDSTexEditor.exe"})
        AddStandIn(program);
}
