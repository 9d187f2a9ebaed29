// The form runtime on its own, with small forms of the tests' making: what it
// says when a form cannot be built, the icon of a form that names none, and
// Windows's reasons as it words them.
#include "form_runtime.h"
#include "running_launcher.h"
#include "start_checks.h"
#include "system_reason.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

// Runs a form as a program's main thread does, on a thread of its own, so
// that the test can look at its windows from outside.
class FormThread {
public:
    explicit FormThread(const forms::FormDescription& form)
        : thread_([this, &form] {
              threadId_ = GetCurrentThreadId();
              result_ = forms::RunForm(form);
          }) {}
    ~FormThread() {
        if (thread_.joinable()) thread_.join();
    }
    FormThread(const FormThread&) = delete;
    FormThread& operator=(const FormThread&) = delete;

    // A visible top-level window of the form's thread of this class, or nullptr.
    HWND WaitForWindow(const wchar_t* className) const {
        struct Search {
            const wchar_t* className;
            HWND found = nullptr;
        } search{className};
        WaitUntil([&] {
            if (threadId_ == 0) return false;
            EnumThreadWindows(
                threadId_,
                [](HWND window, LPARAM lParam) {
                    auto* search = reinterpret_cast<Search*>(lParam);
                    if (!IsWindowVisible(window) || ClassOf(window) != search->className) return TRUE;
                    search->found = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        });
        return search.found;
    }

    // What RunForm returned, once the form's message loop has ended.
    int Result() {
        thread_.join();
        return result_;
    }

private:
    std::atomic<DWORD> threadId_{0};
    int result_ = -1;
    std::thread thread_;
};

constexpr unsigned char kNoBitmap[] = {'n', 'o', 't', ' ', 'a', ' ', 'b', 'i', 't', 'm', 'a', 'p'};
constexpr int kIconThatIsNotThere = 4242;

const forms::ControlDescription kBrokenPicture[] = {
    {.name = L"Command1", .kind = forms::ControlKind::Button, .caption = L"OK", .rect = {120, 120, 1200, 375},
     .tabIndex = 0, .stackingPlace = 1},
    {.name = L"Picture7", .kind = forms::ControlKind::PictureBox, .rect = {0, 600, 1500, 1500}, .tabIndex = 1,
     .stackingPlace = 2, .picture = kNoBitmap},
};
const forms::ControlDescription kOneButton[] = {
    {.name = L"Command1", .kind = forms::ControlKind::Button, .caption = L"OK", .rect = {120, 120, 1200, 375},
     .tabIndex = 0, .stackingPlace = 1},
};

// A form that cannot be built says why, in a box of its own, and the program
// then ends with 1 without ever showing the form.
TEST(FormThatCannotBeBuilt, SaysWhyInAMessageBox) {
    const struct {
        const char* what;
        forms::FormDescription form;
        std::wstring named;  // what the box must name
    } cases[] = {
        {"a picture that is no bitmap",
         {.name = L"FormA", .caption = L"Broken picture", .clientWidthTwips = 3000, .clientHeightTwips = 3000,
          .controls = kBrokenPicture},
         L"Picture7"},
        {"an icon that the program file lacks",
         {.name = L"FormB", .caption = L"Missing icon", .clientWidthTwips = 3000, .clientHeightTwips = 3000,
          .icon = kIconThatIsNotThere, .controls = kOneButton},
         std::to_wstring(kIconThatIsNotThere)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FormThread thread(c.form);
        HWND box = thread.WaitForWindow(L"#32770");
        ASSERT_NE(box, nullptr) << "no message box said why";
        EXPECT_EQ(TitleOf(box), c.form.caption);
        const std::wstring text = TextOfWindow(box);
        EXPECT_NE(text.find(c.named), std::wstring::npos) << Narrow(text);
        HWND formWindow = FindWindowW(L"FormsRuntimeForm", c.form.caption);
        EXPECT_TRUE(!formWindow || !IsWindowVisible(formWindow)) << "the form itself showed";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(thread.Result(), 1);
    }
}

TEST(FormWithoutAnIcon, ShowsTheSystemsGenericProgramIcon) {
    const forms::FormDescription form{.name = L"FormC", .caption = L"No icon named", .clientWidthTwips = 3000,
                                      .clientHeightTwips = 3000, .controls = kOneButton};
    FormThread thread(form);
    HWND window = thread.WaitForWindow(L"FormsRuntimeForm");
    ASSERT_NE(window, nullptr);
    // With no icon of its own set on the window, the window system shows its class's icon.
    EXPECT_EQ(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON)), LoadIconW(nullptr, IDI_APPLICATION));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(thread.Result(), 0);
}

// ---- Windows's reasons ---------------------------------------------------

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
