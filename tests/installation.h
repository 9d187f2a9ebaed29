// A game installation laid out in a fresh temporary folder: the built
// launcher, stand-in programs that record how they were started, and the
// data folders and files that the buttons name. Removed when it goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A file that the build made, as a Windows path: under Wine the Linux root is drive Z:.
std::filesystem::path BuiltFile(const char* linuxPath);
// And back: the host's own path of a Windows path, empty where Wine knows none.
std::string UnixPathOf(const std::filesystem::path& path);

// A folder of its own under the temporary folder, removed with everything in it when it goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Installation {
public:
    // `folderName` is the installation folder's own name; it may hold blanks
    // and letters of any script.
    explicit Installation(const std::wstring& folderName = L"Kavrun Mirrath");

    // An installation in a folder that already exists (a drive root, say).
    static Installation At(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path Launcher() const;

    // Puts the recording stand-in program at `relativePath` (folders made as needed).
    void AddStandIn(const std::filesystem::path& relativePath) const;
    // The game as Kavrun.exe and its three tools, where the program buttons look for them.
    void AddGameAndTools() const;

private:
    explicit Installation(std::filesystem::path folder, bool ownsFolder);
    std::shared_ptr<TemporaryFolder> root_;
    std::filesystem::path folder_;
};
