// The program icon's figure: a small white window seen turned to one side,
// with an aqua title strip and a grey arrow against its lower right edge.
// One character per pixel, row 0 at the top:
//   '.' outside the figure (transparent)   'K' black   'W' white
//   'A' aqua   'S' silver   'G' grey
// Each size is drawn on its own; the small one is not a scaled copy.
#pragma once

#include <array>
#include <string_view>

namespace icon_figures {

inline constexpr std::array<std::string_view, 32> large{
    "................................", //  0
    "................................", //  1
    "................................", //  2
    "................................", //  3
    "................................", //  4
    "................................", //  5
    ".....K..........................", //  6
    ".....KKKKK......................", //  7
    ".....KAAAAKKKK..................", //  8
    ".....KKKKKAAAAKKKK..............", //  9
    ".....KSSSSKKKKAAAAKKKK..........", // 10
    ".....KWWWWSSSSKKKKAAAAK.........", // 11
    ".....KWWWWWWWWSSSSKKKKK.........", // 12
    ".....KWWWWWWWWWWWWSSSSK.........", // 13
    ".....KWWWWWWWWWWWWWWWWK.........", // 14
    ".....KWWWWWWWWWWWWWWWWK.........", // 15
    ".....KWWWWWWWWWWWWWWWWK.........", // 16
    ".....KWWWWWWWWWWWWWWWWK.........", // 17
    ".....KWWWWWWWWWWWWWWWWK.........", // 18
    ".....KWWWWWWWWWWWWWWWWK.........", // 19
    ".....KWWWWWWWWWWWWWWWWK.........", // 20
    ".....KSWWWWWWWWWWWWWWWKGG.......", // 21
    "......KKKKSWWWWWWWWWWWKGGGG.....", // 22
    "..........KKKKSWWWWWWWKGGGGGG...", // 23
    "..............KKKKSWWWKGGGG.....", // 24
    "..................KKKKKGG.......", // 25
    "......................K.........", // 26
    "................................", // 27
    "................................", // 28
    "................................", // 29
    "................................", // 30
    "................................", // 31
};

inline constexpr std::array<std::string_view, 16> small{
    "................", //  0
    "................", //  1
    "................", //  2
    "..KKKK..........", //  3
    "..KAAAKKK.......", //  4
    "..KKKKAAAKKK....", //  5
    "..KSSSKKKAAK....", //  6
    "..KWWWSSSKKK....", //  7
    "..KWWWWWWSSK....", //  8
    "..KWWWWWWWWK....", //  9
    "..KWWWWWWWWKGG..", // 10
    "..KKKKSWWWWKGGG.", // 11
    "......KKKSWKGG..", // 12
    ".........KKK....", // 13
    "................", // 14
    "................", // 15
};

} // namespace icon_figures
