// The definite integral and the area enclosed by the graph and the x-axis, of the typed
// polynomial (its coefficients as the decimals they stand for) in double-double.
#include <array>
#include <cmath>
#include <vector>

#include "engine/Dezimal.h"
#include "engine/Dienste.h"
#include "engine/Numerik.h"

namespace {

using numerik::Zwei;

// The antiderivative F(x) = sum c_k x^(k+1) / (k+1), F(0) = 0, of the typed polynomial (its
// coefficients as the decimals they stand for), with its coefficients and values as
// double-doubles and a bound on each value: an integral F(b) - F(a) keeps its digits where F is
// far larger than the integral, as between the zeros of x^5 - 5000x^4 + ... - 999995000004001,
// where F is of order 1e19 and the areas of order 1, and the integral of x - 0.15 from 0.1 to 0.2
// is 0, not the binary error of 0.15.
struct Stammfunktion {
    std::array<Zwei, 11> k{};
    int grad = 0;

    explicit Stammfunktion(const PolynomT& p) : grad(p.grad() + 1) {
        const std::array<Zwei, 10> c = numerik::Dezimalkoeffizienten(p);
        for (int i = 1; i <= grad; ++i) {
            const Zwei& ci = c[static_cast<std::size_t>(i - 1)];
            const auto teiler = static_cast<double>(i);
            k[static_cast<std::size_t>(i)] =
                numerik::Plus(numerik::DurchGanzzahl(ci.hi, teiler), {ci.lo / teiler, 0.0});
        }
    }
    numerik::WertZwei operator()(Zwei x) const {
        return numerik::HornerZwei(k, grad, x, numerik::kDezimalEingabe);
    }
};

// b - a, with the bound of the difference: both values' and the subtraction's.
numerik::WertZwei Zuwachs(const numerik::WertZwei& b, const numerik::WertZwei& a) {
    const Zwei d = numerik::Plus(b.wert, numerik::Minus(a.wert));
    return {d, b.fehler + a.fehler + numerik::kEinheitZwei * std::fabs(d.hi)};
}

}  // namespace

// The bounds as typed: a and b as the decimals they stand for.
double PolynomT::Integral(double a, double b) const {
    const Stammfunktion f(*this);
    const numerik::WertZwei i =
        Zuwachs(f(numerik::AlsDezimalzahl(b)), f(numerik::AlsDezimalzahl(a)));
    return numerik::AngezeigterWert(i.wert, i.fehler);
}

void PolynomT::Nullstellenmenge(std::vector<double>& z) const {
    std::vector<double> kp = {0.0};
    polynom::FindeKP(*this, kp, z);
}

// For degree below 1 the search leaves z empty: no zeros, no area. The zeros are the Doubles
// the search found; the areas are summed in double-double and shown once.
double PolynomT::Umrandet() const {
    std::vector<double> z;
    Nullstellenmenge(z);
    if (z.empty() || z[0] <= 1) return 0.0;
    const Stammfunktion f(*this);
    numerik::WertZwei summe;
    numerik::WertZwei links = f({z[1], 0.0});
    for (std::size_t k = 1; k + 1 < z.size(); ++k) {
        const numerik::WertZwei rechts = f({z[k + 1], 0.0});
        numerik::WertZwei flaeche = Zuwachs(rechts, links);
        if (flaeche.wert.hi < 0.0) flaeche.wert = numerik::Minus(flaeche.wert);
        summe = {numerik::Plus(summe.wert, flaeche.wert), summe.fehler + flaeche.fehler};
        links = rechts;
    }
    summe.fehler +=
        numerik::kEinheitZwei * static_cast<double>(z.size()) * std::fabs(summe.wert.hi);
    return numerik::AngezeigterWert(summe.wert, summe.fehler);
}
