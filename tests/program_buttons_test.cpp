// The launcher's window and its four program buttons, driven from outside as
// a user would drive them.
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

struct ProgramButton {
    const wchar_t* caption;
    const wchar_t* pathTail;      // as it stands in the command line
    const wchar_t* programFile;  // the file that starts, relative to the installation
};

const ProgramButton kProgramButtons[] = {
    {L"Start Kavrun Mirrath", L"\\Kavrun", L"Kavrun.exe"},
    {L"Resource Converter", L"\\Cars\\Resource Converter.exe", L"Cars\\Resource Converter.exe"},
    {L"KVMReditor2", L"\\programs\\KVMReditor2.exe", L"programs\\KVMReditor2.exe"},
    {L" DDS Texture Editor", L"\\programs\\DDSTexEditor.exe", L"programs\\DDSTexEditor.exe"},
};

// Presses every program button once and checks what each start was given.
void ExpectEachProgramStarts(const Installation& installation, const std::wstring& launcherFolder,
                             const std::filesystem::path& workingFolder) {
    std::vector<ExpectedStart> presses;
    for (const ProgramButton& button : kProgramButtons)
        presses.push_back({button.caption, L"\"" + launcherFolder + button.pathTail + L"\"",
                           installation.Folder() / button.programFile});
    ExpectEachPressStarts(installation, workingFolder, presses);
}

TEST(Window, ShowsForm1AtItsDesignSizeAndStartsNothingByItself) {
    Installation installation;
    installation.AddGameAndTools();
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    ASSERT_NE(launcher.Window(), nullptr);

    RECT client{};
    GetClientRect(launcher.Window(), &client);
    EXPECT_EQ(client.right, 362);
    EXPECT_EQ(client.bottom, 556);
    for (const ProgramButton& button : kProgramButtons) EXPECT_NE(launcher.Button(button.caption), nullptr);

    // Give it time to do anything it might do on its own.
    Sleep(1000);
    EXPECT_EQ(launcher.ProcessesStarted(), 0u);
    EXPECT_TRUE(launcher.Records().empty());
}

TEST(Window, ClosingItEndsTheProgramWithNoQuestion) {
    Installation installation;
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    ASSERT_NE(launcher.Window(), nullptr);
    PostMessageW(launcher.Window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return launcher.HasEnded(); }));
}

TEST(ProgramButtons, StartTheirProgramsFromAFolderWithBlanksAndCyrillicLetters) {
    Installation installation(L"Kavrun Mirrath — Каврун Миррат");
    installation.AddGameAndTools();
    ExpectEachProgramStarts(installation, installation.Folder().wstring(), installation.Folder());
}

TEST(ProgramButtons, StartInTheLaunchersWorkingFolderWhereverThatIs) {
    Installation installation;
    installation.AddGameAndTools();
    TemporaryFolder elsewhere;
    ExpectEachProgramStarts(installation, installation.Folder().wstring(), elsewhere.Path());
}

TEST(ProgramButtons, StartFromADriveRootWithTwoSeparatorsInARow) {
    TemporaryFolder folder;
    DriveLetter drive(folder.Path());
    ASSERT_FALSE(drive.Root().empty()) << "no drive letter could be given to " << folder.Path();
    Installation installation = Installation::At(drive.Root());
    installation.AddGameAndTools();
    // The launcher folder is "X:\" and each tail begins with "\".
    ExpectEachProgramStarts(installation, drive.Root().wstring(), drive.Root());
}

TEST(ProgramButtons, TwoPressesStartTwoProcesses) {
    Installation installation;
    installation.AddGameAndTools();
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    launcher.Press(L"KVMReditor2");
    launcher.Press(L"KVMReditor2");
    const auto records = launcher.WaitForRecords(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].commandLine, records[1].commandLine);
    EXPECT_EQ(launcher.ProcessesStarted(), 2u);
}

