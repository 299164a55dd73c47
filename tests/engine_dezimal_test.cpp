// The shortest decimal within a bound, decided exactly: at the bound itself the decimal is in,
// one Double below it is out, also where no power of ten is a Double (1e23) and far below 1.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Dezimal.h"
#include "framework/Text.h"

namespace {

using numerik::IstKurzeDezimalzahl;
using numerik::KuerzesteDezimalzahl;

double Darunter(double x) {
    return std::nextafter(x, 0.0);
}

TEST(EngineDezimal, ShortestDecimalWithinTheBound) {
    const double nahe03 = 0.1 + 0.2;  // 0.30000000000000004
    const double rauschen = 5.551115123125783e-17;
    // 1e23 lies halfway between two Doubles, 2^23 from each; from_chars takes the even one.
    const double ueber1e23 = 100000000000000008388608.0;
    const double zwei20 = std::ldexp(1.0, -20);  // 9.5367431640625e-07, 14 digits exactly
    const double neben2hoch20 = zwei20 + std::ldexp(1.0, -70);
    struct Fall {
        double x, schranke, erwartet;
    };
    for (const Fall& f : {
             Fall{nahe03, 1e-16, 0.3},
             Fall{-nahe03, 1e-16, -0.3},
             Fall{nahe03, 0.0, nahe03},
             Fall{rauschen, 6e-17, 0.0},
             Fall{rauschen, 5e-17, 6e-17},  // 0 is not within, the one digit is
             Fall{0.3, 0.5, 0.0},           // 0 before any digit
             Fall{0.16, 0.1, 0.2},          // 0.1 and 0.2 are both within: the nearer
             Fall{9.9999999999999, 1e-12, 10.0},
             Fall{1.0 / 3.0, 1e-17, 1.0 / 3.0},  // no decimal of 15 digits that near
             Fall{1.0 / 3.0, 4e-16, 0.333333333333333},
             Fall{ueber1e23, 0x1p23, 1e23},
             Fall{ueber1e23, Darunter(0x1p23), ueber1e23},
             Fall{neben2hoch20, std::ldexp(1.0, -70), zwei20},
             Fall{neben2hoch20, Darunter(std::ldexp(1.0, -70)), 9.53674316406251e-07},
         }) {
        EXPECT_EQ(KuerzesteDezimalzahl(f.x, f.schranke), f.erwartet)
            << f.x << " within " << f.schranke;
    }
    EXPECT_NE(1e23, ueber1e23);
}

TEST(EngineDezimal, WhatCannotBeDecidedStaysAsItIs) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(KuerzesteDezimalzahl(inf, 1.0), inf);
    EXPECT_EQ(KuerzesteDezimalzahl(-inf, 1.0), -inf);
    EXPECT_TRUE(std::isnan(KuerzesteDezimalzahl(std::nan(""), 1.0)));
    for (double schranke : {-1.0, inf, std::nan("")})
        EXPECT_EQ(KuerzesteDezimalzahl(0.1 + 0.2, schranke), 0.1 + 0.2) << schranke;
    EXPECT_EQ(KuerzesteDezimalzahl(1e-310, 0.0), 1e-310);
}

TEST(EngineDezimal, ShortDecimalsStandForThemselves) {
    struct Fall {
        double x;
        bool kurz;
    };
    for (const Fall& f :
         {Fall{0.0, true}, Fall{3.0, true}, Fall{-0.375, true}, Fall{123456789012345.0, true},
          Fall{1e22, true}, Fall{std::ldexp(1.0, -20), true}, Fall{0.1, false}, Fall{1e23, false},
          Fall{1234567890123456.0, false}, Fall{std::ldexp(1.0, -30), false},
          Fall{std::numeric_limits<double>::infinity(), false}})
        EXPECT_EQ(IstKurzeDezimalzahl(f.x), f.kurz) << f.x;
}

// a + b of two typed numbers: the cancellation in 100.1 - 100 shows the typed 100.1's binary
// rounding at the 15th digit; the sum takes the decimal. A remainder that the operands' own
// digits make is kept, even a tiny one.
TEST(EngineDezimal, SumOfTypedNumbers) {
    EXPECT_EQ(numerik::KurzeSumme(100.1, -100.0), 0.1);
    EXPECT_EQ(numerik::KurzeSumme(0.3, -0.1), 0.2);
    EXPECT_EQ(numerik::KurzeSumme(0.1, -0.1), 0.0);
    EXPECT_EQ(numerik::KurzeSumme(1e-17, 1.0), 1.0);
    EXPECT_EQ(numerik::KurzeSumme(1e15 + 1, -1e15), 1.0);
    EXPECT_EQ(numerik::KurzeSumme(0.123456789012345, 1e-14), 0.123456789012355);
    const double rest = 1.0 + std::ldexp(1.0, -52);  // no decimal a user types
    EXPECT_EQ(numerik::KurzeSumme(rest, -1.0), 2e-16);
}

