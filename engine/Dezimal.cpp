#include "engine/Dezimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

constexpr int kMaxStellen = 15;

// A whole number >= 0, in 32-bit words from the lowest. A decimal m 10^e and a Double are
// compared exactly by scaling both to whole numbers: beyond 10^22 no power of ten is a Double,
// beyond 5^45 none is a double-double, and coefficients of 1e200 and 1e-300 do occur. No number
// formed exceeds a Double's 53 bits times 2^(971 + 1126) (from the top of the largest Double's
// exponent to the bottom of the smallest subnormal's, which frexp leaves with 53 bits) times
// 5^338 (the 15 digits of the smallest subnormal), below 2^2936: 92 words, held without
// allocation.
class Ganzzahl {
  public:
    explicit Ganzzahl(std::uint64_t v) {
        for (; v != 0; v >>= 32) w_[n_++] = static_cast<std::uint32_t>(v);
    }

    void Mal(std::uint32_t f) {
        std::uint64_t uebertrag = 0;
        for (std::size_t i = 0; i < n_; ++i) {
            const std::uint64_t p = static_cast<std::uint64_t>(w_[i]) * f + uebertrag;
            w_[i] = static_cast<std::uint32_t>(p);
            uebertrag = p >> 32;
        }
        if (uebertrag != 0) w_[n_++] = static_cast<std::uint32_t>(uebertrag);
    }

    void MalFuenfHoch(int n) {
        constexpr std::uint32_t kFuenfHoch13 = 1220703125u;
        for (; n >= 13; n -= 13) Mal(kFuenfHoch13);
        std::uint32_t rest = 1;
        for (; n > 0; --n) rest *= 5;
        if (rest != 1) Mal(rest);
    }

    void MalZweiHoch(int n) {
        if (n_ == 0 || n == 0) return;
        const int bits = n % 32;
        if (bits != 0) {
            std::uint32_t uebertrag = 0;
            for (std::size_t i = 0; i < n_; ++i) {
                const std::uint32_t neu = (w_[i] << bits) | uebertrag;
                uebertrag = w_[i] >> (32 - bits);
                w_[i] = neu;
            }
            if (uebertrag != 0) w_[n_++] = uebertrag;
        }
        const auto worte = static_cast<std::size_t>(n / 32);
        if (worte == 0) return;
        for (std::size_t i = n_; i-- > 0;) w_[i + worte] = w_[i];
        std::fill_n(w_.begin(), worte, 0u);
        n_ += worte;
    }

    Ganzzahl& operator+=(const Ganzzahl& b) {
        const std::size_t n = std::max(n_, b.n_);
        std::uint64_t uebertrag = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t s = static_cast<std::uint64_t>(i < n_ ? w_[i] : 0u) +
                                    (i < b.n_ ? b.w_[i] : 0u) + uebertrag;
            w_[i] = static_cast<std::uint32_t>(s);
            uebertrag = s >> 32;
        }
        n_ = n;
        if (uebertrag != 0) w_[n_++] = static_cast<std::uint32_t>(uebertrag);
        return *this;
    }

    friend bool operator<=(const Ganzzahl& a, const Ganzzahl& b) {
        if (a.n_ != b.n_) return a.n_ < b.n_;
        for (std::size_t i = a.n_; i-- > 0;)
            if (a.w_[i] != b.w_[i]) return a.w_[i] < b.w_[i];
        return true;
    }

  private:
    // Words 0 to n_ - 1 hold the number, the highest of them nonzero, so sizes compare first.
    std::array<std::uint32_t, 96> w_;
    std::size_t n_ = 0;
};

// v = m 2^e exactly, for a finite v >= 0.
struct Binaer {
    std::uint64_t m = 0;
    int e = 0;
};

Binaer Zerlegt(double v) {
    if (v == 0.0) return {};
    int exponent = 0;
    const double f = std::frexp(v, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(f, 53)), exponent - 53};
}

// A decimal of n significant digits, m 10^e, with its text for from_chars.
struct Dezimal {
    std::uint64_t m = 0;
    int e = 0;
    int ziffern = 0;
    char text[32] = {};
    std::size_t laenge = 0;
};

// d's digits and exponent from its text, as to_chars writes it in scientific form.
void Gelesen(Dezimal& d) {
    const std::string_view t(d.text, d.laenge);
    const std::size_t pe = t.find('e');
    int stellenNachPunkt = 0;
    bool nachPunkt = false;
    for (char c : t.substr(0, pe)) {
        if (c == '.') {
            nachPunkt = true;
            continue;
        }
        d.m = d.m * 10 + static_cast<std::uint64_t>(c - '0');
        ++d.ziffern;
        if (nachPunkt) ++stellenNachPunkt;
    }
    std::string_view exp = t.substr(pe + 1);
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    int e10 = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), e10);
    d.e = e10 - stellenNachPunkt;
}

