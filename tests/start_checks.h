// Checks shared by the tests of the buttons: what each press started.
#pragma once

#include "installation.h"

#include <filesystem>
#include <span>
#include <string>

// One press and the start it should make.
struct ExpectedStart {
    std::wstring caption;
    std::wstring commandLine;
    std::filesystem::path program;  // the file that should run
};

// Starts the launcher in `workingFolder`, presses each button once in turn
// and checks each start: the exact command line, the program that ran, its
// working folder and show state 1; and that nothing else started.
void ExpectEachPressStarts(const Installation& installation, const std::filesystem::path& workingFolder,
                           std::span<const ExpectedStart> presses);

bool SameFile(const std::wstring& a, const std::filesystem::path& b);

// For test messages.
std::string Narrow(const std::wstring& text);
