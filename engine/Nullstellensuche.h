#pragma once
// The search for critical points and real zeros with what the counted arrays of
// polynom::FindeKP leave out: which points are zeros of f, and how often; and what the factor form
// leaves of f. Internal to the engine; FindeKP and the factor form are built on it.

#include <array>
#include <vector>

#include "engine/Fehlerfrei.h"
#include "engine/PolynomT.h"

struct Stelle {
    double x;
    bool nullstelle;   // a zero of f, not only of f' or f''
    int vielfachheit;  // for a zero of f: how often it divides f (the sum is at most the degree)
    int ordnung;       // the lowest of f, f', f'' (0, 1, 2) that vanishes here
};

// The critical points of p ascending, each once; empty for degree below 1 and for a
// polynomial with a coefficient that is not finite. Every x is finite. Nothing is kept between
// calls.
std::vector<Stelle> KritischeStellen(const PolynomT& p);

// What is left of p once the factor form has divided it by the linear factors of its real zeros
// (each as often as it divides p): the quotient, each coefficient rounded once, that the factor
// form writes last, in parentheses or as a number. p itself where it has no real zero.
PolynomT Faktorrest(const PolynomT& p);

// The zeros among stellen, KritischeStellen(p), as the zeros list and the factor form write them:
// a simple zero as the Double nearest the zero of the decimals typed, where p's coefficients are
// Doubles that carry decimals they are not (the held Doubles' zero can lie a few units of the last
// bit away, and show 3.97999999999999 for 3.98), each other zero as the search gives it; then
// snapped within 5e-05 to a whole number other than 0 (polynom::RundnfAusg).
std::vector<double> GeschriebeneNullstellen(const PolynomT& p, const std::vector<Stelle>& stellen);
// The same for the typed coefficients c (degree n) as numerik::Dezimalkoeffizienten gives them,
// for a caller that has them already.
std::vector<double> GeschriebeneNullstellen(const std::array<numerik::Zwei, 10>& c, int n,
                                            const std::vector<Stelle>& stellen);
