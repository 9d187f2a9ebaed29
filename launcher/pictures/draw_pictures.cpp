// Draws the launcher's two pictures, the banner and the window background, and
// writes them as bitmap files into the folder given on the command line. The
// build embeds these files into the launcher; the output is the same on every
// run.
#include <filesystem>
#include <iostream>

#include "background.h"
#include "banner.h"
#include "bmp_file.h"
#include "generated_file.h"

// Wide arguments: narrow ones come in the ANSI code page, which lacks the
// letters of most folder names.
int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw_pictures OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!WriteWholeFile(folder / "banner.bmp", EncodeBmp(DrawBanner())) ||
        !WriteWholeFile(folder / "background.bmp", EncodeBmp(DrawBackground()))) {
        std::cerr << "draw_pictures: cannot write into " << folder.string() << "\n";
        return 1;
    }
    return 0;
}
