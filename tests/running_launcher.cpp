#include "running_launcher.h"

#include "start_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// Criteria handed to MatchTopLevel through the LPARAM of EnumWindows; an empty title or class name
// matches any, and found stays nullptr until some window matches.
struct WindowSearch {
    DWORD processId;
    std::wstring_view title;
    std::wstring_view className;
    HWND found = nullptr;
};

// Skips windows of other processes and hidden windows, then compares title and class exactly;
// returning FALSE stops EnumWindows, so when several windows match, the first one in enumeration
// order wins.
BOOL CALLBACK MatchTopLevel(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    if (!search->title.empty() && TitleOf(window) != search->title) return TRUE;
    if (!search->className.empty() && ClassOf(window) != search->className) return TRUE;
    search->found = window;
    return FALSE;
}

// Looks once and does not wait: it returns the first matching visible top-level window of
// processId, or nullptr.
HWND FindTopLevel(DWORD processId, std::wstring_view title, std::wstring_view className) {
    WindowSearch search{processId, title, className};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Appends each enumerated window's text with a newline, and returns TRUE so that enumeration goes
// on to every child.
BOOL CALLBACK CollectText(HWND window, LPARAM lParam) {
    auto* text = reinterpret_cast<std::wstring*>(lParam);
    text->append(TitleOf(window)).append(L"\n");
    return TRUE;
}

// Reads the file as raw UTF-16 and splits it at newlines; only text that is followed by a newline
// counts as a line, so a last line with no newline after it is dropped.
LaunchRecord ReadRecord(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only whole characters are copied, so a trailing odd byte is left out: a 9-byte file gives a
    // 4-character string built from its first 8 bytes.
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(wchar_t)),
              reinterpret_cast<char*>(text.data()));
    std::vector<std::wstring> lines;
    for (size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Pads with empty strings, or cuts extra lines, to exactly four, so the indexing below stays
    // in range; a record whose fourth line is missing or empty reads as show state -2.
    lines.resize(4);
    // std::stoi throws when the fourth line does not begin with a number, and that exception ends
    // the test.
    return LaunchRecord{lines[0], lines[1], lines[2], lines[3].empty() ? -2 : std::stoi(lines[3])};
}

// The extended handle list of the whole system; under Wine the per-process
// handle count answers 0, while this list does count a process's handles.
struct HandleEntry {
    void* object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG grantedAccess;
    USHORT creatorBackTraceIndex;
    USHORT objectTypeIndex;
    ULONG attributes;
    ULONG reserved;
};
// Header of the buffer that the query fills: count entries follow in place, starting at entries.
struct HandleList {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};
constexpr ULONG kSystemExtendedHandleInformation = 64;
constexpr LONG kStatusInfoLengthMismatch = static_cast<LONG>(0xC0000004);
using QuerySystemInformation = LONG(NTAPI*)(ULONG, void*, ULONG, ULONG*);

}  // namespace

// Blocks for up to WaitUntil's default patience until the form appears; on a failed start it
// records a test failure and leaves process_ zeroed, which the destructor checks.
RunningLauncher::RunningLauncher(const std::filesystem::path& launcher, const std::filesystem::path& workingFolder) {
    // The launcher hands its environment on to what it starts, and so the
    // stand-ins learn where to write.
    SetEnvironmentVariableW(L"LAUNCH_RECORD_DIR", records_.Path().c_str());

    // Wine starts its desktop process with the first program that asks for
    // the desktop; asked here, that start does not land in the launcher's job.
    GetDesktopWindow();

    // Closing the last handle to this job ends every process still in it, so a test that stops
    // early leaves nothing running.
    job_ = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + launcher.wstring() + L"\"";
    // The process starts suspended so that it is in the job before it runs any code; every process
    // it starts afterwards then lands in the job too and is counted.
    if (!CreateProcessW(launcher.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        workingFolder.c_str(), &startup, &process_)) {
        ADD_FAILURE() << "the launcher did not start: error " << GetLastError();
        return;
    }
    AssignProcessToJobObject(job_, process_.hProcess);
    ResumeThread(process_.hThread);
    // Polls for a visible top-level window titled "Form1" of any class; window_ keeps the last
    // result and stays nullptr if the deadline passes.
    WaitUntil([&] { return (window_ = FindTopLevel(process_.dwProcessId, L"Form1", L"")) != nullptr; });
    if (!window_) ADD_FAILURE() << "the launcher showed no window \"Form1\"";
}

