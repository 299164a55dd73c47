// Snapping, rounding and the zero test shared by the engine and the workbench.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Dienste.h"
#include "engine/Nullstellensuche.h"
#include "engine/Numerik.h"
#include "framework/Text.h"

namespace polynom {

bool IstNull(double v) {
    return Abs(v) < numerik::kNullTest;
}

double Runden(double x) {
    return numerik::WertGefangen(x);
}

void RundnfAusg(double& x) {
    x = numerik::AusgabeGefangen(x);
}

// NS's zeros are those of the search run again, in its order; where they are not (an array of
// another polynomial), each is only snapped.
std::vector<double> NullstellenGeschrieben(const PolynomT& P, const std::vector<double>& NS) {
    std::vector<double> z(NS);
    if (z.size() > 1 && numerik::MitResten(numerik::Dezimalkoeffizienten(P))) {
        const std::vector<Stelle> stellen = KritischeStellen(P);
        std::vector<double> gesucht = {0.0};
        for (const Stelle& st : stellen)
            if (st.nullstelle) gesucht.push_back(st.x);
        gesucht[0] = static_cast<double>(gesucht.size() - 1);
        if (gesucht == NS) {
            const std::vector<double> geschrieben = GeschriebeneNullstellen(P, stellen);
            std::copy(geschrieben.begin(), geschrieben.end(), z.begin() + 1);
            return z;
        }
    }
    for (std::size_t k = 1; k < z.size(); ++k) RundnfAusg(z[k]);
    return z;
}

// The rounded cell never contradicts the unrounded text: the digits Str writes are rounded, not
// the Double, whose binary error would decide a half (0.145 is held as 0.14499999999999999).
double Gerundet(std::int32_t n, double x) {
    return numerik::NachkommaGerundet(x, n);
}

// Exact on the magnitudes as whole numbers; the one result beyond Int64, 2^63, saturates.
std::int64_t ggT(std::int64_t a, std::int64_t b) {
    auto betrag = [](std::int64_t v) {
        return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
    };
    std::uint64_t x = betrag(a);
    std::uint64_t y = betrag(b);
    if (y < x) std::swap(x, y);
    while (x > 0) {
        const std::uint64_t r = y % x;
        y = x;
        x = r;
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(y > kMax ? kMax : y);
}

}  // namespace polynom
