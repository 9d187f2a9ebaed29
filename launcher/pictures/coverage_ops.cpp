/*
 * Operations on coverage grids, each building a new grid of the same size. All of them read
 * outside pixels as 0 through Get, so nothing wraps around the borders.
 */
#include "coverage_ops.h"

#include <algorithm>
#include <cmath>

Coverage BoxBlur(const Coverage& source, int radius) {
    const int width = source.Width();
    const int height = source.Height();
    // The blur runs as a horizontal pass into across, then a vertical pass. The divisor stays the
    // full window even at the borders, so a fully covered corner pixel with radius 1 reads 4/9.
    const double count = 2.0 * radius + 1.0;
    Coverage across(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double sum = 0.0;
            for (int d = -radius; d <= radius; ++d) {
                sum += source.Get(x + d, y);
            }
            across.At(x, y) = sum / count;
        }
    }
    Coverage result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double sum = 0.0;
            for (int d = -radius; d <= radius; ++d) {
                sum += across.Get(x, y + d);
            }
            result.At(x, y) = sum / count;
        }
    }
    return result;
}

Coverage Grow(const Coverage& source, double radius) {
    // Looks one pixel past the radius so the soft edge is reached: radius 1.6 gives a reach of 3.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    Coverage result(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            double best = 0.0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
                    // Falloff is 1 up to radius - 0.5 and drops linearly to 0 at radius + 0.5;
                    // each pixel keeps its strongest weighted neighbour.
                    const double falloff = std::clamp(radius + 0.5 - distance, 0.0, 1.0);
                    best = std::max(best, source.Get(x + dx, y + dy) * falloff);
                }
            }
            result.At(x, y) = best;
        }
    }
    return result;
}

Coverage Shifted(const Coverage& source, int dx, int dy) {
    Coverage result(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Reading back by the offset moves the content by +dx, +dy.
            result.At(x, y) = source.Get(x - dx, y - dy);
        }
    }
    return result;
}