// Ends the launcher and everything it started, all at once through the job, and waits up to 10
// seconds for the launcher; the job handle is closed even when no process started.
RunningLauncher::~RunningLauncher() {
    if (process_.hProcess) {
        TerminateJobObject(job_, 0);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    CloseHandle(job_);
    // Removes the variable from this test process's environment, so processes started later do not
    // inherit this folder.
    SetEnvironmentVariableW(L"LAUNCH_RECORD_DIR", nullptr);
}

// Polls with a zero timeout, so it never blocks.
bool RunningLauncher::HasEnded() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }

// Searches only the form's direct children of class "Button" with this caption; the result is
// nullptr when the form was never found.
HWND RunningLauncher::Button(std::wstring_view caption) const {
    return window_ ? FindWindowExW(window_, nullptr, L"Button", std::wstring(caption).c_str()) : nullptr;
}

void RunningLauncher::Press(std::wstring_view caption) {
    HWND button = Button(caption);
    ASSERT_NE(button, nullptr) << "no button captioned \"" << std::string(caption.begin(), caption.end()) << "\"";
    DWORD_PTR result = 0;
    // Sends BM_CLICK and waits up to 20 seconds for the launcher to handle it; a nonzero return
    // means the click was handled in time.
    if (SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 20000, &result)) return;
    // A press that stops in the launcher's error box reads as what the box
    // says, and the box goes, so that the launcher can be closed.
    HWND box = FindTopLevel(process_.dwProcessId, L"", L"#32770");
    // A timeout with no dialog box of the launcher open means the launcher is held up by something
    // else.
    if (!box) FAIL() << "the launcher did not finish the press";
    const std::wstring text = TextOfWindow(box);
    // The box's text is read before the box is told to close; posting the message means dismissing
    // it cannot block the test.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    FAIL() << "the press stopped in the launcher's message box:\n" << Narrow(text);
}

// Posts the click and returns at once, so a modal box that the press opens does not block the
// test; WaitForMessageBox can then find that box.
void RunningLauncher::PressWithoutWaiting(std::wstring_view caption) {
    HWND button = Button(caption);
    ASSERT_NE(button, nullptr);
    PostMessageW(button, BM_CLICK, 0, 0);
}

// Each call rescans the folder and reads every known record again, so a record file that changes
// later is read as it is now.
std::vector<LaunchRecord> RunningLauncher::Records() const {
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(records_.Path()))
        if (entry.path().extension() == L".rec") files.emplace_back(entry.last_write_time(), entry.path());
    // Records that appeared together since the last look are ordered by time.
    std::sort(files.begin(), files.end());
    // Files seen before keep their place and only new ones are appended, so each record keeps its
    // index across calls; new files sort by write time, and by path when the times are equal.
    for (const auto& file : files)
        if (std::find(recordFiles_.begin(), recordFiles_.end(), file.second) == recordFiles_.end())
            recordFiles_.push_back(file.second);
    std::vector<LaunchRecord> records;
    for (const auto& file : recordFiles_) records.push_back(ReadRecord(file));
    return records;
}

// If the deadline passes first, it returns whatever is there, which can be fewer than count, so
// callers check the size.
std::vector<LaunchRecord> RunningLauncher::WaitForRecords(size_t count) const {
    WaitUntil([&] { return Records().size() >= count; });
    return Records();
}

// TotalProcesses counts every process that has ever been in the job, ended ones included: the
// launcher plus two starts gives 3, which is returned as 2.
unsigned RunningLauncher::ProcessesStarted() const {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    QueryInformationJobObject(job_, JobObjectBasicAccountingInformation, &accounting, sizeof accounting, nullptr);
    return accounting.TotalProcesses > 0 ? accounting.TotalProcesses - 1 : 0;  // less the launcher itself
}

