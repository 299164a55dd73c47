// What the window shows of values computed from typed decimals is what a hand computation on
// those decimals gives: the value table rounded to n decimals, the integral and area fields,
// "Wert Berechnen" and "Integrieren", held against exact arithmetic in the seeded cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Dienste.h"
#include "framework/Text.h"
#include "tests/dezimalbruch.h"
#include "tests/dezimaltext.h"
#include "workbench_fixture.h"

namespace {

// Entries of "Ergebnisrundung auf": 0 to 5 are 1 to 6 decimals, 6 whole numbers.
constexpr int kGanzeZahlen = 6;
int Dezimalen(int n) {
    return n - 1;
}

// A polynomial with typed decimal coefficients: c_i = zaehler_i / 10^stellen_i.
struct Getippt {
    std::vector<Ganz> zaehler;
    std::vector<int> stellen;
    std::string text;
};

// The m-th derivative at x = X / 10^xStellen, exactly.
Dezimalbruch Ableitung(const Getippt& p, int m, const Ganz& X, int xStellen) {
    std::vector<Dezimalbruch> terme;
    for (std::size_t i = static_cast<std::size_t>(m); i < p.zaehler.size(); ++i) {
        Ganz t = p.zaehler[i];
        for (std::size_t k = i - static_cast<std::size_t>(m) + 1; k <= i; ++k)
            t = t * static_cast<std::int64_t>(k);
        for (std::size_t k = 0; k < i - static_cast<std::size_t>(m); ++k) t = t * X;
        terme.push_back(
            {t, 1, p.stellen[i] + static_cast<int>(i - static_cast<std::size_t>(m)) * xStellen});
    }
    return Summe(terme, 1);
}

// The integral from A / 10^aStellen to B / 10^bStellen, exactly: over 60, which each divisor of
// the antiderivative up to degree 4 divides.
Dezimalbruch Integral(const Getippt& p, const Ganz& A, int aStellen, const Ganz& B, int bStellen) {
    constexpr std::int64_t kNenner = 60;
    std::vector<Dezimalbruch> terme;
    for (std::size_t i = 0; i < p.zaehler.size(); ++i) {
        const auto hoch = static_cast<int>(i) + 1;
        Ganz b = p.zaehler[i] * (kNenner / hoch), a = -b;
        for (int k = 0; k < hoch; ++k) {
            b = b * B;
            a = a * A;
        }
        terme.push_back({b, 1, p.stellen[i] + hoch * bStellen});
        terme.push_back({a, 1, p.stellen[i] + hoch * aStellen});
    }
    return Summe(terme, static_cast<std::uint32_t>(kNenner));
}

bool Passt(const std::string& ist, const VonHand& soll) {
    return ist == soll.text || ist == soll.auchMoeglich;
}

}  // namespace

class Dezimalwerte : public WerkbankTest {
  protected:
    // The column of the value grid whose x reads `x`: its f, f' and f''.
    std::array<std::string, 3> Spalte(const std::string& x) {
        const std::array<TextField*, 9> xs = {&w->x1F(), &w->x2F(), &w->x3F(), &w->x4F(), &w->x5F(),
                                              &w->x6F(), &w->x7F(), &w->x8F(), &w->x9F()};
        const std::array<std::array<TextField*, 9>, 3> werte = {{
            {&w->y11F(), &w->y12F(), &w->y13F(), &w->y14F(), &w->y15F(), &w->y16F(), &w->y17F(),
             &w->y18F(), &w->y19F()},
            {&w->y21F(), &w->y22F(), &w->y23F(), &w->y24F(), &w->y25F(), &w->y26F(), &w->y27F(),
             &w->y28F(), &w->y29F()},
            {&w->y31F(), &w->y32F(), &w->y33F(), &w->y34F(), &w->y35F(), &w->y36F(), &w->y37F(),
             &w->y38F(), &w->y39F()},
        }};
        for (std::size_t i = 0; i < xs.size(); ++i)
            if (xs[i]->Text() == x)
                return {werte[0][i]->Text(), werte[1][i]->Text(), werte[2][i]->Text()};
        ADD_FAILURE() << "no column at " << x;
        return {};
    }
    std::array<std::string, 3> WertBei(const std::string& x) {
        w->xXF().SetText(x);
        w->WertB().Push();
        return {w->y1XF().Text(), w->y2XF().Text(), w->y3XF().Text()};
    }
    std::string Integriert(const std::string& von, const std::string& bis) {
        w->vonF().SetText(von);
        w->bisF().SetText(bis);
        w->IntegralB().Push();
        return w->IntegralF().Text();
    }
};

