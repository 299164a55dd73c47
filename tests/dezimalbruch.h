#pragma once
// Exact arithmetic for the tests that hold shown digits against a hand computation: whole numbers
// of any size, and values that are such a number over a small whole number times a power of ten,
// which is what sums, products and integrals of typed decimals are.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/dezimaltext.h"

// A whole number of any size, with its sign.
class Ganz {
  public:
    Ganz(std::int64_t v = 0) : negativ_(v < 0) {
        std::uint64_t b =
            v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
        for (; b != 0; b >>= 32) w_.push_back(static_cast<std::uint32_t>(b));
    }

    // The digits of a decimal text ("-1.25", "0,5", "3") without its point, and how many of them
    // stand after it: the text is the number over 10^stellen.
    static Ganz AusDezimaltext(std::string_view text, int& stellen) {
        Ganz g;
        stellen = 0;
        bool nachPunkt = false;
        for (char c : text) {
            if (c == '.' || c == ',') {
                nachPunkt = true;
            } else if (c >= '0' && c <= '9') {
                g = g * 10 + (c - '0');
                stellen += nachPunkt;
            }
        }
        if (!text.empty() && text.front() == '-') g = -g;
        return g;
    }

    bool Null() const { return w_.empty(); }
    bool Negativ() const { return negativ_ && !Null(); }

    friend Ganz operator-(Ganz a) {
        a.negativ_ = !a.negativ_ && !a.Null();
        return a;
    }
    friend Ganz operator+(const Ganz& a, const Ganz& b) {
        if (a.Negativ() == b.Negativ()) return Mit(Summe(a.w_, b.w_), a.Negativ());
        if (!Kleiner(a.w_, b.w_)) return Mit(Differenz(a.w_, b.w_), a.Negativ());
        return Mit(Differenz(b.w_, a.w_), b.Negativ());
    }
    friend Ganz operator-(const Ganz& a, const Ganz& b) { return a + (-b); }
    friend Ganz operator*(const Ganz& a, const Ganz& b) {
        std::vector<std::uint32_t> p(a.w_.size() + b.w_.size(), 0);
        for (std::size_t i = 0; i < a.w_.size(); ++i) {
            std::uint64_t uebertrag = 0;
            for (std::size_t j = 0; j < b.w_.size(); ++j) {
                const std::uint64_t t =
                    static_cast<std::uint64_t>(a.w_[i]) * b.w_[j] + p[i + j] + uebertrag;
                p[i + j] = static_cast<std::uint32_t>(t);
                uebertrag = t >> 32;
            }
            p[i + b.w_.size()] = static_cast<std::uint32_t>(uebertrag);
        }
        return Mit(p, a.Negativ() != b.Negativ());
    }
    // |a| < |b|.
    friend bool BetragKleiner(const Ganz& a, const Ganz& b) { return Kleiner(a.w_, b.w_); }

    // The magnitude divided by d > 0 (rounded towards zero); gives the remainder.
    std::uint32_t Teile(std::uint32_t d) {
        std::uint64_t rest = 0;
        for (std::size_t i = w_.size(); i-- > 0;) {
            const std::uint64_t t = (rest << 32) | w_[i];
            w_[i] = static_cast<std::uint32_t>(t / d);
            rest = t % d;
        }
        Kuerzen(w_);
        return static_cast<std::uint32_t>(rest);
    }

    // The decimal digits of the magnitude ("0" for 0).
    std::string Ziffern() const {
        if (Null()) return "0";
        Ganz g = *this;
        std::string s;
        while (!g.Null()) s.push_back(static_cast<char>('0' + g.Teile(10)));
        std::reverse(s.begin(), s.end());
        return s;
    }

  private:
    static void Kuerzen(std::vector<std::uint32_t>& w) {
        while (!w.empty() && w.back() == 0) w.pop_back();
    }
    static Ganz Mit(std::vector<std::uint32_t> w, bool negativ) {
        Kuerzen(w);
        Ganz g;
        g.w_ = std::move(w);
        g.negativ_ = negativ && !g.w_.empty();
        return g;
    }
    static bool Kleiner(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        if (a.size() != b.size()) return a.size() < b.size();
        for (std::size_t i = a.size(); i-- > 0;)
            if (a[i] != b[i]) return a[i] < b[i];
        return false;
    }
    static std::vector<std::uint32_t> Summe(const std::vector<std::uint32_t>& a,
                                            const std::vector<std::uint32_t>& b) {
        std::vector<std::uint32_t> s(std::max(a.size(), b.size()) + 1, 0);
        std::uint64_t uebertrag = 0;
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            const std::uint64_t t =
                uebertrag + (i < a.size() ? a[i] : 0u) + (i < b.size() ? b[i] : 0u);
            s[i] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        s.back() = static_cast<std::uint32_t>(uebertrag);
        return s;
    }
    // a - b for |a| >= |b|.
    static std::vector<std::uint32_t> Differenz(const std::vector<std::uint32_t>& a,
                                                const std::vector<std::uint32_t>& b) {
        std::vector<std::uint32_t> d(a.size(), 0);
        std::int64_t borgen = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::int64_t t = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0u) - borgen;
            borgen = t < 0;
            if (t < 0) t += std::int64_t{1} << 32;
            d[i] = static_cast<std::uint32_t>(t);
        }
        return d;
    }

    std::vector<std::uint32_t> w_;  // the magnitude in 32-bit words from the lowest
    bool negativ_ = false;
};

inline Ganz ZehnHoch(int n) {
    Ganz g = 1;
    for (int i = 0; i < n; ++i) g = g * 10;
    return g;
}

