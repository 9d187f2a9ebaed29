// Reads the built launcher's resources the way Windows does and checks the
// program icon and the version record, and that nothing else is in the file.

#include "icon_image.h"
#include "installation.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::wstring LauncherPath() { return BuiltFile(LAUNCHER_EXE).wstring(); }

std::wstring FileNameOf(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

class LauncherResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        module_ = LoadLibraryExW(LauncherPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    }
    static void TearDownTestSuite() {
        if (module_ != nullptr) FreeLibrary(module_);
        module_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(module_, nullptr) << "cannot load the launcher as data"; }

    // The raw bytes of one resource, empty when it is not there.
    static std::span<const std::uint8_t> Resource(LPCWSTR type, WORD id, WORD language) {
        HRSRC found = FindResourceExW(module_, type, MAKEINTRESOURCEW(id), language);
        if (found == nullptr) return {};
        const void* data = LockResource(LoadResource(module_, found));
        return {static_cast<const std::uint8_t*>(data), SizeofResource(module_, found)};
    }

    static HMODULE module_;
};
HMODULE LauncherResources::module_ = nullptr;

constexpr WORD kNeutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// ---- What the file holds -------------------------------------------------

// One resource: type, id and language; a name string instead of a number for
// the type or id shows up as 0xFFFF.
using ResourceKey = std::tuple<unsigned, unsigned, unsigned>;
constexpr unsigned kNamed = 0xFFFF;

unsigned NumberOf(LPCWSTR typeOrName) {
    return IS_INTRESOURCE(typeOrName) ? static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(typeOrName)) : kNamed;
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR found) {
    reinterpret_cast<std::set<ResourceKey>*>(found)->emplace(NumberOf(type), NumberOf(name), language);
    return TRUE;
}
BOOL CALLBACK CollectName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
    EnumResourceLanguagesW(module, type, name, CollectLanguage, found);
    return TRUE;
}
BOOL CALLBACK CollectType(HMODULE module, LPWSTR type, LONG_PTR found) {
    EnumResourceNamesW(module, type, CollectName, found);
    return TRUE;
}

TEST_F(LauncherResources, HoldsTheIconAndVersionRecordAndNothingElse) {
    std::set<ResourceKey> found;
    EnumResourceTypesW(module_, CollectType, reinterpret_cast<LONG_PTR>(&found));
    const std::set<ResourceKey> expected{
        {14, 1, kNeutral},     // RT_GROUP_ICON
        {3, 30001, kNeutral},  // RT_ICON
        {3, 30002, kNeutral},
        {3, 30003, kNeutral},
        {16, 1, kEnglishUs},   // RT_VERSION
    };
    EXPECT_EQ(found, expected);
}

// ---- The icon group ------------------------------------------------------

struct GroupEntry {
    unsigned width, height, colours, planes, bitsPerPixel, bytes, id;
};

constexpr GroupEntry kGroupEntries[] = {
    {32, 32, 2, 1, 1, 304, 30001},
    {32, 32, 16, 1, 4, 744, 30002},
    {16, 16, 16, 1, 4, 296, 30003},
};

TEST_F(LauncherResources, IconGroupListsTheThreeImagesInOrder) {
    const auto group = Resource(RT_GROUP_ICON, 1, kNeutral);
    ASSERT_EQ(group.size(), 6u + 3 * 14);
    EXPECT_EQ(Word(group, 0), 0);  // reserved
    EXPECT_EQ(Word(group, 2), 1);  // icons
    EXPECT_EQ(Word(group, 4), 3);
    for (std::size_t i = 0; i < std::size(kGroupEntries); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        const GroupEntry& want = kGroupEntries[i];
        const std::size_t at = 6 + 14 * i;
        EXPECT_EQ(group[at], want.width);
        EXPECT_EQ(group[at + 1], want.height);
        EXPECT_EQ(group[at + 2], want.colours);
        EXPECT_EQ(group[at + 3], 0);  // reserved
        EXPECT_EQ(Word(group, at + 4), want.planes);
        EXPECT_EQ(Word(group, at + 6), want.bitsPerPixel);
        EXPECT_EQ(Dword(group, at + 8), want.bytes);
        EXPECT_EQ(Word(group, at + 12), want.id);
    }
}