// The decimal of `stellen` significant digits nearest v > 0: to_chars rounds correctly, and
// the decimals of that many digits around v are those of v's decade, 10^k and 10^(k+1) among
// them, so its rounding is the nearest of them all.
Dezimal Gerundet(double v, int stellen) {
    Dezimal d;
    const auto r = std::to_chars(d.text, d.text + sizeof d.text, v, std::chars_format::scientific,
                                 stellen - 1);
    d.laenge = static_cast<std::size_t>(r.ptr - d.text);
    Gelesen(d);
    return d;
}

// |m 10^e - v| <= b on the real numbers, for finite v > 0 and b >= 0. All three are scaled by
// 2^-s 5^t to whole numbers, and the test is m 10^e <= v + b and v <= m 10^e + b.
bool Innerhalb(const Dezimal& d, double v, double b) {
    const Binaer x = Zerlegt(v);
    Binaer s = Zerlegt(b);
    if (s.m == 0) s.e = x.e;
    const int tiefste = std::min({x.e, s.e, d.e});
    const int fuenf = d.e < 0 ? -d.e : 0;
    Ganzzahl gx(x.m), gb(s.m), gd(d.m);
    gx.MalZweiHoch(x.e - tiefste);
    gx.MalFuenfHoch(fuenf);
    gb.MalZweiHoch(s.e - tiefste);
    gb.MalFuenfHoch(fuenf);
    gd.MalZweiHoch(d.e - tiefste);
    gd.MalFuenfHoch(d.e + fuenf);
    Ganzzahl oben = gx;
    oben += gb;
    if (!(gd <= oben)) return false;
    gd += gb;
    return gx <= gd;
}

// y 10^k by the powers of ten up to 10^22, which are Doubles: exact for a Double y and
// 0 <= k <= 22 (one ZweiProdukt), else within a few units of 2^-104 of y 10^k per step.
numerik::Zwei MalZehnHoch(numerik::Zwei y, int k) {
    static constexpr double kZehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    for (; k > 22; k -= 22) y = numerik::Mal(y, 1e22);
    for (; k < -22; k += 22) y = numerik::Durch(y, {1e22, 0.0});
    if (k > 0) return numerik::Mal(y, kZehner[k]);
    if (k < 0) return numerik::Durch(y, {kZehner[-k], 0.0});
    return y;
}

// The nearest Double to m 10^e, read by from_chars.
double DoubleVon(std::uint64_t m, int e) {
    char text[48];
    const auto ziffern = std::to_chars(text, text + 24, m);
    *ziffern.ptr = 'e';
    const auto r = std::to_chars(ziffern.ptr + 1, text + sizeof text, e);
    double wert = 0.0;
    std::from_chars(text, r.ptr, wert);
    return wert;
}

// The decimal of at most 15 digits that v > 0 stands for, when v is the nearest Double to it:
// the shortest decimal that reads back as v (to_chars without a precision) is that decimal, as
// no two decimals of 15 digits have the same nearest Double.
std::optional<Dezimal> KurzeDezimalzahl(double v) {
    if (!std::isfinite(v) || v <= 0.0) return std::nullopt;
    Dezimal d;
    const auto r = std::to_chars(d.text, d.text + sizeof d.text, v, std::chars_format::scientific);
    d.laenge = static_cast<std::size_t>(r.ptr - d.text);
    Gelesen(d);
    if (d.ziffern > kMaxStellen) return std::nullopt;
    return d;
}

// Where v (not 0, its nearest Double x) lies among the decimals of 15 significant digits: the
// nearest is x's decimal d moved by schritt units of its last digit, and sure where no midpoint
// between two of them lies within fehler of v.
struct Stellenlage {
    Dezimal d;
    int schritt = 0;
    bool sicher = false;
};

// v is measured in units of d's last digit from d: it lies within half a unit of d or of a
// neighbour of d (x is within 2^-53 of v, far below a unit). The nearest is sure by a margin of
// 2^-40 units for the few roundings of the measure.
Stellenlage Lage(numerik::Zwei v, double x, double fehler) {
    Stellenlage l;
    l.d = Gerundet(std::fabs(x), kMaxStellen);
    const numerik::Zwei betrag = x < 0 ? numerik::Minus(v) : v;
    double abstand = numerik::AlsDouble(
        numerik::Plus(MalZehnHoch(betrag, -l.d.e), {-static_cast<double>(l.d.m), 0.0}));
    if (abstand > 0.5) l.schritt = 1;
    if (abstand < -0.5) l.schritt = -1;
    abstand -= l.schritt;
    const double fehlerEinheiten = numerik::AlsDouble(MalZehnHoch({fehler, 0.0}, -l.d.e));
    l.sicher = fehlerEinheiten + 0x1p-40 < 0.5 - std::fabs(abstand);
    return l;
}

}  // namespace

