#pragma once
// The engine's numeric and text services: the search for critical points and zeros, the snaps
// and the rounding, the power texts, and the reader of polynomial text with its routines. They
// keep no state between calls; what a caller is to remember (the parser's step count, whether
// the search found nothing) comes back to it. The main window offers each of them under the same
// name and keeps those results in its own state (shell/dienste.cpp). Those marked "kept" serve
// the window's service of the same name; nothing else in the program calls them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PolynomT.h"

namespace polynom {

// C(i, j) for 0 <= j <= i <= 9, 0 above the diagonal: the factors of the shift p(x - d). A
// constant, so the shift needs no prepared state; the window copies it into its BinKoeff.
inline constexpr std::array<std::array<std::int32_t, 10>, 10> kBinomKoeff = [] {
    std::array<std::array<std::int32_t, 10>, 10> t{};
    for (std::size_t i = 0; i <= 9; ++i) {
        t[i][0] = 1;
        t[i][i] = 1;
        for (std::size_t j = 1; j < i; ++j) t[i][j] = t[i - 1][j - 1] + t[i - 1][j];
    }
    return t;
}();

// ---- The search ----

// KP := the critical points, NS := the real zeros of P, both counted arrays (element 0 the
// count, then the values ascending). Returns false when there was nothing to search: for degree
// below 1 KP is cut to one element and NS is untouched; for a higher degree with a coefficient
// that is not finite both hold the count 0. A caller that counts the points has 0 of them then.
bool FindeKP(const PolynomT& P, std::vector<double>& KP, std::vector<double>& NS);
// kept: bisection for a sign change of P in [a, b]; needs P(a), P(b) of opposite signs.
double GibNullst(const PolynomT& P, double a, double b);

// ---- Tolerances and rounding ----

// kept: |v| < 1e-08 (NaN is no zero).
bool IstNull(double v);
// x snapped to the nearest whole number when within 1e-09 of it.
double Runden(double x);
// x snapped to the nearest whole number other than 0 when within 5e-05 of it: a zero as it is
// written. A zero next to 0 keeps its digits (numerik::AusgabeGefangen says why).
void RundnfAusg(double& x);
// The zeros of the counted array NS, as FindeKP gave them for P, as the zeros list and the
// factor form write them, counted again: a simple zero of typed decimals that are no Doubles
// where the decimals have it, not where their Doubles have it (3.98, not 3.97999999999999), then
// snapped as RundnfAusg snaps. The search runs once more only for such decimals, for the
// multiplicities.
std::vector<double> NullstellenGeschrieben(const PolynomT& P, const std::vector<double>& NS);
// The decimal Str writes of x (15 significant digits) rounded to n decimals, halves away from
// zero, so the rounded cell agrees with the unrounded text; x itself where it has no more
// decimals than n or is not finite.
double Gerundet(std::int32_t n, double x);
// kept: the greatest common divisor of |a| and |b|; ggT(0, 0) is 0.
std::int64_t ggT(std::int64_t a, std::int64_t b);

// ---- The range of numbers ----

// Every number the program takes is 0 or has a magnitude from kKleinsterBetrag to
// kGroessterBetrag: each number typed (a coefficient of a polynomial text, a bound, an x, a
// support point, a shift) and each coefficient of a polynomial an operation makes into f.
// Within it, with degree at most 9, no value the program computes overflows or underflows a
// Double: the search reaches out to at most R = S / |leading coefficient| <= 1e31, where the
// largest term is 1e15 (1e31)^9 ~ 1e294, and its smallest points other than 0 lie beyond
// ~1e-33, where the terms that decide a sign are still ~1e-294 or more. So every answer can be
// right; a number beyond it is refused rather than answered wrongly.
inline constexpr double kKleinsterBetrag = 1e-15;
inline constexpr double kGroessterBetrag = 1e15;

enum class Bereich { Drin, ZuKlein, ZuGross };

// Where x lies: 0 and the magnitudes from kKleinsterBetrag to kGroessterBetrag are in range; a
// number that is not finite is too large.
Bereich BereichVon(double x);
// The same for a number wert read from the text zahl (its digits with a point or comma, maybe
// blanks and a sign): one whose digits are not all 0 but that was read as 0, having underflowed,
// is too small.
Bereich BereichVon(std::string_view zahl, double wert);
// The German sentence that states the range and why it holds.
std::string Bereichssatz();
// Why a polynomial with these coefficients cannot be taken: a German sentence that begins with
// `wo` ("Im Ergebnis") and names the first coefficient outside the range (from the highest power
// down), written out in full, and its power, followed by Bereichssatz; "" when every coefficient
// is in range.
std::string Koeffizientengrund(const std::array<double, 10>& koeff, const std::string& wo);
// A number's text as a message quotes it: a long one is cut in its middle, so that both its
// first digits and its last (the 1 of 0.000...001) show.
std::string Zahlzitat(std::string_view zahl);

// ---- Text ----

// "x" for 1, "x^n" for 2 to 10, "" for every other n.
std::string xhoch(std::int32_t n);

// Reads `text` into target's coefficients; ok tells whether it was accepted. On rejection the
// target is untouched. Returns the steps the reading of the text took (a text that takes more
// than 500 is rejected; a text refused for one of its characters takes none).
std::int32_t String2Poly(PolynomT& target, const std::string& text, bool& ok);
// One step of the reader: counts it and rejects the text (ok := false) past 500 steps.
void Whilekontrolle(bool& ok, std::int32_t& schritte);
// Why String2Poly refuses a text, where it is for one of its characters or one of its numbers: a
// German sentence that names the first character it cannot read and says what to type instead,
// or that names a number (or a coefficient that like terms add up to) outside the range and
// states the range; "" otherwise (such a text may still be refused for its form, as x^10 or x2
// are).
std::string Ablehnungsgrund(const std::string& text);
// The text with only the reader's characters "0123456789+-x*.^" left.
std::string FehlzeichenKillen(const std::string& text);
// Replaces the first occurrence of search again and again, each search from the beginning,
// until none is left. A search that is empty or lies within the replacement changes nothing.
std::string ZeichenReduzieren(const std::string& text, const std::string& search,
                              const std::string& replacement);

}  // namespace polynom
