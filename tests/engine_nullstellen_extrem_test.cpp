// The search at the ends of the range of numbers the program takes (magnitudes from 1e-15 to
// 1e15): huge and tiny coefficients together, zeros from 1e-30 to 1e30, small zeros beside a
// multiple zero at 0. Every zero and critical point is measured against the real zeros of f, f'
// and f'' of the Double coefficients held, found in GCC's 113-bit __float128, whose exponent
// range no value here comes near.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Dienste.h"
#include "engine/Nullstellensuche.h"
#include "engine/Numerik.h"
#include "framework/Text.h"
#include "tests/engine_polynome.h"
#include "tests/engine_quad.h"

namespace {

// The distinct real zeros of c, ascending. The zero 0 of x^k is taken off exactly; the rest is
// monotonic between the zeros of its derivative (found the same way), so each sign change there
// is one zero, bisected to 113 bits, and a zero of the derivative at which c is exactly 0 is one
// too.
QPoly Nullstellen(QPoly c) {
    while (!c.empty() && c.back() == 0) c.pop_back();
    if (c.size() < 2) return {};
    QPoly z;
    std::size_t k = 0;
    while (c[k] == 0) ++k;
    if (k > 0) z.push_back(0);
    const QPoly g(c.begin() + static_cast<std::ptrdiff_t>(k), c.end());
    if (g.size() >= 2) {
        Quad schranke = 0;
        for (std::size_t i = 0; i + 1 < g.size(); ++i)
            schranke = std::max(schranke, Betrag(g[i] / g.back()));
        // Beyond Cauchy's bound 1 + max |g_i / g_n|, taken twice: a zero can lie on the bound as
        // rounded.
        schranke = 2 * (schranke + 1);
        QPoly enden = {-schranke};
        for (Quad x : Nullstellen(Abgeleitet(g))) enden.push_back(x);
        enden.push_back(schranke);
        for (std::size_t i = 0; i + 1 < enden.size(); ++i) {
            Quad a = enden[i], b = enden[i + 1];
            const int za = Zeichen(Wert(g, a));
            const int zb = Zeichen(Wert(g, b));
            if (zb == 0 && i + 2 < enden.size()) z.push_back(b);
            if (za == 0 || zb == 0 || za == zb) continue;
            for (int n = 0; n < 400; ++n) {
                const Quad m = a + (b - a) / 2;
                if (m == a || m == b) break;
                (Zeichen(Wert(g, m)) == za ? a : b) = m;
            }
            z.push_back(a + (b - a) / 2);
        }
    }
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end());
    return z;
}

// What the search is to list for p: the real zeros of f, and of f, f', f'' together (each
// place once), with the multiplicity of the zero 0 (the other zeros of these families are simple).
struct Soll {
    QPoly nullstellen;
    QPoly punkte;
    int vielfachheitNull = 0;
};

Soll Erwartet(const PolynomT& p) {
    QPoly f(p.Koeff.begin(), p.Koeff.end());
    Soll s;
    s.nullstellen = Nullstellen(f);
    QPoly alle = s.nullstellen;
    const QPoly f1 = Abgeleitet(f);
    const int n = p.grad();
    if (n >= 2)
        for (Quad x : Nullstellen(f1)) alle.push_back(x);
    if (n >= 3)
        for (Quad x : Nullstellen(Abgeleitet(f1))) alle.push_back(x);
    std::sort(alle.begin(), alle.end());
    for (Quad x : alle)
        if (s.punkte.empty() || Betrag(x - s.punkte.back()) > 1e-14 * Betrag(x))
            s.punkte.push_back(x);
    while (s.vielfachheitNull < n && p.Koeff[static_cast<std::size_t>(s.vielfachheitNull)] == 0)
        ++s.vielfachheitNull;
    return s;
}

// x is r to 1e-13 of its size (the exact 0 exactly).
bool Bei(double x, Quad r) {
    return r == 0 ? x == 0 : Betrag(Quad(x) - r) <= 1e-13 * Betrag(r);
}

