// Draws the launcher's two pictures, the banner and the window background, and
// writes them as bitmap files into the folder given on the command line. The
// build embeds these files into the launcher; the output is the same on every
// run.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "background.h"
#include "banner.h"
#include "bmp_file.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw_pictures OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!WriteFile(folder / "banner.bmp", EncodeBmp(DrawBanner())) ||
        !WriteFile(folder / "background.bmp", EncodeBmp(DrawBackground()))) {
        std::cerr << "draw_pictures: cannot write into " << folder.string() << "\n";
        return 1;
    }
    return 0;
}