// zaehler / (nenner 10^stellen), nenner > 0.
struct Dezimalbruch {
    Ganz zaehler;
    std::uint32_t nenner = 1;
    int stellen = 0;
};

// A typed decimal ("-1,25", "0.5", "3") as it stands.
inline Dezimalbruch AlsBruch(std::string_view text) {
    Dezimalbruch b;
    b.zaehler = Ganz::AusDezimaltext(text, b.stellen);
    return b;
}

// The sum of terms zaehler / (nenner 10^stellen) with one nenner, over the largest 10^stellen.
inline Dezimalbruch Summe(const std::vector<Dezimalbruch>& terme, std::uint32_t nenner) {
    Dezimalbruch s;
    s.nenner = nenner;
    for (const Dezimalbruch& t : terme) s.stellen = std::max(s.stellen, t.stellen);
    for (const Dezimalbruch& t : terme)
        s.zaehler = s.zaehler + t.zaehler * ZehnHoch(s.stellen - t.stellen);
    return s;
}

// The text Str writes of a number with the significant digits `ziffern` (no leading zero) and
// `ganze` places before the point: "145" with 0 is "0.145", with -2 "0.00145", with 5 "14500".
inline std::string Stellentext(std::string ziffern, int ganze, bool negativ) {
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    std::string s = negativ ? "-" : "";
    if (ganze <= 0) return s + "0." + std::string(static_cast<std::size_t>(-ganze), '0') + ziffern;
    const auto g = static_cast<std::size_t>(ganze);
    if (ziffern.size() <= g) return s + ziffern + std::string(g - ziffern.size(), '0');
    return s + ziffern.substr(0, g) + "." + ziffern.substr(g);
}

// What Str writes of the value rounded to 15 significant digits, half away from zero; where the
// value lies exactly halfway, `auchMoeglich` is the text of the other neighbour (a Double next to
// such a value may show either), else the same text.
struct VonHand {
    std::string text;
    std::string auchMoeglich;
};

inline VonHand FuenfzehnStellen(const Dezimalbruch& b) {
    if (b.zaehler.Null()) return {"0", "0"};
    // Enough digits of |value| 10^extra: 17 significant ones and the rest beside them.
    int extra = 20;
    std::string ziffern;
    bool restNull = false;
    for (;; extra += 20) {
        Ganz q = b.zaehler * ZehnHoch(extra);
        restNull = q.Teile(b.nenner) == 0;
        ziffern = q.Ziffern();
        if (ziffern != "0" && ziffern.size() >= 17) break;
    }
    const int ganze = static_cast<int>(ziffern.size()) - b.stellen - extra;
    const std::string vorne = ziffern.substr(0, 15);
    const std::string hinten = ziffern.substr(15);
    const bool halb =
        hinten[0] == '5' && restNull && hinten.find_first_not_of('0', 1) == std::string::npos;
    const bool auf = hinten[0] >= '5';
    auto gerundet = [&](bool aufrunden) {
        std::string z = vorne;
        int g = ganze;
        if (aufrunden) {
            std::size_t i = z.size();
            while (i > 0 && z[i - 1] == '9') z[--i] = '0';
            if (i == 0) {
                z.insert(z.begin(), '1');
                ++g;
            } else {
                ++z[i - 1];
            }
        }
        return Stellentext(z, g, b.zaehler.Negativ());
    };
    return {gerundet(auf), gerundet(halb ? false : auf)};
}

// The value as "Wert Berechnen" shows it: the whole number nearest it where it lies within 1e-9
// of it (polynom::Runden), else its 15 digits.
inline VonHand MitFang(const Dezimalbruch& b) {
    const Ganz m = Ganz(b.nenner) * ZehnHoch(b.stellen);
    const Ganz betrag = b.zaehler.Negativ() ? -b.zaehler : b.zaehler;
    Ganz q = betrag;
    for (int i = 0; i < b.stellen; ++i) q.Teile(10);
    q.Teile(b.nenner);
    const Ganz rest = betrag - q * m;
    const bool unten = BetragKleiner(rest * 2, m);
    const Ganz ganz = unten ? q : q + 1;
    const Ganz abstand = unten ? rest : m - rest;
    if (!BetragKleiner(abstand * 1000000000, m)) return FuenfzehnStellen(b);
    const std::string text = (b.zaehler.Negativ() && !ganz.Null() ? "-" : "") + ganz.Ziffern();
    return {text, text};
}

// The product of polynomials with whole coefficients, lowest power first.
inline std::vector<std::int64_t> Ausmultipliziert(
    const std::vector<std::vector<std::int64_t>>& faktoren) {
    std::vector<std::int64_t> c = {1};
    for (const std::vector<std::int64_t>& f : faktoren) {
        std::vector<std::int64_t> d(c.size() + f.size() - 1, 0);
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = 0; j < f.size(); ++j) d[i + j] += c[i] * f[j];
        c = d;
    }
    return c;
}

// The term of the coefficients c_k / 10^stellen as a user types it, highest power first:
// "1x^4-9.88x^3+33.982x^2".
inline std::string AlsTerm(const std::vector<std::int64_t>& c, int stellen) {
    std::string text;
    for (std::size_t k = c.size(); k-- > 0;) {
        if (c[k] == 0) continue;
        text += (c[k] < 0 || text.empty() ? "" : "+") + Dezimaltext(c[k], stellen) +
                (k > 0 ? "x^" + std::to_string(k) : "");
    }
    return text;
}