// The j-th derivative's value at x as the value table takes it (from the decimals the
// coefficients stand for, which lie within 2^-53 of them), against the exact value of the
// coefficients held: within 1e-15 of the size of the terms, and finite.
bool TabellenwertRichtig(const PolynomT& p, int j, double x) {
    QPoly c(p.Koeff.begin(), p.Koeff.end()), groesse;
    for (int k = 0; k < j; ++k) c = Abgeleitet(c);
    for (Quad k : c) groesse.push_back(Betrag(k));
    const double w =
        numerik::AbleitungGezeigt(numerik::Dezimalkoeffizienten(p), p.grad(), j, {x, 0.0});
    return std::isfinite(w) &&
           Betrag(Quad(w) - Wert(c, x)) <= 1e-15 * Wert(groesse, Betrag(Quad(x))) + 1e-300;
}

// Every zero and critical point listed is where it is to be, none is missing, the zero 0 has its
// multiplicity and the others are simple, and f, f', f'' there are what the table shows.
::testing::AssertionResult Richtig(const PolynomT& p) {
    const Soll soll = Erwartet(p);
    const std::vector<Stelle> stellen = KritischeStellen(p);
    std::vector<const Stelle*> nullstellen;
    for (const Stelle& st : stellen)
        if (st.nullstelle) nullstellen.push_back(&st);
    bool gut =
        nullstellen.size() == soll.nullstellen.size() && stellen.size() == soll.punkte.size();
    for (std::size_t i = 0; gut && i < nullstellen.size(); ++i) {
        const Stelle& st = *nullstellen[i];
        gut = Bei(st.x, soll.nullstellen[i]) &&
              st.vielfachheit == (st.x == 0 ? soll.vielfachheitNull : 1);
    }
    for (std::size_t i = 0; gut && i < stellen.size(); ++i) {
        gut = Bei(stellen[i].x, soll.punkte[i]);
        for (int j = 0; gut && j <= std::min(2, p.grad()); ++j)
            gut = TabellenwertRichtig(p, j, stellen[i].x);
    }
    if (gut) return ::testing::AssertionSuccess();
    auto fehler = ::testing::AssertionFailure() << p.Term2String() << "\n  listed:";
    for (const Stelle& st : stellen)
        fehler << " " << Str(st.x) << (st.nullstelle ? "(" + Str(st.vielfachheit) + ")" : "");
    fehler << "\n  exact: ";
    for (Quad x : soll.punkte) fehler << " " << Str(static_cast<double>(x));
    return fehler;
}

