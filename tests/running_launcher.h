// The launcher started as its own process, the way a user starts it, and
// driven from outside through its real window. Everything it starts runs in
// one job with it, so that the test can count the starts and nothing
// outlives the test.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "installation.h"

// How one stand-in program was started, as it wrote it down.
struct LaunchRecord {
    std::wstring program;        // its own full path
    std::wstring commandLine;    // exactly as it received it
    std::wstring workingFolder;  // its current folder at start
    int showState;               // the show state it was asked for, -1 for none
};

// Polls `condition` until it holds or a generous deadline passes; the
// deadline only stops a test that would otherwise hang.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds patience = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class RunningLauncher {
public:
    RunningLauncher(const std::filesystem::path& launcher, const std::filesystem::path& workingFolder);
    ~RunningLauncher();
    RunningLauncher(const RunningLauncher&) = delete;
    RunningLauncher& operator=(const RunningLauncher&) = delete;

    DWORD ProcessId() const { return process_.dwProcessId; }
    bool HasEnded() const;
    // The launcher's visible top-level window "Form1", or nullptr.
    HWND Window() const { return window_; }
    // The launcher's button with this caption, or nullptr.
    HWND Button(std::wstring_view caption) const;

    // Presses the button as a click does, and returns once the launcher has
    // handled the press. Fails the test if the launcher does not answer.
    void Press(std::wstring_view caption);
    // Presses the button without waiting, for a press that is expected to
    // stop in a message box.
    void PressWithoutWaiting(std::wstring_view caption);

    // Every record the stand-ins have written so far, oldest first.
    std::vector<LaunchRecord> Records() const;
    // Waits until at least `count` records are there, then returns them all.
    std::vector<LaunchRecord> WaitForRecords(size_t count) const;
    // How many processes the launcher has started so far.
    unsigned ProcessesStarted() const;
    // Ends every process that the launcher has started, leaving the launcher.
    void EndStartedPrograms() const;
    // A visible top-level window of a program that the launcher started, with
    // `titlePart` in its title; waits for it, nullptr once the patience runs out.
    HWND WaitForWindowOfStartedProgram(std::wstring_view titlePart) const;

    // An error box that the launcher shows, or nullptr once the patience runs out.
    HWND WaitForMessageBox() const;
    // How many handles the launcher holds open right now.
    size_t OpenHandleCount() const;

private:
    // The processes that the launcher has started and that still run.
    std::vector<DWORD> StartedProcessIds() const;

    TemporaryFolder records_;
    // Each record file in the order in which it was first seen: file times
    // are too coarse to tell apart two starts in quick succession.
    mutable std::vector<std::filesystem::path> recordFiles_;
    HANDLE job_ = nullptr;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// A window's class name, and the text that it shows in its title or on its face.
std::wstring ClassOf(HWND window);
std::wstring TitleOf(HWND window);

// All the text that a window and its children show, one line each.
std::wstring TextOfWindow(HWND window);
