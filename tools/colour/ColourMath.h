#pragma once
// Colour arithmetic for the tools that check the game's pictures: the sRGB transfer, how a picture
// looks to a player with one of the three kinds of dichromacy, and the contrast ratio of two colours
// as the web's accessibility guidelines define it. Header only: the tools and their test share it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace colour {

// One colour, each channel on the 0 to 1 scale.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline double ToLinear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

inline double ToEncoded(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

inline Rgb FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

inline std::uint8_t ToByte(double encoded) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
}

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Deficiency, 3> kDeficiencies{Deficiency::Protanopia, Deficiency::Deuteranopia,
                                                         Deficiency::Tritanopia};

inline std::string_view Name(Deficiency kind) {
    switch (kind) {
        case Deficiency::Protanopia:
            return "protanopia";
        case Deficiency::Deuteranopia:
            return "deuteranopia";
        case Deficiency::Tritanopia:
            return "tritanopia";
    }
    return "";
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1: the whole loss of one kind of cone, applied to
// linear RGB. Every row sums to 1, so greys stay grey.
inline const Matrix& SimulationMatrix(Deficiency kind) {
    static constexpr Matrix kProtanopia{
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix kDeuteranopia{
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix kTritanopia{
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    switch (kind) {
        case Deficiency::Protanopia:
            return kProtanopia;
        case Deficiency::Deuteranopia:
            return kDeuteranopia;
        case Deficiency::Tritanopia:
            break;
    }
    return kTritanopia;
}

// The colour as a player with `kind` sees it, in sRGB: the transfer undone, the matrix applied to
// the linear light, the transfer done again.
inline Rgb Simulate(Rgb encoded, Deficiency kind) {
    const Matrix& m = SimulationMatrix(kind);
    const double lin[3] = {ToLinear(encoded.r), ToLinear(encoded.g), ToLinear(encoded.b)};
    double out[3];
    for (int row = 0; row < 3; ++row) out[row] = m[row][0] * lin[0] + m[row][1] * lin[1] + m[row][2] * lin[2];
    return {ToEncoded(out[0]), ToEncoded(out[1]), ToEncoded(out[2])};
}

// Relative luminance of an sRGB colour (0 black to 1 white).
inline double Luminance(Rgb encoded) {
    return 0.2126 * ToLinear(encoded.r) + 0.7152 * ToLinear(encoded.g) + 0.0722 * ToLinear(encoded.b);
}

// The contrast ratio of two colours, 1 (the same) to 21 (black on white), in either order.
inline double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace colour
