#include "system_reason.h"

#include <vector>

namespace forms {

std::wstring SystemReason(DWORD error, std::optional<std::wstring_view> subject) {
    // FormatMessage reads as many arguments as the message has inserts, up to
    // %99, so every one of them gets an entry: the subject for %1, and for the
    // others their own placeholder, which leaves them as they were.
    std::vector<std::wstring> inserts;
    for (int number = 1; number <= 99; ++number) inserts.push_back(L"%" + std::to_wstring(number));
    if (subject) inserts[0] = std::wstring(*subject);
    std::vector<DWORD_PTR> arguments;
    for (const std::wstring& insert : inserts) arguments.push_back(reinterpret_cast<DWORD_PTR>(insert.c_str()));

    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, reinterpret_cast<va_list*>(arguments.data()));
    std::wstring reason = length ? std::wstring(text, length) : L"Unknown error";
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
        reason.pop_back();
    return reason + L" (error " + std::to_wstring(error) + L")";
}

}  // namespace forms