// A value that is a half at the shown decimals rounds away from zero, as by hand, whatever the
// Double that carries it: f(0) = -0.145, f'(0) = -1.005, the critical point -1.255,
// f(2.36) = -0.55.
TEST_F(Dezimalwerte, TableRoundsTheDigitsAHandComputationGives) {
    struct Fall {
        const char* f;
        int eintrag;
        const char* x;
        std::array<std::string, 3> werte;
    };
    for (const Fall& fall : {
             Fall{"x^2 - 0,145", Dezimalen(2), "0", {"-0.15", "0", "2"}},
             Fall{"x^2 - 1,015", Dezimalen(2), "0", {"-1.02", "0", "2"}},
             Fall{"x^2 - 2,675", Dezimalen(2), "0", {"-2.68", "0", "2"}},
             Fall{"x^3 - 1,005x", Dezimalen(2), "0", {"0", "-1.01", "0"}},
             Fall{"x^2 + 2,51x + 1,840025", Dezimalen(2), "-1.26", {"0.27", "0", "2"}},
             Fall{"x^2 - 4,72x + 5,0196", Dezimalen(1), "2.4", {"-0.6", "0", "2"}},
             Fall{"x^2 + 2,5", kGanzeZahlen, "0", {"3", "0", "2"}},
             Fall{"x^2 - 2,5", kGanzeZahlen, "0", {"-3", "0", "2"}},
             Fall{"x^3 - 3,14159x", Dezimalen(2), "0", {"0", "-3.14", "0"}},
         }) {
        w->StellenWahlB().Choose(fall.eintrag);
        Analysiere(fall.f);
        EXPECT_EQ(Spalte(fall.x), fall.werte) << fall.f;
    }
}

// The integral of x + 0.065 from 0 to 1 is 0.565 and shows as 0.57; the area of
// 0.75x^2 - 1.801875 between its zeros -1.55 and 1.55 is 1.55^3 = 3.723875 and shows as 3.72388.
TEST_F(Dezimalwerte, IntegralAndAreaFieldsRoundTheDigitsShown) {
    w->StellenWahlB().Choose(Dezimalen(2));
    w->vonF().SetText("0");
    w->bisF().SetText("1");
    Analysiere("x + 0,065");
    EXPECT_EQ(w->IntegralF().Text(), "0.57");
    w->StellenWahlB().Choose(Dezimalen(5));
    Analysiere("0,75x^2 - 1,801875");
    EXPECT_EQ(w->IntegralF1().Text(), "3.72388");
}

// The zeros field and the factor form write the typed polynomial's zeros, not those of the
// Doubles that carry its decimals (3.97999999999999 and 69.1491846913703).
TEST_F(Dezimalwerte, ZerosAreThoseOfTheTypedDecimals) {
    Analysiere("x^5 - 6,22x^4 + 0,2981x^3 + 47,626888x^2 - 70,0653534x + 67,694427");
    EXPECT_EQ(w->AusgF2().Text(), "-2.93  ,  3.87  ,  3.98");
    EXPECT_EQ(w->AusgF1().Text(), "( x + 2.93) * ( x-3.87) * ( x-3.98) * (1.5  - 1.3x  + x^2  )");
    Analysiere("x^3 - 210,2x^2 + 14727,79x - 343964,718");
    EXPECT_EQ(w->AusgF2().Text(), "69.1491846914229");
    EXPECT_EQ(w->AusgF1().Text().rfind("( x-69.1491846914229) * (", 0), 0u) << w->AusgF1().Text();
}

TEST_F(Dezimalwerte, WertBerechnenShowsTheTypedDecimalsValues) {
    Analysiere("x^2 - 2x + 1");
    EXPECT_EQ(WertBei("1,0000001"), (std::array<std::string, 3>{"0", "0.0000002", "2"}));
    Analysiere("-x^3 + 12,2x^2 + 19,55x - 27");
    EXPECT_EQ(WertBei("13,499999")[0], "0.000197799971700001");
}

TEST_F(Dezimalwerte, IntegrierenShowsTheTypedDecimalsIntegral) {
    Analysiere("x - 0,15");
    EXPECT_EQ(Integriert("0,1", "0,2"), "0");
    Analysiere("-x^3 + 12,2x^2 + 19,55x - 27");
    EXPECT_EQ(Integriert("12,8", "14,2"), "-6.47126666666667");
}