std::vector<DWORD> RunningLauncher::StartedProcessIds() const {
    // Room for the header's own entry plus 4096 more IDs; a failed query gives an empty list.
    std::vector<char> buffer(sizeof(JOBOBJECT_BASIC_PROCESS_ID_LIST) + 4096 * sizeof(ULONG_PTR));
    auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer.data());
    if (!QueryInformationJobObject(job_, JobObjectBasicProcessIdList, list, static_cast<DWORD>(buffer.size()),
                                   nullptr))
        return {};
    std::vector<DWORD> ids;
    // Lists only the processes still in the job, and leaves out the launcher's own ID.
    for (DWORD i = 0; i < list->NumberOfProcessIdsInList; ++i) {
        const auto id = static_cast<DWORD>(list->ProcessIdList[i]);
        if (id != process_.dwProcessId) ids.push_back(id);
    }
    return ids;
}

// A process that cannot be opened is skipped; each one that is opened is waited on for up to 10
// seconds after it is terminated.
void RunningLauncher::EndStartedPrograms() const {
    for (const DWORD id : StartedProcessIds()) {
        if (HANDLE started = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
            TerminateProcess(started, 0);
            WaitForSingleObject(started, 10000);
            CloseHandle(started);
        }
    }
}

// Each poll refreshes the process IDs, because the program may start after the wait begins, and
// then takes the first visible top-level window owned by one of them whose title contains
// titlePart; the match is case-sensitive, and an empty titlePart matches any title.
HWND RunningLauncher::WaitForWindowOfStartedProgram(std::wstring_view titlePart) const {
    struct Search {
        std::vector<DWORD> processIds;
        std::wstring_view titlePart;
        HWND found = nullptr;
    } search{{}, titlePart};
    // Has no captures, so it converts to the plain function pointer that EnumWindows takes; its
    // state travels in lParam.
    const auto match = [](HWND window, LPARAM lParam) -> BOOL {
        auto* search = reinterpret_cast<Search*>(lParam);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (!IsWindowVisible(window) ||
            std::find(search->processIds.begin(), search->processIds.end(), owner) == search->processIds.end() ||
            TitleOf(window).find(search->titlePart) == std::wstring::npos)
            return TRUE;
        search->found = window;
        return FALSE;
    };
    WaitUntil([&] {
        search.processIds = StartedProcessIds();
        EnumWindows(match, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    return search.found;
}

HWND RunningLauncher::WaitForMessageBox() const {
    HWND box = nullptr;
    // Matches any visible top-level window of the launcher with the standard dialog class
    // "#32770", the class that message boxes use.
    WaitUntil([&] { return (box = FindTopLevel(process_.dwProcessId, L"", L"#32770")) != nullptr; });
    return box;
}

// Counts the entries in the system-wide handle list that belong to the launcher's process; a
// failed query reads as 0.
size_t RunningLauncher::OpenHandleCount() const {
    // Looked up once for the whole test process and kept in a static.
    static const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    std::vector<char> buffer(1 << 20);
    ULONG needed = 0;
    LONG status;
    // Grows the buffer until the list fits: a 1 MiB buffer with a reported need of 3 MiB grows to
    // max(2 MiB, 3 MiB + 64 KiB).
    while ((status = query(kSystemExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()),
                           &needed)) == kStatusInfoLengthMismatch)
        buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 65536));
    // A negative status means the query failed.
    if (status < 0) return 0;
    const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
    return static_cast<size_t>(std::count_if(list->entries, list->entries + list->count, [&](const HandleEntry& entry) {
        return entry.processId == process_.dwProcessId;
    }));
}

// Class names longer than 63 characters come back cut short, and a failed call leaves the zeroed
// buffer, which gives an empty string.
std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring TitleOf(HWND window) {
    // Sizes the buffer to the reported length plus the terminator, then shrinks it to the count
    // actually copied, so the result has no trailing nulls.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring TextOfWindow(HWND window) {
    // The window's own text comes first, then the text of each descendant, each followed by a
    // newline; EnumChildWindows reaches grandchildren as well.
    std::wstring text = TitleOf(window) + L"\n";
    EnumChildWindows(window, CollectText, reinterpret_cast<LPARAM>(&text));
    return text;
}