// A decimal of one to three significant digits, its first at 10^e, as typed: the Double nearest
// it, read from its text.
double Getippt(std::mt19937_64& gen, double e) {
    const int stellen = std::uniform_int_distribution<int>(1, 3)(gen);
    const int oben = static_cast<int>(std::pow(10, stellen));
    const int ziffern = std::uniform_int_distribution<int>(oben / 10, oben - 1)(gen);
    const int exponent = static_cast<int>(std::floor(e)) - (stellen - 1);
    std::string text = Str(ziffern);
    if (exponent >= 0) {
        text += std::string(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto nach = static_cast<std::size_t>(-exponent);
        if (text.size() <= nach) text.insert(0, nach - text.size() + 1, '0');
        text.insert(text.size() - nach, ".");
    }
    return Val(text);
}

// Every coefficient is 0 or has a magnitude from 1e-15 to 1e15.
bool ImBereich(const PolynomT& p) {
    return std::all_of(p.Koeff.begin(), p.Koeff.end(), [](double c) {
        return c == 0 || (std::fabs(c) >= 1e-15 && std::fabs(c) <= 1e15);
    });
}

// The counted arrays of the search: the critical points and the zeros.
struct Gefunden {
    std::vector<double> kp = {0.0};
    std::vector<double> ns = {0.0};
};

Gefunden Gesucht(const PolynomT& p) {
    Gefunden g;
    polynom::FindeKP(p, g.kp, g.ns);
    return g;
}

// A small zero beside a multiple zero at 0: where the points lie closer together than a bracket
// is wide, no point is snapped onto 0 or across the points beside it.
TEST(EngineSucheExtrem, ASmallZeroBesideAMultipleZeroAtNought) {
    struct Fall {
        const char* text;
        int vielfach;
        double klein;
    };
    const Fall faelle[] = {
        {"200000x^6 - 0,000001x^5", 5, 5e-12},
        {"1000000x^4 - 0,0000007x^3", 3, 7e-13},
        {"3x^4 - 0,00000000000001x^3", 3, 0.00000000000001 / 3},
        {"900x^4 - 0,00000000063x^3", 3, 7e-13},
        {"1000000000000000x^9 - 0,000000000000001x^8", 8, 1e-30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const PolynomT p = Gelesen(f.text);
        EXPECT_TRUE(Richtig(p));
        const auto [kp, ns] = Gesucht(p);
        ASSERT_EQ(ns.size(), 3u);
        EXPECT_EQ(ns[1], 0.0);
        EXPECT_NEAR(ns[2], f.klein, 1e-14 * f.klein);
        EXPECT_EQ(kp.size(), 5u) << "0, the zero, and the zeros of f' and f'' between them";
        for (const Stelle& st : KritischeStellen(p)) {
            if (st.x == 0) {
                EXPECT_EQ(st.vielfachheit, f.vielfach);
            }
        }
    }
}

// a x^(k+1) - b x^k, k = 3, 5, 7, with b / a from 1e-16 to 1e-6 and a and b typed decimals in
// the range: the zero 0 k times, the zero b / a, and the zeros (k - 1) / (k + 1) b / a of f'' and
// k / (k + 1) b / a of f' between them. (Before the snap asked where the points beside it truly
// lie, about one in five of these lost the zero b / a to 0.)
TEST(EngineSucheExtrem, SweepOfASmallZeroBesideAMultipleOne) {
    std::mt19937_64 gen(24);
    int richtig = 0, zuege = 0;
    for (int k : {3, 5, 7}) {
        for (int i = 0; i < 400; ++i) {
            const double e = std::uniform_real_distribution<double>(-16.0, -6.0)(gen);
            const double ea = std::uniform_real_distribution<double>(-15.0 - e, 15.0)(gen);
            PolynomT p;
            p.Koeff[static_cast<std::size_t>(k + 1)] = Getippt(gen, ea);
            p.Koeff[static_cast<std::size_t>(k)] = -Getippt(gen, ea + e);
            if (!ImBereich(p)) {
                --i;
                continue;
            }
            ++zuege;
            const ::testing::AssertionResult r = Richtig(p);
            richtig += static_cast<bool>(r);
            EXPECT_TRUE(r);
        }
    }
    RecordProperty("right", richtig);
    EXPECT_EQ(zuege, 1200);
}

// Typed examples at the ends of the range, with what they are to show.
TEST(EngineSucheExtrem, NumbersAtTheEndsOfTheRange) {
    struct Fall {
        const char* text;
        std::vector<double> nullstellen;
    };
    const Fall faelle[] = {
        {"0,000000000000001x^2 - 1000000000000000", {-1e15, 1e15}},
        {"1000000000000000x^2 - 0,000000000000001", {-1e-15, 1e-15}},
        {"1000000000000000x^2 - 0,000000000000001x", {0, 1e-30}},
        {"0,000000000000001x^2 - 1000000000000000x", {0, 1e30}},
        {"x^7 + 1000000000000000x^5 + 0,000000000000001x^4", {-1e-30, 0}},
        {"x^5 - 0,000000000000001x", {-0.000177827941003892, 0, 0.000177827941003892}},
        // f' and f'' do not involve the constant: their zeros stay where they are
        {"x^4 - 5x^2 + 1000000000000000", {}},
        {"0,000000000000001x^9 - 1000000000000000x^8 + 1000000000000000", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const PolynomT p = Gelesen(f.text);
        EXPECT_TRUE(Richtig(p));
        const std::vector<double> ns = Gesucht(p).ns;
        if (f.nullstellen.empty()) continue;
        ASSERT_EQ(ns.size(), f.nullstellen.size() + 1);
        for (std::size_t i = 0; i < f.nullstellen.size(); ++i)
            EXPECT_NEAR(ns[i + 1], f.nullstellen[i], 1e-14 * std::fabs(f.nullstellen[i]));
    }
    const std::vector<double> kp = Gesucht(Gelesen("x^4 - 5x^2 + 1000000000000000")).kp;
    const double w1 = std::sqrt(2.5), w2 = std::sqrt(5.0 / 6.0);
    const std::vector<double> soll = {5, -w1, -w2, 0, w2, w1};
    ASSERT_EQ(kp.size(), soll.size());
    for (std::size_t i = 1; i < kp.size(); ++i) EXPECT_NEAR(kp[i], soll[i], 1e-15);
}

// Huge and tiny coefficients together: any powers, each coefficient a typed decimal of one to
// three digits anywhere from 1e-15 to 1e15, of either sign. The factor form's factors and
// remainder give f back in every case.
TEST(EngineSucheExtrem, HugeAndTinyCoefficientsTogether) {
    std::mt19937_64 gen(2424);
    std::uniform_int_distribution<int> grad(1, 9);
    std::uniform_real_distribution<double> lage(-15.0, 15.0);
    std::bernoulli_distribution dabei(0.5), negativ(0.5);
    for (int zug = 0; zug < 3000; ++zug) {
        PolynomT p;
        const int n = grad(gen);
        for (int j = 0; j <= n; ++j) {
            if (j < n && !dabei(gen)) continue;
            const double c = std::clamp(Getippt(gen, lage(gen)), 1e-15, 1e15);
            p.Koeff[static_cast<std::size_t>(j)] = negativ(gen) ? -c : c;
        }
        ASSERT_TRUE(ImBereich(p));
        ASSERT_TRUE(Richtig(p));
        ASSERT_NE(p.Faktorform(), kKeineFaktorform) << p.Term2String();
    }
}

// Only huge and tiny coefficients: each from 1e12 to 1e15 or from 1e-15 to 1e-12 in magnitude.
TEST(EngineSucheExtrem, OnlyHugeAndTinyCoefficients) {
    std::mt19937_64 gen(2412);
    std::uniform_int_distribution<int> grad(1, 9);
    std::uniform_real_distribution<double> klein(-15.0, -12.0), gross(12.0, 14.99);
    std::bernoulli_distribution dabei(0.5), negativ(0.5), riesig(0.5);
    for (int zug = 0; zug < 5000; ++zug) {
        PolynomT p;
        const int n = grad(gen);
        for (int j = 0; j <= n; ++j) {
            if (j < n && !dabei(gen)) continue;
            const double c =
                std::clamp(Getippt(gen, riesig(gen) ? gross(gen) : klein(gen)), 1e-15, 1e15);
            p.Koeff[static_cast<std::size_t>(j)] = negativ(gen) ? -c : c;
        }
        ASSERT_TRUE(Richtig(p));
        ASSERT_NE(p.Faktorform(), kKeineFaktorform) << p.Term2String();
    }
}

// Zeros spread from 1e-12 to 1e12, distinct, beside the zero 0 up to three times, the
// polynomial scaled so that its largest coefficient lies from 1e-3 to 1e15; drawn until 3000
// have every coefficient in the range.
TEST(EngineSucheExtrem, ZerosFromTinyToHuge) {
    std::mt19937_64 gen(4242);
    std::uniform_int_distribution<int> anzahl(1, 8), null(0, 3);
    std::uniform_real_distribution<double> lage(-12.0, 12.0), skala(-3.0, 15.0);
    std::bernoulli_distribution negativ(0.5);
    for (int zuege = 0; zuege < 3000;) {
        const int k = null(gen);
        const int m = std::min(anzahl(gen), 9 - k);
        std::vector<double> r;
        while (static_cast<int>(r.size()) < m) {
            const double z = Getippt(gen, lage(gen)) * (negativ(gen) ? -1 : 1);
            if (std::none_of(r.begin(), r.end(),
                             [z](double q) { return std::fabs(q - z) <= 1e-3 * std::fabs(z); }))
                r.push_back(z);
        }
        QPoly c = {1};
        for (double z : r) {
            QPoly d(c.size() + 1, 0);
            for (std::size_t j = 0; j < c.size(); ++j) {
                d[j + 1] += c[j];
                d[j] -= Quad(z) * c[j];
            }
            c = d;
        }
        Quad groesste = 0;
        for (Quad x : c) groesste = std::max(groesste, Betrag(x));
        const Quad s = Quad(std::pow(10.0, skala(gen))) / groesste;
        PolynomT p;
        for (std::size_t j = 0; j < c.size(); ++j)
            p.Koeff[j + static_cast<std::size_t>(k)] = static_cast<double>(c[j] * s);
        if (!ImBereich(p)) continue;
        ++zuege;
        ASSERT_TRUE(Richtig(p));
    }
}

}  // namespace