// Windows picks the image that suits the size and colour depth asked for.
TEST_F(LauncherResources, WindowsPicksTheImageForEachUse) {
    const auto group = Resource(RT_GROUP_ICON, 1, kNeutral);
    ASSERT_FALSE(group.empty());
    auto* directory = const_cast<PBYTE>(group.data());
    EXPECT_EQ(LookupIconIdFromDirectoryEx(directory, TRUE, 32, 32, LR_DEFAULTCOLOR), 30002);
    EXPECT_EQ(LookupIconIdFromDirectoryEx(directory, TRUE, 16, 16, LR_DEFAULTCOLOR), 30003);
    EXPECT_EQ(LookupIconIdFromDirectoryEx(directory, TRUE, 32, 32, LR_MONOCHROME), 30001);
}

// ---- The icon images -----------------------------------------------------

enum Colour : std::uint32_t {  // 0xRRGGBB
    kBlack = 0x000000,
    kWhite = 0xFFFFFF,
    kAqua = 0x00FFFF,
    kSilver = 0xC0C0C0,
    kGrey = 0x808080,
};

const std::uint32_t kStandardPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
const std::uint32_t kTwoColourPalette[2] = {0x000000, 0xFFFFFF};


struct Sample {
    int x, y;
    std::uint32_t colour;  // for a pixel outside the figure: what the colour bits hold
    bool outside;
};

// Points in and around the 32x32 figure (window at columns 5..22, rows 6..26;
// title strip stepping down from row 8 to row 11; arrow at columns 23..28,
// rows 21..25, tip at (28,23)), with their 16-colour value.
const Sample kLargeFigure[] = {
    // Outside: corners of the image, beside and above the sloping top, around the arrow.
    {0, 0, kBlack, true}, {31, 31, kBlack, true}, {4, 6, kBlack, true}, {6, 6, kBlack, true},
    {5, 5, kBlack, true}, {22, 10, kBlack, true}, {23, 10, kBlack, true}, {23, 20, kBlack, true},
    {28, 22, kBlack, true}, {28, 24, kBlack, true}, {29, 23, kBlack, true}, {5, 22, kBlack, true},
    {21, 26, kBlack, true}, {22, 27, kBlack, true}, {23, 26, kBlack, true},
    // The outline: the four corners, the sloping top and bottom.
    {5, 6, kBlack, false}, {5, 21, kBlack, false}, {22, 11, kBlack, false}, {22, 26, kBlack, false},
    {6, 7, kBlack, false}, {13, 8, kBlack, false}, {21, 10, kBlack, false}, {6, 22, kBlack, false},
    {21, 25, kBlack, false}, {5, 14, kBlack, false}, {22, 18, kBlack, false},
    // Title strip, one tread per row, with the black line under it.
    {6, 8, kAqua, false}, {9, 8, kAqua, false}, {10, 9, kAqua, false}, {14, 10, kAqua, false},
    {18, 11, kAqua, false}, {21, 11, kAqua, false}, {6, 9, kBlack, false}, {21, 12, kBlack, false},
    // Shade under the title bar, and the softened steps of the bottom edge.
    {6, 10, kSilver, false}, {21, 13, kSilver, false}, {6, 21, kSilver, false}, {10, 22, kSilver, false},
    {14, 23, kSilver, false}, {18, 24, kSilver, false},
    // White client area.
    {6, 11, kWhite, false}, {13, 16, kWhite, false}, {21, 14, kWhite, false}, {7, 21, kWhite, false},
    {21, 24, kWhite, false},
    // The arrow.
    {23, 21, kGrey, false}, {23, 25, kGrey, false}, {26, 22, kGrey, false}, {28, 23, kGrey, false},
};

