/*
 * Builds the command lines the buttons start and reads them back: a program path is quoted whole,
 * a text file goes to notepad unquoted, and a program's full path is cut to its folder.
 */
#include "command_lines.h"

std::wstring ProgramCommandLine(std::wstring_view launcherFolder, std::wstring_view pathTail) {
    std::wstring line;
    // Two more characters for the quotation marks.
    line.reserve(launcherFolder.size() + pathTail.size() + 2);
    line.append(L"\"").append(launcherFolder).append(pathTail).append(L"\"");
    return line;
}

std::wstring TextFileCommandLine(std::wstring_view launcherFolder, std::wstring_view pathTail) {
    std::wstring line(L"notepad ");
    line.append(launcherFolder).append(pathTail);
    return line;
}

std::wstring_view ProgramOfCommandLine(std::wstring_view commandLine) {
    if (commandLine.starts_with(L'"')) {
        const std::wstring_view quoted = commandLine.substr(1);
        // Without a closing quote, find gives npos and the whole rest is taken.
        return quoted.substr(0, quoted.find(L'"'));
    }
    return commandLine.substr(0, commandLine.find_first_of(L" \t"));
}

std::wstring FolderOfPath(std::wstring_view programPath) {
    const size_t separator = programPath.find_last_of(L'\\');
    if (separator == std::wstring_view::npos) return std::wstring(programPath);
    const bool atDriveRoot = separator > 0 && programPath[separator - 1] == L':';
    // C:\x.exe gives C:\, while C:\G\x.exe gives C:\G.
    return std::wstring(programPath.substr(0, atDriveRoot ? separator + 1 : separator));
}
