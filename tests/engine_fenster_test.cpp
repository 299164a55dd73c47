#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/Dienste.h"
#include "tests/engine_polynome.h"

namespace {

struct Fenster {
    double xmin, xmax, ymin, ymax;
};

const std::vector<double> kKeineNullstellen = {0};

Fenster Von(const PolynomT& p) {
    return {p.xmin, p.xmax, p.ymin, p.ymax};
}

void ErwarteGueltig(const PolynomT& p) {
    EXPECT_TRUE(std::isfinite(p.xmax - p.xmin)) << p.Term2String();
    EXPECT_TRUE(std::isfinite(p.ymax - p.ymin)) << p.Term2String();
    EXPECT_LT(p.xmin, p.xmax) << p.Term2String();
    EXPECT_LT(p.ymin, p.ymax) << p.Term2String();
}

TEST(EngineFenster, WindowsOfTheCases) {
    struct Fall {
        PolynomT p;
        std::vector<double> kp;
        Fenster soll;
    };
    const Fall faelle[] = {
        {P({}), {0}, {-1, 1, -1, 1}},
        {P({5}), {0}, {-1, 1, -0.5, 5.5}},
        {P({-5}), {0}, {-1, 1, -5.5, 0.5}},
        {P({0, 1}), {0}, {-2, 2, -2, 2}},
        {P({-3, 1}), {0}, {-3, 6, -6, 3}},
        {P({4, 2}), {0}, {-4, 2, -4, 8}},
        {P({0, 0, 1}), {1, 0}, {-1, 1, -0.05, 1}},
        {P({0, 0, 0, 1}), {1, 0}, {-1, 1, -1, 0.05}},
        {P({0, -4, 1}), {3, 0, 2, 4}, {-0.4, 4.4, -4, 0.4 * 0.4 + 1.6}},
        // the array is read up to its upper bound, whatever element 0 says
        {P({0, -4, 1}), {1, 0, 2, 4}, {-0.4, 4.4, -4, 0.4 * 0.4 + 1.6}},
        // an empty y range is widened by 1
        {P({0, 0, 1}), {1, 0.5}, {-0.5, 1.5, -0.75, 1.25}},
    };
    for (const Fall& f : faelle) {
        PolynomT p = f.p;
        const std::vector<double> kp = f.kp;
        p.EckenErmitteln(kp, kKeineNullstellen);
        EXPECT_EQ(kp, f.kp) << "the caller's array stays";
        const Fenster ist = Von(p);
        EXPECT_DOUBLE_EQ(ist.xmin, f.soll.xmin) << f.p.Term2String();
        EXPECT_DOUBLE_EQ(ist.xmax, f.soll.xmax) << f.p.Term2String();
        EXPECT_DOUBLE_EQ(ist.ymin, f.soll.ymin) << f.p.Term2String();
        EXPECT_DOUBLE_EQ(ist.ymax, f.soll.ymax) << f.p.Term2String();
    }
}

TEST(EngineFenster, LinesAndConstantsIgnoreTheArray) {
    for (const PolynomT& p : {P({-3, 1}), P({5}), P({})}) {
        PolynomT a = p, b = p, c = p;
        a.EckenErmitteln({0}, {0});
        b.EckenErmitteln({}, {});
        c.EckenErmitteln({2, 100, 200}, {1, 100});
        EXPECT_EQ(a.xmin, b.xmin);
        EXPECT_EQ(a.ymax, b.ymax);
        EXPECT_EQ(a.xmin, c.xmin);
        EXPECT_EQ(a.ymax, c.ymax);
    }
}

// Without a critical point the window is that of a single critical point at 0.
TEST(EngineFenster, NoCriticalPoint) {
    for (const std::vector<double>& leer : {std::vector<double>{0}, std::vector<double>{}}) {
        PolynomT p = P({1, 0, 1});
        p.EckenErmitteln(leer, leer);
        EXPECT_EQ(p.xmin, -1.0);
        EXPECT_EQ(p.xmax, 1.0);
        EXPECT_EQ(p.ymin, 1.0);
        EXPECT_EQ(p.ymax, 2.0);
    }
}

// Values that overflow, ranges too large for the +-1 widening, ends beyond the Double range.
TEST(EngineFenster, EveryWindowIsFiniteAndOrdered) {
    const PolynomT faelle[] = {
        P({1e300, 0, 0, 0, 0, 0, 0, 0, 0, 1e300}),
        P({0, 0, 1e308}),
        P({1e20, 0, 1}),
        P({1e300, 5e-324}),
        P({-1e308, 1e-308}),
        P({std::numeric_limits<double>::max()}),
        P({-std::numeric_limits<double>::max()}),
        P({5e-324}),
        P({1, std::nan("")}),
        P({std::nan("")}),
        P({1, std::numeric_limits<double>::infinity(), 1}),
    };
    for (const PolynomT& f : faelle) {
        PolynomT p = f;
        std::vector<double> kp = {0.0}, ns = {0.0};
        polynom::FindeKP(p, kp, ns);
        p.EckenErmitteln(kp, ns);
        ErwarteGueltig(p);
    }
    PolynomT weit = P({0, 0, 1});
    weit.EckenErmitteln({2, -1e308, 1e308}, kKeineNullstellen);
    ErwarteGueltig(weit);

    std::mt19937_64 gen(2);
    std::uniform_real_distribution<double> m(-1, 1);
    std::uniform_int_distribution<int> e(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        PolynomT p;
        const int g = static_cast<int>(gen() % 10);
        for (int k = 0; k <= g; ++k) p.Koeff[k] = gen() % 3 ? m(gen) * std::pow(10.0, e(gen)) : 0;
        std::vector<double> kp = {0.0}, ns = {0.0};
        polynom::FindeKP(p, kp, ns);
        p.EckenErmitteln(kp, ns);
        ErwarteGueltig(p);
    }
}

// f with the window the analysis sets: from the typed text, with the critical points and the
// zeros the search finds.
PolynomT Analysiert(const std::string& text) {
    PolynomT p;
    bool ok = false;
    polynom::String2Poly(p, text, ok);
    EXPECT_TRUE(ok) << text;
    std::vector<double> kp = {0.0}, ns = {0.0};
    polynom::FindeKP(p, kp, ns);
    p.EckenErmitteln(kp, ns);
    return p;
}

// A zero at the least or greatest value gets the room of an exact 0: the x-axis a twenty-first
// of the height inside that edge. The Double values there are -1.7e-18, 5.6e-17, 1.1e-16,
// -4.4e-16 and the like, left by decimal zeros (0.1, 0.7, 1.1) and by irrational ones of whole
// coefficients (1 - sqrt(2), the golden ratio, the cube root of a zero of x^3 + x - 3).
TEST(EngineFenster, AZeroAtAnEndOfTheYRangeGetsTheRoomOfAnExactZero) {
    struct Fall {
        const char* text;
        bool unten;  // the zero is the least value, else the greatest
    };
    const Fall faelle[] = {
        {"x^2 - 2x + 1", true},  // an exact zero
        {"x^2 - 0,2x + 0,01", true},
        {"x^2 - 1,4x + 0,49", true},
        {"2x^2 - 0,4x + 0,02", true},
        {"x^4 - 0,2x^3 + 0,01x^2", true},
        {"x^2 - 2,2x + 1,21", true},
        {"x^4 - 2x^3 - x^2 + 2x + 1", true},
        {"x^4 - 4x^3 + 2x^2 + 4x + 1", true},
        {"-x^2 + 0,2x - 0,01", false},
        {"x^3 - 0,3x^2 + 0,03x - 0,001", false},
        {"x^3 + x - 3", false},
        {"-x^4 + 1,2x^3 - 0,54x^2 + 0,108x - 0,0081", false},
        {"-x^6 + 0,2x^5 - 2,01x^4 + 0,4x^3 - 1,02x^2 + 0,2x - 0,01", false},
    };
    for (const Fall& f : faelle) {
        const PolynomT p = Analysiert(f.text);
        if (f.unten) {
            EXPECT_GT(p.ymax, 0) << f.text;
            EXPECT_EQ(p.ymin, -p.ymax / 20) << f.text;
        } else {
            EXPECT_LT(p.ymin, 0) << f.text;
            EXPECT_EQ(p.ymax, -p.ymin / 20) << f.text;
        }
    }
}

// The text a user types for the polynomial with the coefficients c[i] / 10^stellen.
std::string Getippt(const std::vector<long long>& c, int stellen) {
    std::string text;
    for (std::size_t i = c.size(); i-- > 0;) {
        if (c[i] == 0) continue;
        std::string ziffern = std::to_string(c[i] < 0 ? -c[i] : c[i]);
        if (ziffern.size() <= static_cast<std::size_t>(stellen))
            ziffern.insert(0, static_cast<std::size_t>(stellen) + 1 - ziffern.size(), '0');
        ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), ",");
        const std::string potenz = i == 0 ? "" : i == 1 ? "x" : "x^" + std::to_string(i);
        text += (c[i] < 0 ? " - " : " + ") + ziffern + potenz;
    }
    return text;
}

