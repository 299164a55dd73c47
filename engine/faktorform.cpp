// Division by a linear factor, the real factor form and the zero list, built on the window's
// search for zeros. The zeros as written are in nullstellen_schrift.cpp, the integral and the
// area in integral.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Dezimal.h"
#include "engine/Dienste.h"
#include "engine/Nullstellensuche.h"
#include "engine/Numerik.h"
#include "framework/Text.h"

namespace {

std::string Faktor(double z) {
    if (z == 0.0) return "x";
    if (z > 0.0) return "( x-" + Str(z) + ")";
    return "( x + " + Str(Abs(z)) + ")";
}

using numerik::Zwei;

// For each of f's coefficients: 1 where it may stand for another number than it is, up to its
// half ulp; 0 where it stands for itself.
using Unsicherheit = std::array<double, 10>;

// f's coefficients as one division takes them. The factor form divides twice. Once the typed
// polynomial: each coefficient that stands for a short decimal (a typed 0.8, a coefficient the
// window wrote) as that decimal (numerik::AlsDezimalzahl, within fehler of it), so that a
// quotient that is a short decimal comes out as the teacher's, and one that is 0 as 0; only a
// coefficient that stands for no short decimal (read from 17 digits) may stand for another
// number. And once the Doubles held, each may stand for the decimal it was typed as where it is
// not exactly a short decimal (numerik::Unsicher): where the typed quotient is no short decimal,
// this keeps the rounded quotient of the Doubles to its last bit, or the shortest decimal within
// what their rounding leaves open. The bound and the division of each take the same numbers: a
// coefficient divided as its Double while the bound took it for its decimal would leave the
// Double's binary error in the quotient as a coefficient whose sign the held numbers fix
// (0.8 - 9e-18x + x^2 out of a typed x^3 - 5x^2 + 0.8x - 4).
struct Eingaben {
    std::array<Zwei, 10> k{};
    std::array<double, 10> fehler{};
    Unsicherheit unsicher{};
    bool getippt = false;
};

Eingaben AlsGehalten(const PolynomT& f) {
    Eingaben e;
    for (std::size_t i = 0; i < e.k.size(); ++i) {
        e.k[i] = {f.Koeff[i], 0.0};
        e.unsicher[i] = numerik::Unsicher(f.Koeff[i]);
    }
    return e;
}

// Deciding whether a Double stands for a short decimal is the costly part: asked once per factor
// form.
Eingaben AlsGetippt(const PolynomT& f) {
    Eingaben e;
    e.getippt = true;
    for (std::size_t i = 0; i < e.k.size(); ++i) {
        const std::optional<Zwei> kurz = numerik::AlsKurzeDezimalzahl(f.Koeff[i]);
        e.k[i] = kurz.value_or(Zwei{f.Koeff[i], 0.0});
        if (e.k[i].lo != 0.0) e.fehler[i] = numerik::kDezimalRest * std::fabs(f.Koeff[i]);
        e.unsicher[i] = kurz ? 0.0 : 1.0;
    }
    return e;
}

// A zero of f as the factor form divides by it: a double-double next to the zero of the
// polynomial with the coefficients taken (Eingaben), within fehler of it. The search gives the
// Double next to the zero of f's Doubles (for a zero of multiplicity m, that of the derivative
// A(m - 1), f's best estimate there); one Newton step in A(m - 1) on compensated values adds the
// next 53 bits, and for the typed polynomial moves it onto its zero, a few units of the last bit
// away. Its error: the value's error bound and the slope's over the slope, and the step's square
// times the curvature over the slope, doubled. A step that is no correction in the last bits
// leaves the Double as it is, within 4 units of the last bit of the held polynomial's zero; no
// zero of the typed polynomial is known then (an infinite fehler).
//
// eingaben: how far the zero moves, to first order, where f's coefficients stand for other
// numbers, up to half their ulp (Eingaben::unsicher): that move of
// A(m - 1)'s value over its slope, |dz| <= 2^-53 sum_i Unsicher(f_(i+m-1)) |a_i x^i| / |a'(x)|.
// For a multiple zero this takes the typed polynomial to have it as often, a simple zero of its
// A(m - 1); infinite where no slope is known.
struct Teiler {
    Zwei z;
    double fehler;
    double eingaben = HUGE_VAL;
    std::array<double, 10> nach{};  // dz / df_i (NullstelleNach); 0 where no slope is known
};

// The derivatives of the polynomial with the coefficients taken, each formed when first asked
// for: exact where the coefficients are Doubles, within their rauschen of the decimals where they
// carry rests.
class Ableitungen {
  public:
    Ableitungen(const std::array<Zwei, 10>& f, int n) : f_(f), n_(n) {}
    const numerik::Ableitung& operator[](int j) {
        auto& a = a_[static_cast<std::size_t>(j)];
        if (a.grad < 0) a = numerik::AbleitungVon(f_, n_, j);
        return a;
    }

