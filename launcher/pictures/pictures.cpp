#include "pictures.h"

// The bitmap files that draw_pictures made at build time, copied byte for byte
// into the program's read-only data: they are no resources of the program
// file, and nothing reads a picture from disk at run time. The build names
// the folder that holds them as the assembler's include folder.
asm(R"(
    .section .rdata,"dr"
    .balign 4
    .globl launcher_banner_bmp_begin
launcher_banner_bmp_begin:
    .incbin "banner.bmp"
    .globl launcher_banner_bmp_end
launcher_banner_bmp_end:
    .balign 4
    .globl launcher_background_bmp_begin
launcher_background_bmp_begin:
    .incbin "background.bmp"
    .globl launcher_background_bmp_end
launcher_background_bmp_end:
    .text
)");

extern "C" const unsigned char launcher_banner_bmp_begin[];
extern "C" const unsigned char launcher_banner_bmp_end[];
extern "C" const unsigned char launcher_background_bmp_begin[];
extern "C" const unsigned char launcher_background_bmp_end[];

std::span<const unsigned char> BannerBitmap() {
    return {launcher_banner_bmp_begin, launcher_banner_bmp_end};
}

std::span<const unsigned char> BackgroundBitmap() {
    return {launcher_background_bmp_begin, launcher_background_bmp_end};
}
