/*
 * Turns a Windows error code into the system's message text, trimmed of trailing line breaks and
 * blanks, with the numeric code appended.
 */
#include "system_reason.h"

std::wstring SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length ? std::wstring(text, length) : L"Unknown error";
    LocalFree(text);
    // System messages end in a line break, which would otherwise come before the code.
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
        reason.pop_back();
    return reason + L" (error " + std::to_wstring(error) + L")";
}