  private:
    const std::array<Zwei, 10>& f_;
    int n_;
    std::array<numerik::Ableitung, 10> a_{};
};

// The move of a zero at x of a = A(j) with the slope steigung, where f's coefficients stand for
// their typed decimals (Teiler::eingaben), raised by 2^-40 for the rounding of its own sum.
double EingabenBewegung(const Unsicherheit& unsicher, const numerik::Ableitung& a, int j, double x,
                        double steigung) {
    double summe = 0.0;
    const double ax = std::fabs(x);
    for (int i = a.grad; i >= 0; --i)
        summe = summe * ax + unsicher[static_cast<std::size_t>(i + j)] *
                                 std::fabs(a.k[static_cast<std::size_t>(i)].hi);
    return numerik::kEinheit * summe / std::fabs(steigung) * (1.0 + 0x1p-40);
}

// The zero's derivatives by f's coefficients, for the zero x of a = A(j) with the slope steigung:
// dx / df_(i+j) = -(da(x) / df_(i+j)) / a'(x), the derivative factor (i+j)!/i! times x^i over
// the slope, with its sign.
std::array<double, 10> NullstelleNach(const numerik::Ableitung& a, int j, double x,
                                      double steigung) {
    std::array<double, 10> d{};
    double potenz = 1.0;
    for (int i = 0; i <= a.grad; ++i) {
        d[static_cast<std::size_t>(i + j)] =
            -numerik::kAbleitungsfaktor[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] *
            potenz / steigung;
        potenz *= x;
    }
    return d;
}

// The real zeros of p, each as often as it divides p.
int Nullstellenzahl(const PolynomT& p) {
    int n = 0;
    for (const Stelle& st : KritischeStellen(p))
        if (st.nullstelle) n += st.vielfachheit;
    return n;
}

Teiler Verfeinert(const Eingaben& e, Ableitungen& abl, int n, const Stelle& st) {
    const int j = st.vielfachheit - 1;
    const Teiler grob = {{st.x, 0.0}, 4.0 * numerik::kEinheit * std::fabs(st.x)};
    if (j + 1 > n) return grob;
    // Coefficients that carry a decimal's rest are within their rauschen of it.
    const double rauschen = numerik::Rauschen(abl[j], st.x);
    numerik::Wert v = numerik::KompensiertHorner(abl[j].k, n - j, st.x);
    v.fehler += rauschen;
    double kruemmung = 0.0;
    numerik::Wert s = numerik::KompensiertHorner(abl[j + 1].k, n - j - 1, st.x, kruemmung);
    s.fehler += numerik::Rauschen(abl[j + 1], st.x);
    const double eingaben = EingabenBewegung(e.unsicher, abl[j], j, st.x, s.wert);
    const std::array<double, 10> nach = NullstelleNach(abl[j], j, st.x, s.wert);
    if (v.wert == 0.0) {
        const double fehler = rauschen == 0.0 ? 0.0 : 2.0 * rauschen / std::fabs(s.wert);
        return {{st.x, 0.0}, fehler, eingaben, nach};
    }
    const double schritt = v.wert / s.wert;
    const double fehler =
        2.0 *
        ((v.fehler + std::fabs(schritt) * s.fehler + schritt * schritt * std::fabs(kruemmung)) /
         std::fabs(s.wert));
    if (!std::isfinite(fehler) || !(std::fabs(schritt) <= 0x1p-30 * std::fabs(st.x)))
        return {grob.z, e.getippt ? HUGE_VAL : grob.fehler, eingaben, nach};
    return {numerik::SchnelleZweiSumme(st.x, -schritt), fehler, eingaben, nach};
}

// The quotient of f by the linear factors of its zeros, f's coefficients as one division takes
// them (Eingaben), in double-double precision, each division in the direction that does not
// cancel (numerik::DurchLinear), the zeros 0 first, which leave f shifted down exactly. halbeUlp
// holds each f_j's half ulp where it may stand for another number, 0 where it stands for itself.
struct Quotient {
    numerik::ZweiPolynom<10> r;
    std::array<double, 10> halbeUlp{};
};

Quotient Geteilt(const PolynomT& f, const Eingaben& e, std::vector<Teiler> teiler) {
    std::stable_partition(teiler.begin(), teiler.end(),
                          [](const Teiler& t) { return t.z.hi == 0.0 && t.z.lo == 0.0; });
    Quotient q;
    numerik::ZweiPolynom<10>& r = q.r;
    r = numerik::AlsZweiPolynom(f.Koeff, f.grad());
    for (int i = 0; i <= r.grad; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.k[k] = e.k[k];
        r.fehler[k] = e.fehler[k];
        q.halbeUlp[k] = numerik::kEinheit * e.unsicher[k] * std::fabs(f.Koeff[k]);
        r.eingaben[k] = q.halbeUlp[k];
        r.nach[k][k] = 1.0;
    }
    for (const Teiler& t : teiler) {
        if (r.grad < 1) break;
        r = numerik::DurchLinear(r, t.z, t.fehler, t.eingaben, t.nach);
    }
    return q;
}

// A coefficient of a quotient, rounded once, with its bound (Koeffizient, Gerundet), and as the
// shortest decimal within that bound (Gekuerzt, numerik::KuerzesteDezimalzahl), so that the
// quotient of a typed (x - 3)(x - 4)(x^2 + 0.6x + 0.3) is x^2 + 0.6x + 0.3 again, and
// x^4 - x^2 - 2 divided by +-sqrt(2) leaves x^2 + 1, not a term of 1e-32 x beside it; std::nullopt
// where no such decimal lies within the bound, or where the held numbers decide that the rounded
// Double stays.
//
// The bound of a coefficient c, whose terms are the products t = f_j z^(j-i-1) of f's
// coefficients and the zeros that the division sums:
//   2^-53 |c| + fehler + bewegung, raised by 2^-96 sum |t| and by 2^-40 of itself.
// 2^-53 |c| is the one rounding. fehler holds the double-double arithmetic, the decimals' rests
// and each zero's distance from the zero of the polynomial divided. bewegung is how far c moves,
// to first order, where each f_j that may stand for another number stands for one up to its half
// ulp 2^-53 |f_j| away, the zeros moving with f: 2^-53 sum_j Unsicher(f_j) |f_j dc/df_j|, the
// derivatives carried through the division with their signs (ZweiPolynom::nach), so that moves
// that cancel are not counted twice, plus 2^-45 of their magnitude bound (eingaben) for the
// rounding of those sums, and never above that bound. The magnitude bound is 2^-53 sum |t| for
// f's changes and 2^-53 cond(z) |q_j z^(j-i)| for each zero's move, cond(z) = sum |f_j z^j| /
// |z f'(z)|. So
//   bound <= k 2^-53 sum |t|, k = 2 + sum over the zeros of cond(z) (with q's terms beside f's):
// 2 where the zeros stand still, one for the rounding and one for the inputs; a coefficient that
// stands for itself adds nothing, so the typed decimals, and whole coefficients, leave only the
// rounding and fehler. The 2^-96 covers what first order leaves out (products of two half ulps).
//
// What the held numbers decide stays: a coefficient whose fehler is not far below its terms
// (2^-70 of them: an ill-conditioned zero leaves its last bits unsure) keeps its rounded Double,
// and one whose sign they fix keeps that sign and is not made 0.
struct Koeffizient {
    double c = 0.0;
    double offen = 0.0;     // how far the double-double quotient may lie: fehler, bewegung, 2^-96
    double schranke = 0.0;  // the bound of c
    double gehalten = 0.0;  // what the numbers divided fix of c: its rounding and fehler
    bool sicher = false;    // fehler far below the terms
};

Koeffizient Gerundet(const Quotient& q, std::size_t k) {
    const numerik::ZweiPolynom<10>& r = q.r;
    Koeffizient e;
    e.c = numerik::AlsDouble(r.k[k]);
    e.sicher = r.fehler[k] <= 0x1p-70 * r.groesse[k];
    const double betrag = std::fabs(e.c);
    e.gehalten = (numerik::kEinheit * betrag + r.fehler[k]) * (1.0 + 0x1p-40);
    double bewegung = 0.0;
    for (std::size_t j = 0; j < q.halbeUlp.size(); ++j)
        bewegung += q.halbeUlp[j] * std::fabs(r.nach[k][j]);
    bewegung = std::min(bewegung + 0x1p-45 * r.eingaben[k], r.eingaben[k]);
    e.offen = r.fehler[k] + bewegung + 0x1p-96 * r.groesse[k];
    e.schranke = (numerik::kEinheit * betrag + e.offen) * (1.0 + 0x1p-40);
    return e;
}

std::optional<double> Gekuerzt(const Koeffizient& e) {
    if (!e.sicher) return std::nullopt;
    const double betrag = std::fabs(e.c);
    double schranke = e.schranke;
    if (betrag > e.gehalten)
        schranke = std::min(schranke, std::nextafter(betrag, 0.0) - e.gehalten);
    const std::optional<double> kurz = numerik::KurzeDezimalzahlInnerhalb(e.c, schranke);
    if (!kurz) return std::nullopt;
    return *kurz + 0.0;
}

// Coefficient k of the typed polynomial's quotient as the window shows it: the shortest decimal
// within its bound (0.8, and 0 where the held quotient has 9e-18), else the 15 digits of the
// quotient where they are sure (where the typed zeros are irrational), so that the digits shown
// are the typed decimals' and not a shorter decimal that only the held Doubles' rounding admits.
// Taken only where it lies within the bound of the held quotient's coefficient `gehalten`, before
// the sign rule, which is what the typed decimals would move it by.
std::optional<double> AusGetipptem(const Quotient& getippt, std::size_t k,
                                   const Koeffizient& gehalten) {
    const Koeffizient e = Gerundet(getippt, k);
    if (!e.sicher || !gehalten.sicher) return std::nullopt;
    std::optional<double> kurz = Gekuerzt(e);
    if (!kurz) kurz = numerik::FuenfzehnStellen(getippt.r.k[k], e.offen);
    if (!kurz || !(std::fabs(*kurz - gehalten.c) <= gehalten.schranke)) return std::nullopt;
    return kurz;
}

// f's coefficients as one division takes them, and its divisors: the zeros refined for them.
struct Teilung {
    Eingaben eingaben;
    std::vector<Teiler> teiler;
};

// The typed polynomial is divided only where it differs from the Doubles held: where every
// coefficient is exactly the decimal it stands for, the held division is the typed one.
bool Gleich(const Eingaben& a, const Eingaben& b) {
    for (std::size_t i = 0; i < a.k.size(); ++i)
        if (a.k[i].hi != b.k[i].hi || a.k[i].lo != b.k[i].lo || a.unsicher[i] != b.unsicher[i])
            return false;
    return true;
}

// What is left of f: each coefficient the typed polynomial's quotient's as AusGetipptem gives
// it, else the held Doubles' quotient's (getippt is absent where the two are one division). Where
// the decimals would give the quotient another count of real zeros than the rounded held quotient
// has (a double zero out of a pair that lies just off the axis), the rounded coefficients stay.
PolynomT Rest(const PolynomT& f, const Teilung& gehalten, const std::optional<Teilung>& getippt) {
    const Quotient alt = Geteilt(f, gehalten.eingaben, gehalten.teiler);
    std::optional<Quotient> neu;
    if (getippt) neu = Geteilt(f, getippt->eingaben, getippt->teiler);
    PolynomT gerundet;
    PolynomT rest;
    bool geaendert = false;
    for (int i = 0; i <= alt.r.grad; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Koeffizient koeff = Gerundet(alt, k);
        gerundet.Koeff[k] = koeff.c;
        std::optional<double> kurz;
        if (neu) kurz = AusGetipptem(*neu, k, koeff);
        if (!kurz) kurz = Gekuerzt(koeff);
        rest.Koeff[k] = kurz.value_or(koeff.c);
        geaendert = geaendert || rest.Koeff[k] != koeff.c;
    }
    if (geaendert && alt.r.grad >= 2 && Nullstellenzahl(rest) != Nullstellenzahl(gerundet))
        return gerundet;
    return rest;
}

}  // namespace

