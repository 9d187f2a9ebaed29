#include "launch_command.h"

#include "command_lines.h"
#include "runtime_error.h"
#include "system_reason.h"

std::wstring FolderOfModule(HMODULE module) {
    // Paths longer than MAX_PATH are real (a deep game folder), so the buffer
    // grows until the whole path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            // Taken first: the string work around it may set the last error again.
            const DWORD error = GetLastError();
            throw forms::RuntimeError(L"Cannot look up the launcher's folder: the path of the running program "
                                      L"is not available.\n\n" + forms::SystemReason(error));
        }
        if (length < path.size()) {
            path.resize(length);
            return FolderOfPath(path);
        }
        path.resize(path.size() * 2);
    }
}

std::wstring LauncherFolder() {
    HMODULE program = GetModuleHandleW(nullptr);
    if (!program) {
        const DWORD error = GetLastError();
        throw forms::RuntimeError(L"Cannot look up the launcher's folder: the running program is not known.\n\n" +
                                  forms::SystemReason(error));
    }
    return FolderOfModule(program);
}