// Polynomials of degree 2 to 4 with coefficients of one to three decimals, at typed x and between
// typed bounds near their zeros (a zero rounded to 2 to 8 decimals and moved by a few units of
// its last place): "Wert Berechnen" and "Integrieren" show the exact values' 15 digits.
TEST_F(Dezimalwerte, SeededValuesAndIntegralsAgainstExactDecimals) {
    std::mt19937_64 zufall(2303);
    const auto ganz = [&](std::int64_t a, std::int64_t b) {
        return std::uniform_int_distribution<std::int64_t>(a, b)(zufall);
    };
    // A typed decimal near z: z rounded to 2 to 8 decimals, moved by up to 3 of its last units.
    const auto nahe = [&](double z, Ganz& X, int& stellen) {
        stellen = static_cast<int>(ganz(2, 8));
        const std::int64_t n = std::llround(z * std::pow(10.0, stellen)) + ganz(-3, 3);
        X = n;
        return Dezimaltext(n, stellen);
    };
    int werte = 0, werteFalsch = 0, integrale = 0, integraleFalsch = 0;
    std::string beispiele;
    while (integrale < 300) {
        Getippt p;
        const int grad = static_cast<int>(ganz(2, 4));
        for (int i = 0; i <= grad; ++i) {
            const int stellen = static_cast<int>(ganz(1, 3));
            std::int64_t z = ganz(-30, 30) * static_cast<std::int64_t>(std::pow(10, stellen)) +
                             ganz(-999, 999) % static_cast<std::int64_t>(std::pow(10, stellen));
            if (i == grad && z == 0) z = 1;
            p.zaehler.push_back(z);
            p.stellen.push_back(stellen);
            if (z != 0)
                p.text += (z < 0 ? " - " : " + ") + Dezimaltext(std::llabs(z), stellen) +
                          (i > 0 ? "x^" + std::to_string(i) : "");
        }
        PolynomT f;
        bool ok = false;
        polynom::String2Poly(f, p.text, ok);
        ASSERT_TRUE(ok) << p.text;
        std::vector<double> kp = {0.0}, ns = {0.0};
        polynom::FindeKP(f, kp, ns);
        if (ns.size() < 2) continue;
        Analysiere(p.text);
        const double z0 =
            ns[static_cast<std::size_t>(ganz(1, static_cast<std::int64_t>(ns.size()) - 1))];
        Ganz X;
        int xStellen = 0;
        const std::string x = nahe(z0, X, xStellen);
        const std::array<std::string, 3> gezeigt = WertBei(x);
        for (int m = 0; m <= 2; ++m) {
            const VonHand soll = MitFang(Ableitung(p, m, X, xStellen));
            ++werte;
            if (!Passt(gezeigt[static_cast<std::size_t>(m)], soll)) {
                ++werteFalsch;
                beispiele += p.text + " at " + x + ", f" +
                             std::string(static_cast<std::size_t>(m), '\'') + ": " +
                             gezeigt[static_cast<std::size_t>(m)] + " for " + soll.text + "\n";
            }
        }
        Ganz A, B;
        int aStellen = 0, bStellen = 0;
        const double z1 =
            ns[static_cast<std::size_t>(ganz(1, static_cast<std::int64_t>(ns.size()) - 1))];
        const std::string von = nahe(z0, A, aStellen);
        const std::string bis = nahe(z1 == z0 ? z0 + 1 : z1, B, bStellen);
        const VonHand soll = FuenfzehnStellen(Integral(p, A, aStellen, B, bStellen));
        const std::string ist = Integriert(von, bis);
        ++integrale;
        if (!Passt(ist, soll)) {
            ++integraleFalsch;
            beispiele +=
                p.text + " from " + von + " to " + bis + ": " + ist + " for " + soll.text + "\n";
        }
    }
    RecordProperty("values", werte);
    RecordProperty("values_wrong", werteFalsch);
    RecordProperty("integrals", integrale);
    RecordProperty("integrals_wrong", integraleFalsch);
    std::cout << "values " << werte << ", wrong " << werteFalsch << "; integrals " << integrale
              << ", wrong " << integraleFalsch << "\n";
    EXPECT_EQ(werteFalsch + integraleFalsch, 0) << beispiele;
    EXPECT_TRUE(Meldungen().empty());
}