// Points in and around the 16x16 figure (window at columns 2..11, rows 3..13;
// title strip stepping down from row 4 to row 6; arrow at columns 12..14,
// rows 10..12).
const Sample kSmallFigure[] = {
    {0, 0, kBlack, true}, {15, 15, kBlack, true}, {1, 3, kBlack, true}, {2, 2, kBlack, true},
    {11, 4, kBlack, true}, {2, 12, kBlack, true}, {10, 14, kBlack, true}, {14, 10, kBlack, true},
    {14, 12, kBlack, true}, {15, 11, kBlack, true}, {12, 9, kBlack, true},
    {2, 3, kBlack, false}, {2, 11, kBlack, false}, {11, 5, kBlack, false}, {11, 13, kBlack, false},
    {6, 4, kBlack, false}, {7, 12, kBlack, false},
    {3, 4, kAqua, false}, {7, 5, kAqua, false}, {10, 6, kAqua, false}, {3, 5, kBlack, false},
    {3, 6, kSilver, false}, {10, 8, kSilver, false}, {6, 11, kSilver, false}, {9, 12, kSilver, false},
    {3, 7, kWhite, false}, {6, 9, kWhite, false}, {10, 12, kWhite, false},
    {12, 10, kGrey, false}, {12, 12, kGrey, false}, {14, 11, kGrey, false},
};

// The 2-colour image keeps the outline of the 32x32 figure: lines and arrow
// black, the rest of the window white, and white under the mask outside.
std::uint32_t InTwoColours(const Sample& sample) {
    if (sample.outside) return kWhite;
    return sample.colour == kBlack || sample.colour == kGrey ? kBlack : kWhite;
}

struct ImageCase {
    WORD id;
    int size;
    unsigned bitsPerPixel;
    std::size_t bytes;
    std::span<const std::uint32_t> palette;
    std::span<const Sample> samples;
    bool twoColour;
};

void PrintTo(const ImageCase& image, std::ostream* out) { *out << "icon image " << image.id; }

const ImageCase kImages[] = {
    {30001, 32, 1, 304, kTwoColourPalette, kLargeFigure, true},
    {30002, 32, 4, 744, kStandardPalette, kLargeFigure, false},
    {30003, 16, 4, 296, kStandardPalette, kSmallFigure, false},
};

class IconImages : public LauncherResources, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(IconImages, HeaderSizeAndPalette) {
    const ImageCase& want = GetParam();
    const auto bytes = Resource(RT_ICON, want.id, kNeutral);
    ASSERT_EQ(bytes.size(), want.bytes);
    EXPECT_EQ(Dword(bytes, 0), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(Dword(bytes, 4), unsigned(want.size));
    EXPECT_EQ(Dword(bytes, 8), unsigned(want.size * 2));  // colour bitmap and mask
    EXPECT_EQ(Word(bytes, 12), 1);                        // planes
    EXPECT_EQ(Word(bytes, 14), want.bitsPerPixel);
    EXPECT_EQ(Dword(bytes, 16), unsigned(BI_RGB));
    const IconImage image{bytes};
    ASSERT_EQ(image.paletteSize(), want.palette.size());
    for (unsigned i = 0; i < want.palette.size(); ++i) {
        EXPECT_EQ(image.paletteEntry(i), want.palette[i]) << "palette entry " << i;
    }
    // The colour table, the two bitmaps and nothing after them.
    EXPECT_EQ(image.maskBits() + IconImage::Stride(want.size, 1) * want.size, want.bytes);
}

TEST_P(IconImages, FigurePixelsAndMask) {
    const ImageCase& want = GetParam();
    const auto bytes = Resource(RT_ICON, want.id, kNeutral);
    ASSERT_EQ(bytes.size(), want.bytes);
    const IconImage image{bytes};
    for (const Sample& sample : want.samples) {
        SCOPED_TRACE("pixel (" + std::to_string(sample.x) + "," + std::to_string(sample.y) + ")");
        EXPECT_EQ(image.masked(sample.x, sample.y), sample.outside);
        EXPECT_EQ(image.colour(sample.x, sample.y), want.twoColour ? InTwoColours(sample) : sample.colour);
    }
}

// Every pixel under the mask holds the colour that leaves the ground as it is
// (black) or, in the 2-colour image, inverts it (white); the 16-colour images
// use only the figure's five colours.
TEST_P(IconImages, OnlyTheFiguresColours) {
    const ImageCase& want = GetParam();
    const auto bytes = Resource(RT_ICON, want.id, kNeutral);
    ASSERT_EQ(bytes.size(), want.bytes);
    const IconImage image{bytes};
    const std::set<std::uint32_t> figureColours =
        want.twoColour ? std::set<std::uint32_t>{kBlack, kWhite}
                       : std::set<std::uint32_t>{kBlack, kWhite, kAqua, kSilver, kGrey};
    const std::uint32_t outside = want.twoColour ? kWhite : kBlack;
    int maskedPixels = 0;
    for (int y = 0; y < want.size; ++y) {
        for (int x = 0; x < want.size; ++x) {
            if (image.masked(x, y)) {
                ++maskedPixels;
                EXPECT_EQ(image.colour(x, y), outside) << "(" << x << "," << y << ")";
            } else {
                EXPECT_EQ(figureColours.count(image.colour(x, y)), 1u) << "(" << x << "," << y << ")";
            }
        }
    }
    // Neither all ground nor all figure.
    EXPECT_GT(maskedPixels, want.size * want.size / 2);
    EXPECT_LT(maskedPixels, want.size * want.size);
}

TEST_P(IconImages, WindowsAcceptsTheImage) {
    const ImageCase& want = GetParam();
    const auto bytes = Resource(RT_ICON, want.id, kNeutral);
    ASSERT_EQ(bytes.size(), want.bytes);
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(bytes.data()), DWORD(bytes.size()), TRUE,
                                          0x00030000, want.size, want.size, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr);
    DestroyIcon(icon);
}

