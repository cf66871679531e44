/*
 * Describes a colour as four fractions, which can be unpacked from a hex number, and names a few
 * constants and the blend modes.
 */
#pragma once

namespace nuffo {

// Parts from 0 to 1, not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, double alpha = 1) {
        // Each byte becomes a fraction: 0xFF8000 gives 1, 128 / 255 or about 0.502, and 0.
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

enum class Blend { normal, add, multiply };

}  // namespace nuffo
