// The five folder buttons and the two text-file buttons, driven through the
// launcher's real window: first with stand-ins for the file browser and the
// text editor that write down how they were started, then with the system's
// own programs.
#include "drive_letter.h"
#include "installation.h"
#include "running_launcher.h"
#include "start_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::wstring_view kLauncherFolder = L"<launcher folder>";

struct ViewButton {
    const wchar_t* caption;
    const wchar_t* program;      // the file that a bare program name finds in the launcher folder first
    const wchar_t* commandLine;  // as handed over, with kLauncherFolder standing for the launcher folder
};

const ViewButton kViewButtons[] = {
    {L"Car", L"explorer.exe", L"explorer Cars"},
    {L"maps", L"explorer.exe", L"explorer maps"},
    {L"system", L"explorer.exe", L"explorer system"},
    {L"parts", L"explorer.exe", L"explorer parts"},
    {L"QZ", L"explorer.exe", L"explorer qz"},
    {L"Readme", L"notepad.exe", L"notepad <launcher folder>\\mirr.txt"},
    {L"error.log", L"notepad.exe", L"notepad <launcher folder>\\error.log"},
};

std::wstring ExpectedCommandLine(const ViewButton& button, const std::wstring& launcherFolder) {
    std::wstring line = button.commandLine;
    if (const size_t at = line.find(kLauncherFolder); at != std::wstring::npos)
        line.replace(at, kLauncherFolder.size(), launcherFolder);
    return line;
}

void AddFileBrowserAndTextEditorStandIns(const Installation& installation) {
    installation.AddStandIn(L"explorer.exe");
    installation.AddStandIn(L"notepad.exe");
}

// Presses each of the seven buttons once and checks what its start was given.
void ExpectEachButtonHandsOverItsCommandLine(const Installation& installation, const std::wstring& launcherFolder,
                                              const std::filesystem::path& workingFolder) {
    std::vector<ExpectedStart> presses;
    for (const ViewButton& button : kViewButtons)
        presses.push_back({button.caption, ExpectedCommandLine(button, launcherFolder),
                           installation.Folder() / button.program});
    ExpectEachPressStarts(installation, workingFolder, presses);
}

TEST(FolderAndTextFileButtons, HandOverTheirCommandLinesFromAFolderWithBlanksAndCyrillicLetters) {
    Installation installation(L"Kavrun Mirrath — Каврун Миррат");
    AddFileBrowserAndTextEditorStandIns(installation);
    ExpectEachButtonHandsOverItsCommandLine(installation, installation.Folder().wstring(), installation.Folder());
}

TEST(FolderAndTextFileButtons, FromAnotherWorkingFolderStartThereAndStillNameTheLauncherFolder) {
    Installation installation;
    AddFileBrowserAndTextEditorStandIns(installation);
    TemporaryFolder elsewhere;
    ExpectEachButtonHandsOverItsCommandLine(installation, installation.Folder().wstring(), elsewhere.Path());
}

TEST(FolderAndTextFileButtons, FromADriveRootPutTwoSeparatorsInARowBeforeTheFileName) {
    TemporaryFolder folder;
    DriveLetter drive(folder.Path());
    ASSERT_FALSE(drive.Root().empty()) << "no drive letter could be given to " << folder.Path();
    Installation installation = Installation::At(drive.Root());
    AddFileBrowserAndTextEditorStandIns(installation);
    // The launcher folder is "X:\", so the readme becomes "notepad X:\\mirr.txt".
    ExpectEachButtonHandsOverItsCommandLine(installation, drive.Root().wstring(), drive.Root());
}

TEST(FolderAndTextFileButtons, TwoPressesStartTwoProcesses) {
    Installation installation;
    AddFileBrowserAndTextEditorStandIns(installation);
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    size_t pressed = 0;
    for (const wchar_t* caption : {L"parts", L"Readme"}) {
        SCOPED_TRACE(Narrow(caption));
        launcher.Press(caption);
        launcher.Press(caption);
        pressed += 2;
        const auto records = launcher.WaitForRecords(pressed);
        ASSERT_EQ(records.size(), pressed);
        EXPECT_EQ(records[pressed - 2].commandLine, records[pressed - 1].commandLine);
        EXPECT_EQ(launcher.ProcessesStarted(), pressed);
    }
}

// A window of the launcher's own other than Form1: a message box, say.
HWND OtherWindowOfLauncher(const RunningLauncher& launcher) {
    struct Search {
        DWORD processId;
        HWND form;
        HWND found = nullptr;
    } search{launcher.ProcessId(), launcher.Window()};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            auto* search = reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search->processId || window == search->form || !IsWindowVisible(window)) return TRUE;
            search->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct SystemProgramCase {
    const wchar_t* caption;
    const wchar_t* shownTitle;  // a part of the title of the window that shows the folder or file
};

TEST(FolderAndTextFileButtons, StartTheSystemsOwnFileBrowserAndTextEditor) {
    Installation installation;
    std::filesystem::create_directory(installation.Folder() / L"Cars");
    { std::ofstream(installation.Folder() / L"mirr.txt") << "Kavrun Mirrath\r\n"; }
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    ASSERT_NE(launcher.Window(), nullptr);

    const SystemProgramCase shown[] = {{L"Car", L"Cars"}, {L"Readme", L"mirr.txt"}};
    unsigned pressed = 0;
    for (const SystemProgramCase& press : shown) {
        SCOPED_TRACE(Narrow(press.caption));
        launcher.Press(press.caption);
        EXPECT_EQ(launcher.ProcessesStarted(), ++pressed);
        EXPECT_NE(launcher.WaitForWindowOfStartedProgram(press.shownTitle), nullptr)
            << "no window \"" << Narrow(press.shownTitle) << "\" came up";
        launcher.EndStartedPrograms();
    }
}

TEST(FolderAndTextFileButtons, AMissingFolderOrFileIsNoErrorOfTheLauncher) {
    Installation installation;  // holds no data folder, no readme and no error log
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    ASSERT_NE(launcher.Window(), nullptr);
    const std::wstring windowBefore = TextOfWindow(launcher.Window());

    unsigned pressed = 0;
    for (const wchar_t* caption : {L"maps", L"error.log"}) {
        SCOPED_TRACE(Narrow(caption));
        launcher.Press(caption);
        ++pressed;
        EXPECT_EQ(launcher.ProcessesStarted(), pressed);
        EXPECT_EQ(OtherWindowOfLauncher(launcher), nullptr) << Narrow(TextOfWindow(OtherWindowOfLauncher(launcher)));
        EXPECT_FALSE(launcher.HasEnded());
        EXPECT_TRUE(IsWindowVisible(launcher.Window()));
        EXPECT_EQ(TextOfWindow(launcher.Window()), windowBefore);
    }
    launcher.EndStartedPrograms();
}

}  // namespace
