/*
 * Checks the colour arithmetic in three layers: the sRGB transfer alone, the dichromacy simulation
 * built on it, and the contrast ratio. Expected values are fixed numbers or follow from a property
 * such as greys staying grey, so they don't lean on the code under test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/colour/ColourMath.h"

using colour::Deficiency;
using colour::FromBytes;
using colour::ToByte;

// Covers both branches of the curve: byte 10 (0.0392) is on the straight part, byte 11 (0.0431) on
// the power part.
TEST(ColourMath, TheTransferRoundTripsEveryByte) {
    for (int i = 0; i < 256; ++i) EXPECT_EQ(ToByte(colour::ToEncoded(colour::ToLinear(i / 255.0))), i) << i;
}

TEST(ColourMath, GreysLookTheSameToEveryone) {
    for (const Deficiency kind : colour::kDeficiencies)
        for (const int grey : {0, 40, 128, 200, 255}) {
            const colour::Rgb seen = colour::Simulate(FromBytes(grey, grey, grey), kind);
            for (const double channel : {seen.r, seen.g, seen.b})
                EXPECT_NEAR(channel * 255, grey, 0.6) << colour::Name(kind) << " " << grey;
        }
}

// Worked by hand from the matrices over linear light: a transposed matrix, or one applied to the
// encoded values, gives other bytes.
TEST(ColourMath, PrimariesAsEachDichromatSeesThem) {
    struct Case {
        Deficiency kind;
        int in[3];
        int seen[3];
    };
    // Pure red is 1 in linear light, so the first case reads the matrix's first column: 0.152286
    // encodes to 109, 0.114503 to 95, and -0.003882 is clamped to 0.
    const Case cases[] = {
        {Deficiency::Protanopia, {255, 0, 0}, {109, 95, 0}},
        {Deficiency::Deuteranopia, {0, 255, 0}, {239, 214, 58}},
        {Deficiency::Tritanopia, {0, 0, 255}, {0, 107, 150}},
    };
    for (const Case& c : cases) {
        const colour::Rgb seen = colour::Simulate(FromBytes(c.in[0], c.in[1], c.in[2]), c.kind);
        // The bytes promote to int before the subtraction, so a negative difference survives for
        // abs.
        EXPECT_LE(std::abs(ToByte(seen.r) - c.seen[0]), 1) << colour::Name(c.kind);
        EXPECT_LE(std::abs(ToByte(seen.g) - c.seen[1]), 1) << colour::Name(c.kind);
        EXPECT_LE(std::abs(ToByte(seen.b) - c.seen[2]), 1) << colour::Name(c.kind);
    }
}

TEST(ColourMath, ContrastRatios) {
    const colour::Rgb black = FromBytes(0, 0, 0), white = FromBytes(255, 255, 255);
    // White over black is (1 + 0.05) / (0 + 0.05) = 21; the swapped call shows that order doesn't
    // matter.
    EXPECT_NEAR(colour::ContrastRatio(black, white), 21, 1e-9);
    EXPECT_NEAR(colour::ContrastRatio(white, black), 21, 1e-9);
    EXPECT_NEAR(colour::ContrastRatio(white, white), 1, 1e-9);
    // The well-known pair just under the 4.5 line, and the grey just over it.
    EXPECT_NEAR(colour::ContrastRatio(FromBytes(0x77, 0x77, 0x77), white), 4.48, 0.01);
    EXPECT_NEAR(colour::ContrastRatio(FromBytes(0x76, 0x76, 0x76), white), 4.54, 0.01);
}
