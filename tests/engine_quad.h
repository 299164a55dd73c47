#pragma once
// Polynomials in GCC's 113-bit __float128 for the engine's tests, which measure the search and
// the operations against values some 1e-34 of their terms exact; the exponent range reaches far
// beyond a Double's. Coefficients lowest power first.

#include <cstddef>
#include <vector>

using Quad = __float128;
using QPoly = std::vector<Quad>;

inline Quad Betrag(Quad x) {
    return x < 0 ? -x : x;
}

inline int Zeichen(Quad v) {
    return (v > 0) - (v < 0);
}

inline Quad Wert(const QPoly& c, Quad x) {
    Quad s = 0;
    for (std::size_t i = c.size(); i-- > 0;) s = s * x + c[i];
    return s;
}

inline QPoly Abgeleitet(const QPoly& c) {
    QPoly d;
    for (std::size_t i = 1; i < c.size(); ++i) d.push_back(c[i] * Quad(i));
    return d;
}