// The product of the polynomials a and b, lowest power first.
std::vector<long long> Mal(const std::vector<long long>& a, const std::vector<long long>& b) {
    std::vector<long long> c(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
    return c;
}

// s (x - a)^m (x^2 + b_1) ... (x^2 + b_k) for a decimal a with one place, m from 1 to 4 and
// whole s, b_j > 0, typed expanded: a is the one real zero, the least or greatest value where m
// is even. The x-axis lies inside the canvas, clear of its edges: where 0 is an end of the values
// the window spans, a twenty-first of the height inside, where a value left of 0 by rounding
// would put it within a hair of the edge or beyond.
TEST(EngineFenster, TheAxisOfAGraphWithAZeroLiesInside) {
    std::mt19937_64 gen(22);
    int draussen = 0;
    for (int i = 0; i < 2000; ++i) {
        const int m = 1 + static_cast<int>(gen() % 4);
        const auto a = static_cast<long long>(gen() % 101) - 50;
        const auto s = static_cast<long long>(gen() % 7) - 3;
        std::vector<long long> f = {s == 0 ? 1 : s};
        for (int k = 0; k < m; ++k) f = Mal(f, {-a, 10});  // 10^m (x - a/10)^m
        while (f.size() + 2 <= 10 && gen() % 2) {
            const auto b = static_cast<long long>(gen() % 9) + 1;
            f = Mal(f, {b, 0, 1});
        }
        const std::string text = Getippt(f, m);
        const PolynomT p = Analysiert(text);
        const double rand = 1e-6 * (p.ymax - p.ymin);
        if (!(p.ymin < -rand && rand < p.ymax)) {
            ++draussen;
            ADD_FAILURE() << text << ": y from " << p.ymin << " to " << p.ymax;
        }
    }
    EXPECT_EQ(draussen, 0);
}

}  // namespace
