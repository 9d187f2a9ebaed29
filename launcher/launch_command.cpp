#include "launch_command.h"

#include "command_lines.h"
#include "runtime_error.h"

#include <windows.h>

namespace {

std::wstring SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length ? std::wstring(text, length) : L"Unknown error";
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
        reason.pop_back();
    return reason + L" (error " + std::to_wstring(error) + L")";
}

// The full path of the running program file. Paths longer than MAX_PATH are
// real (a deep game folder), so the buffer grows until the path fits.
std::wstring ProgramFilePath(HMODULE program) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(program, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            throw forms::RuntimeError(L"Cannot look up the launcher's folder: the path of the running program "
                                      L"is not available.\n\n" + SystemReason(GetLastError()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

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
        throw forms::RuntimeError(L"Cannot start the program.\n\n" + SystemReason(error) + L"\n\nCommand line: " +
                                  std::wstring(commandLine));
    }
    // Nothing here waits for the program or watches it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

}  // namespace

std::wstring LauncherFolder() {
    HMODULE program = GetModuleHandleW(nullptr);
    if (!program)
        throw forms::RuntimeError(L"Cannot look up the launcher's folder: the running program is not known.\n\n" +
                                  SystemReason(GetLastError()));
    return FolderOfPath(ProgramFilePath(program));
}

void LaunchCommand(std::wstring_view commandLine, int windowStyle) {
    StartProcess(commandLine, windowStyle);  // the task identifier is of no use here
}
