// The icon that the launcher's window shows in its title bar and task bar,
// read from outside as the window system gets it: Wine hands a window's icons
// to the X server as its _NET_WM_ICON property (ARGB rows, one image for each
// size), which the host's own xprop prints.
#include "icon_image.h"
#include "installation.h"
#include "running_launcher.h"
#include "start_checks.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ShownIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // rows from the top, 0xAARRGGBB
};

// `text` as one word of the host's shell, whatever it holds: in single quotes,
// where each single quote of its own ends the quotes, stands escaped and
// begins them again.
std::string ShellWord(const std::string& text) {
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Runs a shell command on the host and gives what it wrote to `output`. Wine
// starts a host program without waiting for it, so the command writes into a
// temporary file and renames it when done.
std::string RunOnHost(const std::string& command) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / L"output.txt";
    const std::string hostOutput = UnixPathOf(output);
    if (hostOutput.empty()) {
        ADD_FAILURE() << "Wine did not name the host path of " << output;
        return {};
    }
    const std::string part = ShellWord(hostOutput + ".part");
    const std::string script = command + " >" + part + " && mv " + part + " " + ShellWord(hostOutput);
    // Host paths are UTF-8, and Wine hands a host program its arguments so.
    const std::u8string utf8Script(script.begin(), script.end());
    std::wstring commandLine = L"Z:\\bin\\sh -c \"" + std::filesystem::path(utf8Script).wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "the host's shell did not start: error " << GetLastError();
        return {};
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!WaitUntil([&] { return std::filesystem::exists(output); })) {
        ADD_FAILURE() << "no output from: " << command;
        return {};
    }
    std::ifstream in(output, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The icons of the window as the X server holds them.
std::vector<ShownIcon> IconsOnScreen(HWND window) {
    const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    if (xWindow == 0) {
        ADD_FAILURE() << "the window has no X window";
        return {};
    }
    // One line: the property's name, then every number, comma-separated.
    const std::string printed = RunOnHost("xprop -id " + std::to_string(xWindow) +
                                          " -notype -f _NET_WM_ICON 32c ' $0+' _NET_WM_ICON");
    std::istringstream numbers(printed.substr(std::min(printed.find(' '), printed.size())));
    std::vector<std::uint32_t> values;
    for (std::string item; std::getline(numbers, item, ',');)
        if (item.find_first_of("0123456789") != std::string::npos) values.push_back(std::stoul(item));

    std::vector<ShownIcon> icons;
    for (size_t at = 0; at + 2 <= values.size();) {
        ShownIcon icon{static_cast<int>(values[at]), static_cast<int>(values[at + 1]), {}};
        const size_t pixels = static_cast<size_t>(icon.width) * icon.height;
        at += 2;
        if (at + pixels > values.size()) {
            ADD_FAILURE() << "the icon property ends inside an image: " << printed.substr(0, 200);
            break;
        }
        icon.argb.assign(values.begin() + static_cast<std::ptrdiff_t>(at),
                         values.begin() + static_cast<std::ptrdiff_t>(at + pixels));
        at += pixels;
        icons.push_back(std::move(icon));
    }
    return icons;
}

// One image of the program icon, as the launcher's file holds it.
std::vector<std::uint8_t> IconImageInLauncher(WORD id) {
    HMODULE launcher = LoadLibraryExW(BuiltFile(LAUNCHER_EXE).c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!launcher) return {};
    std::vector<std::uint8_t> bytes;
    if (HRSRC found = FindResourceW(launcher, MAKEINTRESOURCEW(id), RT_ICON)) {
        const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(launcher, found)));
        bytes.assign(data, data + SizeofResource(launcher, found));
    }
    FreeLibrary(launcher);
    return bytes;
}

// The title bar shows the small image and the task bar and Alt+Tab the large
// one: each size is its own image of the program icon, not the other scaled.
TEST(WindowIcon, EachSizeIsTheProgramIconsOwnImage) {
    Installation installation;
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    ASSERT_NE(launcher.Window(), nullptr);
    const std::vector<ShownIcon> shown = IconsOnScreen(launcher.Window());

    const struct {
        int size;
        WORD image;
    } sizes[] = {{GetSystemMetrics(SM_CXICON), 30002}, {GetSystemMetrics(SM_CXSMICON), 30003}};
    ASSERT_EQ(sizes[0].size, 32);
    ASSERT_EQ(sizes[1].size, 16);
    EXPECT_EQ(shown.size(), 2u);
    for (const auto& [size, id] : sizes) {
        SCOPED_TRACE("icon image " + std::to_string(id));
        const auto icon = std::find_if(shown.begin(), shown.end(), [&](const ShownIcon& i) { return i.width == size; });
        ASSERT_NE(icon, shown.end()) << "no " << size << " x " << size << " icon on the window";
        ASSERT_EQ(icon->height, size);
        const std::vector<std::uint8_t> bytes = IconImageInLauncher(id);
        ASSERT_FALSE(bytes.empty());
        const IconImage image{bytes};
        ASSERT_EQ(image.width(), size);

        int differing = 0;
        std::string first;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t pixel = icon->argb[static_cast<size_t>(y * size + x)];
                // Where the mask is set the ground shows through; elsewhere the palette colour, opaque.
                const bool same = image.masked(x, y) ? (pixel >> 24) == 0 : pixel == (0xFF000000u | image.colour(x, y));
                if (!same && differing++ == 0) {
                    std::ostringstream where;
                    where << "(" << x << "," << y << ") shows " << std::hex << pixel << ", the image holds "
                          << image.colour(x, y) << (image.masked(x, y) ? " under the mask" : "");
                    first = where.str();
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first: " << first;
    }
}

}  // namespace
