// How the buttons form their command lines, and where the launcher finds its
// own folder.
#include "command_lines.h"
#include "installation.h"
#include "launch_command.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

namespace {

struct JoinCase {
    const wchar_t* folder;
    const wchar_t* tail;
    const wchar_t* program;   // as a program button forms it
    const wchar_t* textFile;  // as a text-file button forms it
};

TEST(CommandLines, JoinFolderAndTailWithoutAddingOrRemovingAnything) {
    const JoinCase cases[] = {
        {L"C:\\Games\\Kavrun", L"\\Kavrun", L"\"C:\\Games\\Kavrun\\Kavrun\"", L"notepad C:\\Games\\Kavrun\\Kavrun"},
        // Blanks stay inside the quotation marks, and bare after "notepad ".
        {L"C:\\Program Files\\Kavrun Mirrath", L"\\Cars\\Resource Converter.exe",
         L"\"C:\\Program Files\\Kavrun Mirrath\\Cars\\Resource Converter.exe\"",
         L"notepad C:\\Program Files\\Kavrun Mirrath\\Cars\\Resource Converter.exe"},
        // At a drive root the folder already ends in a separator: two in a row.
        {L"D:\\", L"\\mirr.txt", L"\"D:\\\\mirr.txt\"", L"notepad D:\\\\mirr.txt"},
        {L"E:\\Игры\\Каврун", L"\\error.log", L"\"E:\\Игры\\Каврун\\error.log\"", L"notepad E:\\Игры\\Каврун\\error.log"},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(ProgramCommandLine(c.folder, c.tail), c.program);
        EXPECT_EQ(TextFileCommandLine(c.folder, c.tail), c.textFile);
    }
}

// What a failure report names as the program: the first item, read the way
// Windows reads a command line.
TEST(CommandLines, TheProgramIsTheFirstItem) {
    const struct {
        const wchar_t* commandLine;
        const wchar_t* program;
    } cases[] = {
        {L"\"C:\\Program Files\\Kavrun Mirrath\\Cars\\Resource Converter.exe\"",
         L"C:\\Program Files\\Kavrun Mirrath\\Cars\\Resource Converter.exe"},
        {L"\"D:\\\\Kavrun\"", L"D:\\\\Kavrun"},
        {L"explorer Cars", L"explorer"},
        {L"notepad C:\\Program Files\\Kavrun Mirrath\\mirr.txt", L"notepad"},
        {L"notepad\tC:\\mirr.txt", L"notepad"},
        {L"C:\\Games\\Kavrun.exe", L"C:\\Games\\Kavrun.exe"},
        {L"\"C:\\unclosed quotation", L"C:\\unclosed quotation"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramOfCommandLine(c.commandLine), c.program) << std::filesystem::path(c.commandLine);
}

TEST(LauncherFolder, IsTheFolderPartOfTheProgramPath) {
    const struct {
        const wchar_t* path;
        const wchar_t* folder;
    } cases[] = {
        {L"C:\\Games\\Kavrun Mirrath\\KavrunLauncher.exe", L"C:\\Games\\Kavrun Mirrath"},
        {L"C:\\KavrunLauncher.exe", L"C:\\"},  // a drive root keeps its separator
        {L"\\\\server\\games\\KavrunLauncher.exe", L"\\\\server\\games"},
        {L"\\\\?\\C:\\KavrunLauncher.exe", L"\\\\?\\C:\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << std::filesystem::path(c.path);
}

TEST(LauncherFolder, NamesTheFolderOfTheRunningProgram) {
    const std::filesystem::path expected = BuiltFile(TEST_EXE).parent_path();
    EXPECT_TRUE(std::filesystem::equivalent(LauncherFolder(), expected)) << std::filesystem::path(LauncherFolder());
    EXPECT_NE(LauncherFolder().back(), L'\\');
}

// No program starts from a folder path this long, but a module loads from
// one, and the lookup is the same for both.
TEST(LauncherFolder, HoldsAFolderPathLongerThanMaxPath) {
    TemporaryFolder temporary;
    std::wstring deep = L"\\\\?\\" + temporary.Path().wstring();
    while (deep.size() < 2 * MAX_PATH) deep += L"\\a folder with a long name, " + std::to_wstring(deep.size());
    std::filesystem::create_directories(deep);
    const std::wstring module = deep + L"\\any_module.dll";
    ASSERT_TRUE(CopyFileW(BuiltFile(ANY_MODULE_DLL).c_str(), module.c_str(), FALSE));

    HMODULE loaded = LoadLibraryW(module.c_str());
    ASSERT_NE(loaded, nullptr) << "error " << GetLastError();
    const std::wstring folder = FolderOfModule(loaded);
    FreeLibrary(loaded);

    EXPECT_GT(folder.size(), static_cast<size_t>(MAX_PATH));
    // Windows may hand the path back with or without the long-path prefix.
    const std::wstring plain = deep.substr(4);
    EXPECT_TRUE(folder == deep || folder == plain) << std::filesystem::path(folder);
}

}  // namespace
