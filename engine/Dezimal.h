#pragma once
// The decimals that computed Doubles stand for. The window writes every coefficient with at most
// 15 significant digits and reads it back, so a computed coefficient whose exact value is a short
// decimal (0.3, 20.5) should be the Double of that decimal, not of the noise that the typed
// numbers' binary rounding leaves in a result: 0.300000000000004 after a shift and back, where
// the user typed 0.3. An operation forms its coefficients in double-double, rounds each once,
// bounds what the rounding and its inputs may have moved it (Fehlerschranke), and takes the
// shortest decimal within that bound (KuerzesteDezimalzahl).

#include <optional>

#include "engine/Fehlerfrei.h"

namespace numerik {

// The Double nearest the shortest decimal of at most 15 significant digits, 0 included, that lies
// within schranke of x: |decimal - x| <= schranke, decided exactly on the real decimal and the
// real Double, whatever their exponents. Among equally short decimals the one nearest x. x itself
// when no such decimal lies within the bound (also for x not finite, or a bound that is negative,
// not finite or NaN); 0 is +0.
double KuerzesteDezimalzahl(double x, double schranke);
// The same, std::nullopt where no such decimal lies within the bound.
std::optional<double> KurzeDezimalzahlInnerhalb(double x, double schranke);

// True when x is exactly a decimal of at most 15 significant digits (3, 0.5, 1e22). No other
// decimal of 15 digits or fewer has x as its nearest Double, so an x read from such a text stands
// for itself; any other x may stand for a decimal up to half its ulp (2^-53 |x|) away.
bool IstKurzeDezimalzahl(double x);

// A Double that is the nearest Double to a decimal of at most 15 significant digits stands for
// that decimal: a typed 0.1 or 2.36, and every coefficient as the window writes it and reads it
// back. AlsKurzeDezimalzahl gives that decimal as a double-double, x and the rest of the decimal
// beyond it, within 2^-98 |x| of the decimal (exact rests are rounded once or twice; beyond
// 10^22 and below 10^-22 the powers of ten are double-doubles themselves); std::nullopt for any
// other x (not finite, read from 17 digits, computed and rounded to no short decimal).
// AlsDezimalzahl takes such an x as itself, with rest 0. Results computed from such inputs are
// then those of the decimals typed, not of their carriers.
std::optional<Zwei> AlsKurzeDezimalzahl(double x);
inline bool StehtFuerKurzeDezimalzahl(double x) {
    return AlsKurzeDezimalzahl(x).has_value();
}
inline Zwei AlsDezimalzahl(double x) {
    return AlsKurzeDezimalzahl(x).value_or(Zwei{x, 0.0});
}
inline constexpr double kDezimalRest = 0x1p-98;

// A value computed in double-double, within fehler of the exact value, as a Double that shows
// it: the Double nearest the value, or where that Double's 15 digits (what Str writes) are not
// those of the value, its neighbour towards the value, whose digits are; 0 where 0 lies within
// the bound. So a value whose exact decimal has at most 15 digits is shown with them, and one
// that is 0 as 0, whatever the binary rounding of the inputs left in the last bits. Where the
// bound leaves the 15th digit unsure, the Double nearest the value.
double AngezeigterWert(Zwei v, double fehler);
// The Double of the decimal of 15 significant digits nearest the value, where the bound leaves
// it sure; std::nullopt otherwise (and for 0 or a value that is not finite).
std::optional<double> FuenfzehnStellen(Zwei v, double fehler);

// The decimal that Str writes of x (15 significant digits) rounded half away from zero at n
// decimals, on its digits: so -0.145 gives -0.15 at n = 2 and 2.5 gives 3 at n = 0, where
// rounding the Double x 10^n would go by the binary error of 0.145. x itself where its digits end
// at or before the n-th decimal (also for x not finite); +0 where the rounded value is 0.
double NachkommaGerundet(double x, int n);

// 1 for an input Double that may stand for a decimal it is not, 0 for one that is a short decimal
// itself: how often 2^-53 of a term that has x as a factor counts towards the bound.
inline double Unsicher(double x) {
    return IstKurzeDezimalzahl(x) ? 0.0 : 1.0;
}

// The error bound of one coefficient c that an operation formed in double-double from its terms
// t and rounded once:
//   2^-53 (|c| + eingaben) + 2^-96 groesse, with eingaben = sum over the terms of k_t |t|.
// 2^-53 |c| is the one rounding. k_t counts the factors of t that may stand for a decimal they
// are not (Unsicher); each moves t by at most 2^-53 of itself, so to first order the inputs move
// c by at most 2^-53 sum k_t |t|. groesse is the size the double-double arithmetic errs against:
// sum |t|, or what the terms are formed of, taken without cancellation; 2^-96 of it covers that
// arithmetic (a few hundred units of 2^-106) and the second-order terms of the inputs (k_t^2
// 2^-106 |t|). With k the largest k_t + 1 the bound is at most k 2^-53 sum |t|, plus the small
// rest; the operations state their k. The bound is raised by 2^-40 of itself for the rounding of
// its own few Double sums.
struct Fehlerschranke {
    double eingaben = 0.0;
    double groesse = 0.0;

    void Term(double t, double k) {
        const double betrag = t < 0 ? -t : t;
        eingaben += k * betrag;
        groesse += betrag;
    }
    double Fuer(double c) const {
        const double betrag = c < 0 ? -c : c;
        return (kEinheit * (betrag + eingaben) + 0x1p-96 * groesse) * (1.0 + 0x1p-40);
    }
};

// c replaced by the shortest decimal within its bound.
inline double OhneRauschen(double c, const Fehlerschranke& s) {
    return KuerzesteDezimalzahl(c, s.Fuer(c));
}

// a + b, rounded once, as the shortest decimal within its bound: 2^-53 (|a + b| + |a| + |b|) when
// both may stand for other decimals, so k = 2 (each term carries its input's error, and the sum
// its one rounding); a term that is a short decimal itself carries none.
inline double KurzeSumme(double a, double b) {
    Fehlerschranke s;
    s.Term(a, Unsicher(a));
    s.Term(b, Unsicher(b));
    return OhneRauschen(a + b, s);
}

}  // namespace numerik