namespace numerik {

// Whole numbers below 10^15 and the multiples of 2^-10 below 10^8 (0.5, 2.25, 0.375) are exactly
// such decimals (n 2^-10 = n 5^10 / 10^10, at most 15 digits): their rest is 0 without a
// conversion. Otherwise the rest is (m - |x| 10^-e) 10^e: where 10^-e is a Double of at most 22
// places, |x| 10^-e is exact (it lies within a rounding of the whole number m, so m less it is
// exact too), and the rest is rounded twice after its one cancellation-free subtraction.
std::optional<Zwei> AlsKurzeDezimalzahl(double x) {
    const double betrag = std::fabs(x);
    const double teile = betrag * 1024.0;
    if (betrag == std::trunc(betrag) ? betrag < 1e15 : teile == std::trunc(teile) && teile < 1e8)
        return Zwei{x, 0.0};
    const std::optional<Dezimal> d = KurzeDezimalzahl(betrag);
    if (!d) return std::nullopt;
    const double m = static_cast<double>(d->m);
    const Zwei skaliert = MalZehnHoch({betrag, 0.0}, -d->e);
    const double rest = AlsDouble(MalZehnHoch(Plus({m, 0.0}, Minus(skaliert)), d->e));
    return Zwei{x, x < 0 ? -rest : rest};
}

// Where the nearest decimal is x's own, x is the answer; where it is a neighbour, v and x lie on
// the two sides of a midpoint, and the Double next to x towards v lies on v's side (the midpoint
// is within half an ulp of x, the next midpoint a unit away).
double AngezeigterWert(Zwei v, double fehler) {
    const double x = AlsDouble(v);
    if (!std::isfinite(x) || !(fehler >= 0.0)) return x;
    const double neben = std::fabs(AlsDouble(Plus(v, {-x, 0.0})));
    if (std::fabs(x) <= (fehler + neben) * (1.0 + 0x1p-40)) return 0.0;
    const Stellenlage l = Lage(v, x, fehler);
    if (!l.sicher || l.schritt == 0) return x;
    const double weiter = x < 0 ? -l.schritt * HUGE_VAL : l.schritt * HUGE_VAL;
    return std::nextafter(x, weiter);
}

// A decimal d of 15 digits moved down from 10^14 would have 14: the nearest lies on the finer
// grid below, which the measure cannot reach (x's decimal is 10^14 only where x is within a
// twentieth of a unit of it).
std::optional<double> FuenfzehnStellen(Zwei v, double fehler) {
    const double x = AlsDouble(v);
    if (!std::isfinite(x) || x == 0.0 || !(fehler >= 0.0)) return std::nullopt;
    const Stellenlage l = Lage(v, x, fehler);
    const std::uint64_t m =
        l.d.m + static_cast<std::uint64_t>(static_cast<std::int64_t>(l.schritt));
    constexpr std::uint64_t kKleinste = 100000000000000;  // 10^14, the least of 15 digits
    if (!l.sicher || m < kKleinste) return std::nullopt;
    const double wert = DoubleVon(m, l.d.e);
    return x < 0 ? -wert : wert;
}

double NachkommaGerundet(double x, int n) {
    if (!std::isfinite(x) || x == 0.0) return x;
    const Dezimal d = Gerundet(std::fabs(x), kMaxStellen);
    // The digits of d.m below the n-th decimal; beyond 15 of them, m is below half a unit.
    const long long weg = -static_cast<long long>(n) - d.e;
    if (weg <= 0) return x;
    std::uint64_t ganz = 0;
    if (weg <= kMaxStellen) {
        std::uint64_t teiler = 1;
        for (long long i = 0; i < weg; ++i) teiler *= 10;
        ganz = d.m / teiler;
        if (d.m % teiler >= teiler / 2) ++ganz;
    }
    if (ganz == 0) return 0.0;
    const double gerundet = DoubleVon(ganz, -n);
    return x < 0 ? -gerundet : gerundet;
}

double KuerzesteDezimalzahl(double x, double schranke) {
    return KurzeDezimalzahlInnerhalb(x, schranke).value_or(x);
}

std::optional<double> KurzeDezimalzahlInnerhalb(double x, double schranke) {
    if (!std::isfinite(x) || !std::isfinite(schranke) || !(schranke >= 0.0)) return std::nullopt;
    const double v = std::fabs(x);
    if (v <= schranke) return 0.0;
    // If the nearest decimal of n digits lies within the bound, so does that of n + 1 digits,
    // whose set holds the n-digit ones: halving the range of n finds the fewest in four tests.
    int unten = 1;
    int oben = kMaxStellen + 1;  // none within the bound
    while (unten < oben) {
        const int mitte = (unten + oben) / 2;
        if (Innerhalb(Gerundet(v, mitte), v, schranke))
            oben = mitte;
        else
            unten = mitte + 1;
    }
    if (unten > kMaxStellen) return std::nullopt;
    const Dezimal d = Gerundet(v, unten);
    double kurz = 0.0;
    std::from_chars(d.text, d.text + d.laenge, kurz);
    return x < 0 ? -kurz : kurz;
}

bool IstKurzeDezimalzahl(double x) {
    if (!std::isfinite(x)) return false;
    if (x == 0.0) return true;
    const double v = std::fabs(x);
    return Innerhalb(Gerundet(v, kMaxStellen), v, 0.0);
}

}  // namespace numerik