INSTANTIATE_TEST_SUITE_P(Each, IconImages, ::testing::ValuesIn(kImages),
                         [](const auto& info) { return "Icon" + std::to_string(info.param.id); });

// ---- The version record ---------------------------------------------------

class VersionRecord : public LauncherResources {
protected:
    void SetUp() override {
        LauncherResources::SetUp();
        const std::wstring path = LauncherPath();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0u);
        info_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info_.data()));
    }

    // The value at `subBlock`, or an empty span when the record lacks it; the
    // size is the one VerQueryValueW gives (characters for a string).
    std::span<const std::uint8_t> Query(const std::wstring& subBlock, UINT* length = nullptr) {
        void* value = nullptr;
        UINT size = 0;
        if (!VerQueryValueW(info_.data(), subBlock.c_str(), &value, &size) || value == nullptr) return {};
        if (length != nullptr) *length = size;
        return {static_cast<const std::uint8_t*>(value), size};
    }

    std::vector<std::uint8_t> info_;
};

TEST_F(VersionRecord, FixedPart) {
    UINT length = 0;
    const auto fixed = Query(L"\\", &length);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, fixed.data(), sizeof info);
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(info.dwStrucVersion, 0x00010000u);
    EXPECT_EQ(info.dwFileVersionMS, 0x00010000u);  // 1.0
    EXPECT_EQ(info.dwFileVersionLS, 0u);           // .0.0
    EXPECT_EQ(info.dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(info.dwProductVersionLS, 0u);
    EXPECT_EQ(info.dwFileFlagsMask, 0u);
    EXPECT_EQ(info.dwFileFlags, 0u);
    EXPECT_EQ(info.dwFileOS, DWORD(VOS__WINDOWS32));
    EXPECT_EQ(info.dwFileType, DWORD(VFT_APP));
    EXPECT_EQ(info.dwFileSubtype, 0u);
    EXPECT_EQ(info.dwFileDateMS, 0u);
    EXPECT_EQ(info.dwFileDateLS, 0u);
}

TEST_F(VersionRecord, OneTranslationEnglishUnicode) {
    const auto translation = Query(L"\\VarFileInfo\\Translation");
    ASSERT_EQ(translation.size(), 4u);
    EXPECT_EQ(Word(translation, 0), 0x0409);
    EXPECT_EQ(Word(translation, 2), 0x04B0);
}

struct VersionString {
    const wchar_t* key;
    std::wstring value;
};

std::vector<VersionString> ExpectedStrings() {
    const std::wstring fileName = FileNameOf(LauncherPath());
    return {
        {L"CompanyName", L"Kavrun Workshop"},
        {L"ProductName", L"Kavrun Launcher"},
        {L"FileVersion", L"1.00"},
        {L"ProductVersion", L"1.00"},
        {L"InternalName", fileName.substr(0, fileName.rfind(L'.'))},
        {L"OriginalFilename", fileName},
    };
}

