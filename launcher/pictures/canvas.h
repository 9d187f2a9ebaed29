// Working surfaces of the picture generator: colours and coverage kept as
// doubles until the very end, so that layers blend without banding.
#pragma once

#include <cstddef>
#include <vector>

struct Rgb {
    double red;
    double green;
    double blue;
};

inline Rgb Mix(Rgb from, Rgb to, double amount) {
    return {from.red + (to.red - from.red) * amount, from.green + (to.green - from.green) * amount,
            from.blue + (to.blue - from.blue) * amount};
}

inline Rgb Scale(Rgb colour, double factor) {
    return {colour.red * factor, colour.green * factor, colour.blue * factor};
}

inline Rgb Add(Rgb colour, double amount) {
    return {colour.red + amount, colour.green + amount, colour.blue + amount};
}

template <typename Value>
class Grid {
public:
    Grid(int width, int height, Value fill = Value{})
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Value& At(int x, int y) { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    const Value& At(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }

    // Outside the grid reads as the default value (no colour, no coverage).
    Value Get(int x, int y) const { return Contains(x, y) ? At(x, y) : Value{}; }

private:
    int width_;
    int height_;
    std::vector<Value> cells_;
};

using Canvas = Grid<Rgb>;
using Coverage = Grid<double>;

// A rectangle in pixel coordinates; right and bottom are exclusive edges.
struct Area {
    double left;
    double top;
    double right;
    double bottom;
};