void PolynomT::PdurchxminusB(const PolynomT& p, double b) {
    PolynomT q;
    const int n = p.grad();
    if (n > 0) {
        // A coefficient within 1e-09 of a whole number is that number, so that division by a
        // whole zero leaves whole coefficients. Where p's coefficients, or the two terms summed,
        // are smaller than 1, the bound shrinks with them: an absolute 1e-09 would turn a
        // coefficient of 1e-21 into 0 and invent zeros.
        double groesste = 0.0;
        for (double c : p.Koeff) groesste = std::max(groesste, Abs(c));
        q.Koeff[n - 1] = p.Koeff[n];
        for (int k = n - 1; k >= 1; --k) {
            const double produkt = b * q.Koeff[k];
            const double summe = p.Koeff[k] + produkt;
            const double groesse = std::min({1.0, groesste, Abs(p.Koeff[k]) + Abs(produkt)});
            q.Koeff[k - 1] = groesse >= 1.0
                                 ? polynom::Runden(summe)
                                 : numerik::Gefangen(summe, numerik::kFangRunden * groesse);
        }
    }
    KopieVon(q);
}

namespace {

// The linear factors of p's real zeros, each as often as it divides p, in the order and with the
// digits of the zeros list, and what is left of p after dividing by them all. Each factor shows
// its zero as the zeros text does, snapped within 5e-05 to a whole number; p is divided by the
// zero itself, made more precise. Dividing by the snapped number instead would leave a quotient
// that no longer vanishes where p's other zeros lie (-3e-09 written as 0 beside the zero 0).
struct Zerlegung {
    std::vector<std::string> faktoren;
    PolynomT rest;
    bool stimmt = true;  // the factors and the remainder give p back (GibtZurueck)
};

// Whether the remainder times the linear factors of the zeros divided by gives p back: a check
// against gross faults, such as a term lost where the coefficients lie too far apart for the
// Doubles or a zero missed. Multiplied out in double-double, each coefficient must lie within a
// quarter of the size it is summed from (the same product taken with magnitudes) plus p's own: a
// term lost or made up misses that by far, while the factor form's own uncertainty stays within
// it, also where a multiple zero lies, as the search must take it, only where p vanishes within
// its noise (a double zero among nine zeros in (-5, 5) can move the product's terms by 1e-4 of
// their size). A remainder of odd degree has a real zero, so it is no remainder of a factor form.
bool GibtZurueck(const PolynomT& p, const std::vector<Teiler>& teiler, const PolynomT& rest) {
    int grad = rest.grad();
    if (grad % 2 != 0 || grad + static_cast<int>(teiler.size()) != p.grad()) return false;
    std::array<Zwei, 10> q{};
    std::array<double, 10> groesse{};
    for (int i = 0; i <= grad; ++i) {
        const auto k = static_cast<std::size_t>(i);
        q[k] = {rest.Koeff[k], 0.0};
        groesse[k] = std::fabs(rest.Koeff[k]);
    }
    for (const Teiler& t : teiler) {
        ++grad;
        // times (x - z), from the top down so each coefficient is read before it is replaced
        for (int i = grad; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            const Zwei oben = i > 0 ? q[k - 1] : Zwei{};
            const double obenGroesse = i > 0 ? groesse[k - 1] : 0.0;
            q[k] = numerik::Plus(oben, numerik::Minus(numerik::Mal(q[k], t.z)));
            groesse[k] = obenGroesse + std::fabs(t.z.hi) * groesse[k];
        }
    }
    for (int i = 0; i <= grad; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double abstand = std::fabs(
            numerik::AlsDouble(numerik::Plus(q[k], numerik::Minus(Zwei{p.Koeff[k], 0.0}))));
        if (!(abstand <= 0.25 * (groesse[k] + std::fabs(p.Koeff[k])))) return false;
    }
    return true;
}

Zerlegung Zerlegt(const PolynomT& p) {
    const int n = p.grad();
    Zerlegung z;
    Teilung gehalten{AlsGehalten(p), {}};
    std::optional<Teilung> getippt = Teilung{AlsGetippt(p), {}};
    if (Gleich(getippt->eingaben, gehalten.eingaben)) getippt.reset();
    Ableitungen ablG(gehalten.eingaben.k, n);
    std::optional<Ableitungen> ablT;
    if (getippt) ablT.emplace(getippt->eingaben.k, n);
    const std::vector<Stelle> stellen = KritischeStellen(p);
    const std::vector<double> geschrieben =
        GeschriebeneNullstellen(getippt ? getippt->eingaben.k : gehalten.eingaben.k, n, stellen);
    std::size_t nullstelle = 0;
    for (const Stelle& st : stellen) {
        if (!st.nullstelle) continue;
        const std::string faktor = Faktor(geschrieben[nullstelle++]);
        for (int i = 0; i < st.vielfachheit && static_cast<int>(z.faktoren.size()) < n; ++i)
            z.faktoren.push_back(faktor);
        const std::size_t anzahl = z.faktoren.size();
        gehalten.teiler.resize(anzahl, Verfeinert(gehalten.eingaben, ablG, n, st));
        if (getippt) getippt->teiler.resize(anzahl, Verfeinert(getippt->eingaben, *ablT, n, st));
    }
    z.rest = z.faktoren.empty() ? p : Rest(p, gehalten, getippt);
    z.stimmt = GibtZurueck(p, gehalten.teiler, z.rest);
    return z;
}

}  // namespace

PolynomT Faktorrest(const PolynomT& p) {
    return Zerlegt(p).rest;
}

std::string PolynomT::Faktorform() const {
    const Zerlegung z = Zerlegt(*this);
    if (!z.stimmt) return kKeineFaktorform;
    std::string text;
    std::string sep;
    for (const std::string& f : z.faktoren) {
        text += sep + f;
        sep = " * ";
    }
    const PolynomT& r = z.rest;
    if (!r.IstEndlich())
        text += sep + "(" + kUeberlauf + ")";
    else if (r.grad() > 0 || r.Koeff[0] < 0.0)
        text += sep + "(" + r.Term2String() + ")";
    else if (r.Koeff[0] != 1.0)
        text += sep + Str(r.Koeff[0]);
    return text;
}

std::string PolynomT::NullstellenString() const {
    std::vector<double> b(10, 0.0);
    std::vector<double> a = {0.0};
    polynom::FindeKP(*this, a, b);
    const std::int32_t n = ToInt32(b[0]);
    std::string s;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (k > 1) s += " , ";
        s += Str(polynom::Runden(b[static_cast<std::size_t>(k)]));
    }
    return s;
}