TEST_F(VersionRecord, StringsReadAsWritten) {
    for (const VersionString& want : ExpectedStrings()) {
        SCOPED_TRACE(std::string(want.key, want.key + std::wcslen(want.key)));
        const auto value = Query(std::wstring(L"\\StringFileInfo\\040904B0\\") + want.key);
        ASSERT_FALSE(value.empty());
        EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(value.data())), want.value);
    }
}

TEST_F(VersionRecord, StringsTheTableLacksAreNotFound) {
    for (const wchar_t* key : {L"FileDescription", L"Comments", L"LegalCopyright"}) {
        EXPECT_TRUE(Query(std::wstring(L"\\StringFileInfo\\040904B0\\") + key).empty());
    }
    EXPECT_TRUE(Query(L"\\StringFileInfo\\040904E4\\CompanyName").empty());
}

// One node of the record as stored: length, value length, type, key, value,
// children; each node and each value starts on a 4-byte boundary.
struct Node {
    std::wstring key;
    std::wstring text;  // the value of a string node, without its terminator
    unsigned valueLength = 0;
    std::vector<Node> children;
};

Node ParseNode(std::span<const std::uint8_t> record, std::size_t at) {
    auto align = [](std::size_t offset) { return (offset + 3) & ~std::size_t{3}; };
    Node node;
    const std::size_t end = at + Word(record, at);
    node.valueLength = Word(record, at + 2);
    const bool isText = Word(record, at + 4) == 1;
    std::size_t offset = at + 6;
    while (Word(record, offset) != 0) {
        node.key += wchar_t(Word(record, offset));
        offset += 2;
    }
    offset = align(offset + 2);
    if (isText) {
        for (unsigned i = 0; i < node.valueLength && Word(record, offset + 2 * i) != 0; ++i) {
            node.text += wchar_t(Word(record, offset + 2 * i));
        }
        offset += 2 * node.valueLength;
    } else {
        offset += node.valueLength;
    }
    for (offset = align(offset); offset < end; offset = align(offset + Word(record, offset))) {
        node.children.push_back(ParseNode(record, offset));
    }
    return node;
}

TEST_F(VersionRecord, RawRecordHoldsOneStringTableInOrderAndNoMore) {
    const auto record = Resource(RT_VERSION, 1, kEnglishUs);
    ASSERT_FALSE(record.empty());
    const Node root = ParseNode(record, 0);
    EXPECT_EQ(root.key, L"VS_VERSION_INFO");
    EXPECT_EQ(root.valueLength, sizeof(VS_FIXEDFILEINFO));
    ASSERT_EQ(root.children.size(), 2u);

    const Node& fileInfo = root.children[0];
    EXPECT_EQ(fileInfo.key, L"StringFileInfo");
    ASSERT_EQ(fileInfo.children.size(), 1u);
    const Node& table = fileInfo.children[0];
    EXPECT_EQ(table.key, L"040904B0");
    const std::vector<VersionString> expected = ExpectedStrings();
    ASSERT_EQ(table.children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Node& string = table.children[i];
        EXPECT_EQ(string.key, expected[i].key);
        EXPECT_EQ(string.text, expected[i].value);
        // The stored length counts the text and one terminator, nothing more.
        EXPECT_EQ(string.valueLength, expected[i].value.size() + 1) << "for " << i;
        EXPECT_TRUE(string.children.empty());
    }

    const Node& varInfo = root.children[1];
    EXPECT_EQ(varInfo.key, L"VarFileInfo");
    ASSERT_EQ(varInfo.children.size(), 1u);
    EXPECT_EQ(varInfo.children[0].key, L"Translation");
    EXPECT_EQ(varInfo.children[0].valueLength, 4u);
}

// ---- The file header -----------------------------------------------------

