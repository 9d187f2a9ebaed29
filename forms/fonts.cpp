#include "fonts.h"

#include <string>
#include <vector>

namespace forms {
namespace {

HFONT CreateFace(const FontDescription& font, int dotsPerInch, const wchar_t* face, BYTE precision) {
    // A negative height asks for the character height, which is what a point size means.
    const int height = -MulDiv(font.hundredthsOfPoint, dotsPerInch, 7200);
    return CreateFontW(height, 0, 0, 0, font.weight, font.italic, FALSE, FALSE, font.charset, precision,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// A bitmap font has few sizes and only made-up bold and italic, and a font
// without a letter shows a box or a question mark in its place: neither will do.
bool Suits(HFONT font, std::wstring_view text) {
    if (!font) return false;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    bool suits = GetTextMetricsW(dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE);
    if (suits && !text.empty()) {
        std::vector<WORD> glyphs(text.size());
        suits = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                                 GGI_MARK_NONEXISTING_GLYPHS) == text.size();
        for (WORD glyph : glyphs) suits = suits && glyph != 0xFFFF;
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    return suits;
}

std::wstring RealisedFace(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return face;
}

int CALLBACK CollectTrueTypeFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType, LPARAM faces) {
    // Faces that begin with '@' are the same faces turned for vertical writing.
    if ((fontType & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != L'@')
        reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
    return 1;
}

std::vector<std::wstring> TrueTypeFaces(BYTE charset) {
    std::vector<std::wstring> faces;
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    HDC dc = CreateCompatibleDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, CollectTrueTypeFace, reinterpret_cast<LPARAM>(&faces), 0);
    DeleteDC(dc);
    return faces;
}

}  // namespace

HFONT CreateControlFont(const FontDescription& font, int dotsPerInch, std::wstring_view text) {
    HFONT requested = CreateFace(font, dotsPerInch, font.face, OUT_DEFAULT_PRECIS);
    if (Suits(requested, text)) return requested;

    // First the TrueType face that the font mapper likes best for this
    // character set, then every TrueType face in turn.
    std::vector<std::wstring> faces = TrueTypeFaces(font.charset);
    if (HFONT mappersChoice = CreateFace(font, dotsPerInch, L"", OUT_TT_ONLY_PRECIS)) {
        faces.insert(faces.begin(), RealisedFace(mappersChoice));
        DeleteObject(mappersChoice);
    }
    for (const std::wstring& face : faces) {
        HFONT fallback = CreateFace(font, dotsPerInch, face.c_str(), OUT_TT_ONLY_PRECIS);
        if (Suits(fallback, text)) {
            DeleteObject(requested);
            return fallback;
        }
        if (fallback) DeleteObject(fallback);
    }
    // Nothing better exists: the requested face at least shows what it can.
    return requested;
}

}  // namespace forms
