// The form runtime on its own: Windows's reasons as it words them.
#include "start_checks.h"
#include "system_reason.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

TEST(SystemReason, FillsTheSubjectInWhereTheMessageNamesIt) {
    const std::wstring program = L"C:\\Games\\Kavrun Mirrath\\programs\\KVMReditor2.exe";
    const std::wstring filled = forms::SystemReason(ERROR_BAD_EXE_FORMAT, program);
    EXPECT_NE(filled.find(program), std::wstring::npos) << Narrow(filled);
    EXPECT_EQ(filled.find(L'%'), std::wstring::npos) << Narrow(filled);
    EXPECT_TRUE(filled.ends_with(L" (error 193)")) << Narrow(filled);
    EXPECT_EQ(filled.find(L'\n'), std::wstring::npos) << Narrow(filled);

    // Without a subject the placeholder stays as Windows wrote it.
    const std::wstring unfilled = forms::SystemReason(ERROR_BAD_EXE_FORMAT);
    EXPECT_NE(unfilled.find(L"%1"), std::wstring::npos) << Narrow(unfilled);
}

TEST(SystemReason, MessagesWithoutAPlaceholderStayAsTheyAre) {
    for (const DWORD error : {DWORD{ERROR_FILE_NOT_FOUND}, DWORD{ERROR_PATH_NOT_FOUND}, DWORD{ERROR_ACCESS_DENIED}}) {
        const std::wstring reason = forms::SystemReason(error, L"C:\\Games\\Kavrun");
        EXPECT_EQ(reason, forms::SystemReason(error));
        EXPECT_EQ(reason.find(L"Kavrun"), std::wstring::npos) << Narrow(reason);
        EXPECT_TRUE(reason.ends_with(L" (error " + std::to_wstring(error) + L")")) << Narrow(reason);
    }
}

}  // namespace