// The launcher file's headers and section table, read straight from its bytes.
class LauncherHeader : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(std::filesystem::path(LauncherPath()), std::ios::binary);
        ASSERT_TRUE(file) << "cannot open the launcher";
        bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes_.size(), sizeof(IMAGE_DOS_HEADER));
        IMAGE_DOS_HEADER dos{};
        std::memcpy(&dos, bytes_.data(), sizeof dos);
        ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
        ASSERT_LE(dos.e_lfanew + sizeof nt_, bytes_.size());
        std::memcpy(&nt_, bytes_.data() + dos.e_lfanew, sizeof nt_);
        ASSERT_EQ(nt_.Signature, DWORD(IMAGE_NT_SIGNATURE));
        ASSERT_EQ(nt_.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
        const std::size_t table =
            dos.e_lfanew + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt_.FileHeader.SizeOfOptionalHeader;
        sections_.resize(nt_.FileHeader.NumberOfSections);
        ASSERT_LE(table + sections_.size() * sizeof(IMAGE_SECTION_HEADER), bytes_.size());
        std::memcpy(sections_.data(), bytes_.data() + table, sections_.size() * sizeof(IMAGE_SECTION_HEADER));
    }

    // Where the data at this address of the loaded image lies in the file.
    std::size_t FileOffset(DWORD address) const {
        for (const IMAGE_SECTION_HEADER& section : sections_)
            if (address >= section.VirtualAddress && address < section.VirtualAddress + section.SizeOfRawData)
                return address - section.VirtualAddress + section.PointerToRawData;
        ADD_FAILURE() << "no section holds the address " << address;
        return 0;
    }
    std::string TextAt(DWORD address) const {
        const std::size_t at = FileOffset(address);
        return std::string(reinterpret_cast<const char*>(bytes_.data() + at),
                           strnlen(reinterpret_cast<const char*>(bytes_.data() + at), bytes_.size() - at));
    }

    std::vector<std::uint8_t> bytes_;
    IMAGE_NT_HEADERS64 nt_{};
    std::vector<IMAGE_SECTION_HEADER> sections_;
};

TEST_F(LauncherHeader, ImageVersionIsOnePointZero) {
    EXPECT_EQ(nt_.OptionalHeader.MajorImageVersion, 1);
    EXPECT_EQ(nt_.OptionalHeader.MinorImageVersion, 0);
}

TEST_F(LauncherHeader, AWindowsProgramFor64BitWindows) {
    EXPECT_EQ(nt_.FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(nt_.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    EXPECT_FALSE(nt_.FileHeader.Characteristics & IMAGE_FILE_DLL);
}

// What a release ships carries nothing that depends on when or where it was
// built, and nothing that only a debugger reads.
TEST_F(LauncherHeader, AReleaseCarriesNoTimeStampSymbolsOrDebugData) {
    EXPECT_EQ(nt_.FileHeader.TimeDateStamp, 0u);
    if (!RELEASE_BUILD) GTEST_SKIP() << "only a release build is stripped";
    EXPECT_EQ(nt_.FileHeader.PointerToSymbolTable, 0u);
    EXPECT_EQ(nt_.FileHeader.NumberOfSymbols, 0u);
    EXPECT_EQ(nt_.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG].Size, 0u);
    for (const IMAGE_SECTION_HEADER& section : sections_) {
        const std::string name(reinterpret_cast<const char*>(section.Name),
                               strnlen(reinterpret_cast<const char*>(section.Name), IMAGE_SIZEOF_SHORT_NAME));
        // Long names such as ".debug_info" stand in the symbol table's strings as "/4" and the like.
        EXPECT_FALSE(name.starts_with(".debug") || name.starts_with("/")) << name;
    }
}

// One file that runs wherever Windows does: every DLL it needs is one of Windows's own.
TEST_F(LauncherHeader, ImportsOnlyWindowsOwnDlls) {
    const IMAGE_DATA_DIRECTORY imports = nt_.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    ASSERT_GT(imports.Size, 0u);
    wchar_t system[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    std::set<std::string> names;
    for (std::size_t at = FileOffset(imports.VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        ASSERT_LE(at + sizeof(IMAGE_IMPORT_DESCRIPTOR), bytes_.size());
        IMAGE_IMPORT_DESCRIPTOR descriptor{};
        std::memcpy(&descriptor, bytes_.data() + at, sizeof descriptor);
        if (descriptor.Name == 0) break;
        names.insert(TextAt(descriptor.Name));
    }
    EXPECT_TRUE(names.contains("KERNEL32.dll") && names.contains("USER32.dll"));
    for (const std::string& name : names) {
        const std::filesystem::path inSystem = std::filesystem::path(system) / name;
        EXPECT_TRUE(std::filesystem::exists(inSystem)) << name << " is not in " << std::filesystem::path(system);
    }
}

} // namespace
