#include "launch_command.h"

#include "command_lines.h"
#include "runtime_error.h"
#include "system_reason.h"

namespace {

// The process starter: starts the program and gives back its task identifier.
DWORD StartProcess(std::wstring_view commandLine, int windowStyle) {
    std::wstring line(commandLine);  // CreateProcessW may write into the text it is given
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowStyle);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        // Some of Windows's reasons name the program ("%1 is not a valid Win32
        // application."), so the box reads as a sentence.
        throw forms::RuntimeError(L"Cannot start the program.\n\n" +
                                  forms::SystemReason(error, ProgramOfCommandLine(commandLine)) +
                                  L"\n\nCommand line: " + std::wstring(commandLine));
    }
    // Nothing here waits for the program or watches it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

}  // namespace

void LaunchCommand(std::wstring_view commandLine, int windowStyle) {
    StartProcess(commandLine, windowStyle);  // the task identifier is of no use here
}