TEST(ProgramButtons, AMissingProgramIsReportedAndTheWindowGoesOn) {
    Installation installation;
    installation.AddStandIn(L"Cars\\Resource Converter.exe");  // the game itself is missing
    RunningLauncher launcher(installation.Launcher(), installation.Folder());

    launcher.PressWithoutWaiting(L"Start Kavrun Mirrath");
    HWND box = launcher.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box reported the failed start";
    EXPECT_EQ(GetWindow(box, GW_OWNER), launcher.Window());
    const std::wstring text = TextOfWindow(box);
    const std::wstring commandLine = L"\"" + installation.Folder().wstring() + L"\\Kavrun\"";
    EXPECT_NE(text.find(commandLine), std::wstring::npos) << Narrow(text);
    EXPECT_NE(text.find(L"(error 2)"), std::wstring::npos) << Narrow(text);  // the file was not found
    EXPECT_EQ(launcher.ProcessesStarted(), 0u);

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_FALSE(launcher.HasEnded());
    EXPECT_TRUE(IsWindowVisible(launcher.Window()));

    launcher.Press(L"Resource Converter");
    const auto records = launcher.WaitForRecords(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, L"\"" + installation.Folder().wstring() + L"\\Cars\\Resource Converter.exe\"");
    EXPECT_EQ(launcher.ProcessesStarted(), 1u);
}

// Windows's reason for such a file names it ("%1 is not a valid Win32
// application."): the box fills the program in and reads as a sentence.
TEST(ProgramButtons, AFileThatIsNoProgramIsReportedByName) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {{"a text file", "KVMReditor2 settings\r\n"}, {"an empty file", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installation installation;
        const std::filesystem::path program = installation.Folder() / L"programs" / L"KVMReditor2.exe";
        std::filesystem::create_directories(program.parent_path());
        std::ofstream(program, std::ios::binary) << c.content;
        RunningLauncher launcher(installation.Launcher(), installation.Folder());

        launcher.PressWithoutWaiting(L"KVMReditor2");
        HWND box = launcher.WaitForMessageBox();
        ASSERT_NE(box, nullptr) << "no message box reported the failed start";
        const std::wstring text = TextOfWindow(box);
        EXPECT_EQ(text.find(L'%'), std::wstring::npos) << Narrow(text);
        EXPECT_NE(text.find(L"\"" + program.wstring() + L"\""), std::wstring::npos) << Narrow(text);
        // The reason's line names the program too, not only the command line.
        const size_t reason = text.find(L"(error 193)");
        ASSERT_NE(reason, std::wstring::npos) << Narrow(text);
        const size_t lineStart = text.rfind(L'\n', reason) + 1;
        EXPECT_NE(text.substr(lineStart, reason - lineStart).find(program.wstring()), std::wstring::npos)
            << Narrow(text);
        EXPECT_EQ(launcher.ProcessesStarted(), 0u);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    }
}

// The other tests count starts by the records that the stand-ins leave; Wine
// hands process ids out again, and no record may be lost when it does.
TEST(ProgramButtons, ManyQuickPressesLeaveARecordEach) {
    Installation installation;
    installation.AddGameAndTools();
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    constexpr size_t kPresses = 300;
    for (size_t press = 0; press < kPresses; ++press) {
        launcher.Press(L"Resource Converter");
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(launcher.ProcessesStarted(), kPresses);
    const auto records = launcher.WaitForRecords(kPresses);
    EXPECT_EQ(records.size(), kPresses);
    for (const LaunchRecord& record : records)
        EXPECT_EQ(record.commandLine, L"\"" + installation.Folder().wstring() + L"\\Cars\\Resource Converter.exe\"");
}

TEST(ProgramButtons, AThousandPressesLeaveNoHandleOpen) {
    Installation installation;
    installation.AddGameAndTools();
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    // The first press loads what every later press shares.
    launcher.Press(L"Resource Converter");
    launcher.WaitForRecords(1);
    const size_t before = launcher.OpenHandleCount();
    ASSERT_GT(before, 0u) << "the system's handle list did not count the launcher's handles";

    for (int press = 0; press < 1000; ++press) {
        launcher.Press(L"Resource Converter");
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(launcher.ProcessesStarted(), 1001u);
    // A little room for what the system itself keeps in the process; a
    // handle kept by each press would add a thousand.
    EXPECT_LE(launcher.OpenHandleCount(), before + 16);
}

}  // namespace
