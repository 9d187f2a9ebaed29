// Position-keyed randomness for the picture generator. Every value is a pure
// function of a fixed seed and integer coordinates, so the pictures come out
// the same on every run and from every compiler.
#pragma once

#include <cmath>
#include <cstdint>

inline std::uint64_t MixBits(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Uniform in [0, 1) for one lattice point.
inline double HashUnit(std::uint64_t seed, std::int64_t x, std::int64_t y) {
    const std::uint64_t key =
        MixBits(seed ^ MixBits(static_cast<std::uint64_t>(x) ^ MixBits(static_cast<std::uint64_t>(y))));
    return static_cast<double>(key >> 11) * (1.0 / 9007199254740992.0);
}

// Uniform in [-1, 1) for one lattice point.
inline double HashSigned(std::uint64_t seed, std::int64_t x, std::int64_t y) {
    return HashUnit(seed, x, y) * 2.0 - 1.0;
}

inline double SmoothStep(double edge0, double edge1, double x) {
    double t = (x - edge0) / (edge1 - edge0);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return t * t * (3.0 - 2.0 * t);
}

inline double Clamp01(double x) {
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

// Smoothly interpolated lattice noise in [-1, 1); one lattice cell per unit.
inline double ValueNoise(std::uint64_t seed, double x, double y) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = SmoothStep(0.0, 1.0, x - fx);
    const double ty = SmoothStep(0.0, 1.0, y - fy);
    const double top = HashSigned(seed, ix, iy) * (1.0 - tx) + HashSigned(seed, ix + 1, iy) * tx;
    const double bottom = HashSigned(seed, ix, iy + 1) * (1.0 - tx) + HashSigned(seed, ix + 1, iy + 1) * tx;
    return top * (1.0 - ty) + bottom * ty;
}

// Several octaves of ValueNoise, the finest last; roughly in [-1, 1].
inline double FractalNoise(std::uint64_t seed, double x, double y, int octaves) {
    double sum = 0.0;
    double weight = 0.0;
    double amplitude = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += ValueNoise(seed + static_cast<std::uint64_t>(octave) * 7919u, x, y) * amplitude;
        weight += amplitude;
        x *= 2.0;
        y *= 2.0;
        amplitude *= 0.5;
    }
    return sum / weight;
}
