#pragma once

#include <string>
#include <string_view>

// How each kind of button forms its command line. A path tail begins with
// "\" and is appended to the launcher folder as it stands.

// "<folder><tail>" in double quotation marks, so blanks in the path never
// split the program name; no arguments follow.
std::wstring ProgramCommandLine(std::wstring_view launcherFolder, std::wstring_view pathTail);

// "notepad <folder><tail>": the text editor takes the whole rest of its
// command line as one file name, so the path needs no quotation marks.
std::wstring TextFileCommandLine(std::wstring_view launcherFolder, std::wstring_view pathTail);

// The program that a command line names, read as Windows reads it: a first
// item in double quotation marks is taken whole, without them; otherwise the
// program ends at the first blank or tab.
std::wstring_view ProgramOfCommandLine(std::wstring_view commandLine);

// The folder part of a program file's full path: no trailing separator,
// except at a drive root ("C:\").
std::wstring FolderOfPath(std::wstring_view programPath);
