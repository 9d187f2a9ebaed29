/*
 * Helpers behind the button tests: comparing paths as the files they name, turning wide text into
 * UTF-8 for messages, and running one launcher through a list of presses while checking each start
 * it makes.
 */
#include "start_checks.h"

#include "running_launcher.h"

#include <gtest/gtest.h>

// Compares the files themselves, so different spellings of one path match; the error_code form
// returns false rather than throwing when a path does not exist.
bool SameFile(const std::wstring& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

std::string Narrow(const std::wstring& text) {
    // Goes through std::filesystem::path to get the UTF-8 bytes.
    const std::u8string utf8 = std::filesystem::path(text).u8string();
    return std::string(utf8.begin(), utf8.end());
}

void ExpectEachPressStarts(const Installation& installation, const std::filesystem::path& workingFolder,
                           std::span<const ExpectedStart> presses) {
    RunningLauncher launcher(installation.Launcher(), workingFolder);
    ASSERT_NE(launcher.Window(), nullptr);
    size_t pressed = 0;
    for (const ExpectedStart& press : presses) {
        SCOPED_TRACE(Narrow(press.caption));
        launcher.Press(press.caption);
        // Each press has to add exactly one record; the newest one is last because Records keeps
        // first-seen order.
        const auto records = launcher.WaitForRecords(++pressed);
        ASSERT_EQ(records.size(), pressed);
        const LaunchRecord& started = records.back();
        EXPECT_EQ(started.commandLine, press.commandLine);
        EXPECT_TRUE(SameFile(started.program, press.program)) << Narrow(started.program);
        EXPECT_TRUE(SameFile(started.workingFolder, workingFolder)) << Narrow(started.workingFolder);
        EXPECT_EQ(started.showState, 1);
    }
    // Counts every process the job ever held, so an extra start from any press fails this check
    // even if it wrote no record.
    EXPECT_EQ(launcher.ProcessesStarted(), pressed);
}