// A Double that is the nearest to a decimal of at most 15 digits stands for that decimal: as a
// double-double it is the decimal to some 100 bits, so ten typed 0.1 sum to 1; a Double that is
// no such decimal's nearest stands for itself.
TEST(EngineDezimal, TypedDecimalsAsDoubleDoubles) {
    using numerik::StehtFuerKurzeDezimalzahl;
    for (double x : {0.0, 0.1, -2.36, 0.5, 1e23, 1.5e-30, 123456789012345.0})
        EXPECT_TRUE(StehtFuerKurzeDezimalzahl(x)) << x;
    for (double x : {0.1 + 0.2, 1.0 / 3.0, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(StehtFuerKurzeDezimalzahl(x)) << x;

    EXPECT_EQ(numerik::AlsDezimalzahl(0.5).lo, 0.0);
    EXPECT_EQ(numerik::AlsDezimalzahl(0.1 + 0.2).lo, 0.0);
    EXPECT_EQ(numerik::AlsDezimalzahl(0.1).lo, -5.551115123125783e-18);
    EXPECT_EQ(numerik::AlsDezimalzahl(-0.1).lo, 5.551115123125783e-18);
    // 1e23 is 8388608 above its nearest Double, and beyond 10^22 the powers of ten are
    // double-doubles themselves.
    EXPECT_NEAR(numerik::AlsDezimalzahl(1e23).lo, 8388608.0, 1e-6);

    numerik::Zwei summe;
    for (int i = 0; i < 10; ++i) summe = numerik::Plus(summe, numerik::AlsDezimalzahl(0.1));
    EXPECT_LE(std::fabs(numerik::AlsDouble(numerik::Plus(summe, {-1.0, 0.0}))), 1e-30);
    // 1.5e-30 times 10^30, by the exact powers 10^15.
    const numerik::Zwei winzig = numerik::AlsDezimalzahl(1.5e-30);
    const numerik::Zwei mal = numerik::Mal(numerik::Mal(winzig, 1e15), 1e15);
    EXPECT_LE(std::fabs(numerik::AlsDouble(numerik::Plus(mal, {-1.5, 0.0}))), 1e-29);
}

// A value is shown by a Double whose 15 digits are its own: 1 + 5e-15 - 1e-25 rounds to 1 at 15
// digits, although its nearest Double, 1 + 23 * 2^-52, writes 1.00000000000001. A value that
// cannot be told from 0 is 0.
TEST(EngineDezimal, ShownValueHasTheValuesDigits) {
    const numerik::Zwei halb =
        numerik::Plus({1.0, 0.0}, numerik::AlsDezimalzahl(0.000000000000005));
    const numerik::Zwei darunter = numerik::Plus(halb, {-1e-25, 0.0});
    const numerik::Zwei darueber = numerik::Plus(halb, {1e-25, 0.0});
    EXPECT_EQ(Str(numerik::AlsDouble(darunter)), "1.00000000000001");
    EXPECT_EQ(Str(numerik::AngezeigterWert(darunter, 1e-30)), "1");
    EXPECT_EQ(Str(numerik::AngezeigterWert(darueber, 1e-30)), "1.00000000000001");
    EXPECT_EQ(numerik::AngezeigterWert(darueber, 1e-30), numerik::AlsDouble(darueber));
    EXPECT_LE(std::fabs(numerik::AngezeigterWert(darunter, 1e-30) - 1.000000000000005), 0x1p-52);

    EXPECT_EQ(numerik::AngezeigterWert({1e-34, 0.0}, 1e-33), 0.0);
    EXPECT_EQ(numerik::AngezeigterWert({-1e-34, 0.0}, 1e-33), 0.0);
    // Where the bound leaves the 15th digit open, the Double nearest the value.
    EXPECT_EQ(numerik::AngezeigterWert(darunter, 1e-14), numerik::AlsDouble(darunter));
}

}  // namespace
