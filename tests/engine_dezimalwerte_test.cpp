// Every digit shown is the one a hand computation on the typed decimals gives: rounding to n
// decimals, factor-form remainders and integrals, held against exact arithmetic on the decimals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Dienste.h"
#include "engine/PolynomT.h"
#include "framework/Text.h"
#include "tests/dezimalbruch.h"
#include "tests/dezimaltext.h"
#include "tests/engine_polynome.h"

namespace {

// The count of a seeded test: its cases, the wrong ones and the first of them as examples; at the
// end it records both counts (name and name_wrong), prints them and expects no wrong case.
struct Zaehlung {
    explicit Zaehlung(std::string n) : name(std::move(n)) {}

    std::string name;
    int faelle = 0;
    int falsch = 0;
    std::string beispiele;

    void Fall(bool richtig, const std::string& beispiel) {
        ++faelle;
        if (richtig) return;
        ++falsch;
        if (beispiele.size() < 3000) beispiele += beispiel + "\n";
    }
    void Melden() const {
        ::testing::Test::RecordProperty(name, faelle);
        ::testing::Test::RecordProperty(name + "_wrong", falsch);
        std::cout << name << " " << faelle << ", wrong " << falsch << "\n";
        EXPECT_EQ(falsch, 0) << beispiele;
    }
};

// The decimal text rounded half away from zero at n decimals, by hand on its digits: the digit
// after the n-th decimal decides.
std::string VonHandGerundet(const std::string& text, int n) {
    const Dezimalbruch b = AlsBruch(text);
    if (b.stellen <= n) return text;
    Ganz q = b.zaehler.Negativ() ? -b.zaehler : b.zaehler;
    std::uint32_t ziffer = 0;
    for (int i = n; i < b.stellen; ++i) ziffer = q.Teile(10);
    if (ziffer >= 5) q = q + 1;
    if (q.Null()) return "0";
    const std::string z = q.Ziffern();
    return Stellentext(z, static_cast<int>(z.size()) - n, b.zaehler.Negativ());
}

TEST(EngineDezimalwerte, RoundingGoesByTheDigitsShown) {
    struct Fall {
        int n;
        double x;
        double erwartet;
    };
    for (const Fall& f : {
             Fall{2, -0.145, -0.15},
             Fall{2, -1.015, -1.02},
             Fall{2, -1.005, -1.01},
             Fall{2, -1.255, -1.26},
             Fall{1, -0.55, -0.6},
             Fall{2, -2.675, -2.68},
             Fall{0, 2.5, 3},
             Fall{0, -2.5, -3},
             Fall{2, 3.14159, 3.14},
             Fall{0, 2.4, 2},
             Fall{3, 0.0005, 0.001},
             Fall{6, 0.0000004, 0},
             Fall{6, 999999.9999995, 1e6},
             Fall{2, 1e300, 1e300},
             Fall{0, 0.49999999999999994, 1},  // Str writes 0.5
             Fall{5, 1.0 / 3, 0.33333},
         }) {
        EXPECT_EQ(polynom::Gerundet(f.n, f.x), f.erwartet) << f.x << " at " << f.n;
    }
    EXPECT_EQ(Str(polynom::Gerundet(2, -0.004)), "0");
}

// Decimals below 10 that are halves at the n-th decimal, decimals of up to 15 digits, and
// computed Doubles (thirds, sevenths), at every setting: the rounded value is the hand rounding
// of the text Str writes.
TEST(EngineDezimalwerte, SeededRoundingAgainstTheDigits) {
    std::mt19937_64 zufall(2301);
    const auto ganz = [&](std::int64_t a, std::int64_t b) {
        return std::uniform_int_distribution<std::int64_t>(a, b)(zufall);
    };
    Zaehlung zaehlung("roundings");
    for (int n = 0; n <= 6; ++n) {
        for (int zug = 0; zug < 600; ++zug) {
            std::string text;
            const int art = zug % 3;
            if (art == 0) {
                std::int64_t z = ganz(0, 9);
                for (int i = 0; i < n; ++i) z = 10 * z + ganz(0, 9);
                text = Dezimaltext((10 * z + 5) * (ganz(0, 1) ? -1 : 1), n + 1);
            } else if (art == 1) {
                const int stellen = static_cast<int>(ganz(1, 15));
                std::int64_t z = ganz(1, 9);
                for (int i = 1; i < stellen; ++i) z = 10 * z + ganz(0, 9);
                text =
                    Dezimaltext(z * (ganz(0, 1) ? -1 : 1), static_cast<int>(ganz(stellen - 1, 16)));
            } else {
                text = Str(static_cast<double>(ganz(-100000, 100000)) /
                           static_cast<double>(ganz(3, 99)));
            }
            const double x = Val(text);
            const double soll = Val(VonHandGerundet(Str(x), n));
            const double ist = polynom::Gerundet(n, x);
            zaehlung.Fall(ist == soll, text + " at " + std::to_string(n) + ": " + Str(ist) +
                                           " for " + Str(soll));
        }
    }
    zaehlung.Melden();
}

// The remainder is the quotient of the typed decimals: no coefficient that is only the binary
// error of 0.8 or 5.2, and where the zero is irrational, the quotient's own 15 digits
// (4974.24112135141986... and -141.050815308577076...), not a shorter decimal that the Doubles'
// rounding would allow (4974.24112136 - 141.0508153086x).
TEST(EngineDezimalwerte, RemainderIsTheQuotientOfTheTypedDecimals) {
    EXPECT_EQ(Gelesen("x^3 - 5x^2 + 0,8x - 4").Faktorform(), "( x-5) * (0.8  + x^2  )");
    EXPECT_EQ(Gelesen("x^4 - 4x^3 + 5,2x^2 - 8,8x + 6,6").Faktorform(),
              "( x-1) * ( x-3) * (2.2  + x^2  )");
    const std::string f = Gelesen("x^3 - 210,2x^2 + 14727,79x - 343964,718").Faktorform();
    EXPECT_EQ(f.substr(f.rfind(" * (")), " * (4974.24112135142  - 141.050815308577x  + x^2  )");
}

// lead (x - a)(x - b)(x^2 + p x + q) typed expanded, with a, b of one or two decimals, p, q of one
// and several leading coefficients: the factor form divides by two linear factors and leaves
// lead (x^2 + p x + q) with the typed decimals' digits.
TEST(EngineDezimalwerte, SeededFactorFormsOfTypedDecimals) {
    std::mt19937_64 zufall(2302);
    const auto ganz = [&](std::int64_t a, std::int64_t b) {
        return std::uniform_int_distribution<std::int64_t>(a, b)(zufall);
    };
    const std::vector<std::int64_t> fuehrende = {10, -10, 20, -30, 5, 25, -2, 70, 15};  // tenths
    Zaehlung zaehlung("factor_forms");
    while (zaehlung.faelle < 600) {
        // a, b in hundredths, p, q in tenths, lead in tenths.
        const auto nullstelle = [&] { return ganz(0, 1) ? 10 * ganz(-50, 50) : ganz(-500, 500); };
        std::int64_t a = nullstelle(), b = nullstelle();
        const std::int64_t p = ganz(-30, 30);
        const std::int64_t q = (p * p) / 40 + ganz(1, 60);
        if (a == b || 4 * 10 * q <= p * p) continue;
        if (b < a) std::swap(a, b);
        const std::int64_t lead =
            fuehrende[static_cast<std::size_t>(zaehlung.faelle) % fuehrende.size()];
        // lead/10 (x - a/100)(x - b/100)(x^2 + p/10 x + q/10), each factor scaled to whole
        // numbers: 10^6 times the polynomial.
        const std::string text =
            AlsTerm(Ausmultipliziert({{lead}, {-a, 100}, {-b, 100}, {q, p, 10}}), 6);
        PolynomT rest;
        rest.Koeff[0] = Val(Dezimaltext(lead * q, 2));
        rest.Koeff[1] = Val(Dezimaltext(lead * p, 2));
        rest.Koeff[2] = Val(Dezimaltext(lead, 1));
        // The remainder after the two linear factors: the zeros' digits are the search's.
        const std::string soll = " * (" + rest.Term2String() + ")";
        const std::string ist = Gelesen(text).Faktorform();
        const std::size_t ende = ist.rfind(" * (");
        const bool zweiFaktoren = std::count(ist.begin(), ist.end(), '*') == 2;
        zaehlung.Fall(zweiFaktoren && ende != std::string::npos && ist.substr(ende) == soll,
                      text + ": " + ist);
    }
    zaehlung.Melden();
}

// The zeros the factor form and the zeros list write are the typed polynomial's: where the
// Doubles that carry the decimals have theirs a few units of the last bit away (3.97999999999999,
// 69.1491846913703), or further beside a multiple zero. A multiple zero and the zeros of exact
// coefficients keep the search's place.
TEST(EngineDezimalwerte, ZerosAreThoseOfTheTypedDecimals) {
    struct Fall {
        const char* text;
        std::vector<double> nullstellen;
        const char* faktoren;
    };
    for (const Fall& f : {
             Fall{"x^5 - 6,22x^4 + 0,2981x^3 + 47,626888x^2 - 70,0653534x + 67,694427",
                  {-2.93, 3.87, 3.98},
                  "( x + 2.93) * ( x-3.87) * ( x-3.98) * ("},
             Fall{"x^3 - 210,2x^2 + 14727,79x - 343964,718",
                  {69.1491846914229},
                  "( x-69.1491846914229) * ("},
             Fall{"x^3 - 3,0001x^2 + 3,0002x - 1,0001",
                  {1, 1.0001},
                  "( x-1) * ( x-1) * ( x-1.0001)"},
             Fall{"x^3 - 0,6x^2 + 0,12x - 0,008", {0.2}, "( x-0.2) * ( x-0.2) * ( x-0.2)"},
             Fall{"x^2 - 2", {-1.4142135623731, 1.4142135623731}, "( x + 1.4142135623731) * ("},
         }) {
        const PolynomT p = Gelesen(f.text);
        SCOPED_TRACE(f.text);
        std::vector<double> kp = {0.0}, ns = {0.0};
        polynom::FindeKP(p, kp, ns);
        std::vector<double> soll = {static_cast<double>(f.nullstellen.size())};
        soll.insert(soll.end(), f.nullstellen.begin(), f.nullstellen.end());
        std::vector<std::string> ist, sollText;
        for (double z : polynom::NullstellenGeschrieben(p, ns)) ist.push_back(Str(z));
        for (double z : soll) sollText.push_back(Str(z));
        EXPECT_EQ(ist, sollText);
        EXPECT_EQ(p.Faktorform().rfind(f.faktoren, 0), 0u) << p.Faktorform();
    }
}

// A zero as the factor form writes it: "x" for 0, "( x-3.98)", "( x + 1.2)", with the digits of
// the exact decimal.
std::string Linearfaktor(std::int64_t hundertstel) {
    if (hundertstel == 0) return "x";
    const std::string ziffern =
        FuenfzehnStellen(AlsBruch(Dezimaltext(std::llabs(hundertstel), 2))).text;
    return hundertstel > 0 ? "( x-" + ziffern + ")" : "( x + " + ziffern + ")";
}

// lead (x - a)(x - b)(x - c)(x^2 + p x + q) typed expanded, with a, b, c of one or two decimals:
// each simple zero is written with the typed zero's own digits (3.98, not 3.97999999999999, where
// the Doubles that carry the coefficients have their zero a few units of the last bit away).
TEST(EngineDezimalwerte, SeededZerosOfTypedDecimals) {
    std::mt19937_64 zufall(2303);
    const auto ganz = [&](std::int64_t a, std::int64_t b) {
        return std::uniform_int_distribution<std::int64_t>(a, b)(zufall);
    };
    const std::vector<std::int64_t> fuehrende = {10, -10, 20, -30, 5, 25, -2, 70, 15};  // tenths
    Zaehlung zaehlung("zeros_written");
    while (zaehlung.faelle < 1500) {
        const auto nullstelle = [&] { return ganz(0, 1) ? 10 * ganz(-50, 50) : ganz(-500, 500); };
        std::vector<std::int64_t> z = {nullstelle(), nullstelle(), nullstelle()};
        std::sort(z.begin(), z.end());
        const std::int64_t p = ganz(-30, 30);
        const std::int64_t q = (p * p) / 40 + ganz(1, 60);
        if (z[0] == z[1] || z[1] == z[2]) continue;
        const std::int64_t lead =
            fuehrende[static_cast<std::size_t>(zaehlung.faelle) % fuehrende.size()];
        const std::string text = AlsTerm(
            Ausmultipliziert({{lead}, {-z[0], 100}, {-z[1], 100}, {-z[2], 100}, {q, p, 10}}), 8);
        const std::string soll =
            Linearfaktor(z[0]) + " * " + Linearfaktor(z[1]) + " * " + Linearfaktor(z[2]) + " * (";
        const std::string ist = Gelesen(text).Faktorform();
        zaehlung.Fall(ist.rfind(soll, 0) == 0, text + ": " + ist);
    }
    zaehlung.Melden();
}

// The integral between the typed bounds is that of the typed decimals: 0 where it is 0, not the
// binary error of 0.15; its 15 digits where the antiderivative's values are far larger.
TEST(EngineDezimalwerte, IntegralOfTheTypedDecimals) {
    EXPECT_EQ(Str(Gelesen("x - 0,15").Integral(0.1, 0.2)), "0");
    EXPECT_EQ(Str(Gelesen("-x^3 + 12,2x^2 + 19,55x - 27").Integral(12.8, 14.2)),
              "-6.47126666666667");
    EXPECT_EQ(Str(Gelesen("0,3x^2 - 0,1").Integral(-0.7, 0.7)), "-0.0714");
}

}  // namespace
