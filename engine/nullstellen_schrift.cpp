// The zeros as the zeros field and the factor form write them: a simple zero of typed decimals
// that are no Doubles where the decimals have it, not where the Doubles that carry them do.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Dienste.h"
#include "engine/Nullstellensuche.h"
#include "engine/Numerik.h"

namespace {

using numerik::Zwei;

// sum |c_i x^i| of the typed polynomial's high parts: 2^-53 of it bounds how far its value at x
// lies from the held polynomial's, whose coefficients are those parts each rounded once.
double Groesse(const numerik::Ableitung& a, double x) {
    double g = 0.0;
    const double ax = std::fabs(x);
    for (int i = a.grad; i >= 0; --i) g = g * ax + std::fabs(a.k[static_cast<std::size_t>(i)].hi);
    return g;
}

// The typed polynomial's value at x over its slope, where both signs are sure (std::nullopt
// else): a Newton step on compensated values of the typed decimals. abstand: how far that
// polynomial's zero can lie from the held Doubles' zero, the values' difference (2^-53 of the
// size) and the value's bound over the slope.
struct Schritt {
    double weite;
    double abstand;
};

std::optional<Schritt> NewtonSchritt(const numerik::Ableitung& f, const numerik::Ableitung& f1,
                                     double x) {
    numerik::Wert v = numerik::KompensiertHorner(f.k, f.grad, x);
    v.fehler += numerik::Rauschen(f, x);
    numerik::Wert s = numerik::KompensiertHorner(f1.k, f1.grad, x);
    s.fehler += numerik::Rauschen(f1, x);
    if (!(std::fabs(v.wert) > v.fehler) || !(std::fabs(s.wert) > s.fehler)) return std::nullopt;
    const double abstand =
        2.0 * (numerik::kEinheit * Groesse(f, x) + v.fehler) / (std::fabs(s.wert) - s.fehler);
    return Schritt{v.wert / s.wert, abstand};
}

// The typed polynomial's simple zero next to the search's x, a zero of the held Doubles, which
// lies between the points lo and hi beside it: Newton's steps on the typed decimals from x. The
// zero moves only as far as the two zeros can lie apart (NewtonSchritt's abstand at x) or a few
// units in the last place (how far the search's Double may lie from the held zero), never onto
// or past a neighbouring point, and only while the value's sign is sure; else x stays. The first
// step, of a few units in the last place, ends next to the typed zero, its own error far below a
// unit; a longer one, where the zero is ill-conditioned (beside a multiple zero), leaves its
// square times the curvature, which the next steps remove.
double AufGetipptem(const std::array<Zwei, 10>& c, int n, double x, double lo, double hi) {
    const numerik::Ableitung f = numerik::AbleitungVon(c, n, 0);
    const numerik::Ableitung f1 = numerik::AbleitungVon(c, n, 1);
    const std::optional<Schritt> erster = NewtonSchritt(f, f1, x);
    if (!erster) return x;
    const double ulp = 0x1p-52 * std::fabs(x);
    const double weit = std::max(8.0 * ulp, erster->abstand + 4.0 * ulp);
    double y = x;
    std::optional<Schritt> schritt = erster;
    for (int i = 0; i < 4 && schritt; ++i) {
        const double z = y - schritt->weite;
        if (z == y) break;
        if (!(std::fabs(z - x) <= weit && lo < z && z < hi)) return i == 0 ? x : y;
        y = z;
        schritt = NewtonSchritt(f, f1, y);
    }
    return y;
}

// The zero stellen[i] of the polynomial with the typed coefficients c (degree n) as it is
// written: a simple zero the typed polynomial's own where its coefficients carry rests
// (AufGetipptem), a multiple zero, or one of coefficients that are their decimals, the search's
// x; then snapped to a whole number within 5e-05.
double Geschrieben(const std::array<Zwei, 10>& c, int n, const std::vector<Stelle>& stellen,
                   std::size_t i, bool mitResten) {
    double x = stellen[i].x;
    if (mitResten && stellen[i].vielfachheit == 1) {
        const double lo = i > 0 ? stellen[i - 1].x : -HUGE_VAL;
        const double hi = i + 1 < stellen.size() ? stellen[i + 1].x : HUGE_VAL;
        x = AufGetipptem(c, n, x, lo, hi);
    }
    polynom::RundnfAusg(x);
    return x;
}

}  // namespace

std::vector<double> GeschriebeneNullstellen(const std::array<Zwei, 10>& c, int n,
                                            const std::vector<Stelle>& stellen) {
    const bool mitResten = numerik::MitResten(c);
    std::vector<double> z;
    for (std::size_t i = 0; i < stellen.size(); ++i)
        if (stellen[i].nullstelle) z.push_back(Geschrieben(c, n, stellen, i, mitResten));
    return z;
}

std::vector<double> GeschriebeneNullstellen(const PolynomT& p, const std::vector<Stelle>& stellen) {
    return GeschriebeneNullstellen(numerik::Dezimalkoeffizienten(p), p.grad(), stellen);
}
