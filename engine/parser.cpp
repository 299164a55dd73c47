// The reader of polynomial text. It accepts far more than the writer writes: blanks, "*" and
// "**", runs of x, terms in any order and like terms, which add. Every term found costs counted
// steps, and more than 500 of them reject the text. Before the grammar sees a text, its
// characters are translated (engine/Eingabezeichen.h): a character the reader cannot read
// refuses the text, where it was once dropped and the rest read as another polynomial.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Dienste.h"
#include "engine/Eingabezeichen.h"
#include "engine/PolynomT.h"
#include "framework/Text.h"

namespace {

constexpr std::string_view kBehalten = "0123456789+-x*.^";
constexpr std::int32_t kSchrittGrenze = 500;

struct Regel {
    const char* suche;
    const char* ersatz;
};

// Applied one after the other, each until its search text is gone. Powers 2 to 5 are written
// out as runs of x, so that products of them become one run.
constexpr std::array<Regel, 16> kRegeln = {{{"++", "+"},
                                            {"+-", "-"},
                                            {"-+", "-"},
                                            {"--", "+"},
                                            {"*+", "*"},
                                            {"+*", "*"},
                                            {"***", "**"},
                                            {"**", "^"},
                                            {"*", ""},
                                            {"^+", "^"},
                                            {"^^", "^"},
                                            {"x^1", "x"},
                                            {"x^2", "xx"},
                                            {"x^3", "xxx"},
                                            {"x^4", "xxxx"},
                                            {"x^5", "xxxxx"}}};

constexpr std::array<Regel, 4> kZusammenfassen = {
    {{"xxxxx", "x^5"}, {"xxxx", "x^4"}, {"xxx", "x^3"}, {"xx", "x^2"}}};

// The digits of the number that the term text t begins with, as Val reads them: after its sign,
// digits with at most one point.
std::string Zahlteil(const std::string& t) {
    const std::size_t anfang = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    std::size_t ende = anfang;
    bool punkt = false;
    for (; ende < t.size(); ++ende) {
        if (t[ende] == '.' && !punkt) {
            punkt = true;
        } else if (t[ende] < '0' || t[ende] > '9') {
            break;
        }
    }
    return t.substr(anfang, ende - anfang);
}

// Adds the number that the term text t begins with to koeff. A number outside the range rejects
// the text; grund says why, for the first such.
void ZahlNehmen(const std::string& t, double& koeff, std::string& grund, bool& ok) {
    const double wert = Val(t);
    koeff += wert;
    const std::string zahl = Zahlteil(t);
    const polynom::Bereich b = polynom::BereichVon(zahl, wert);
    if (b == polynom::Bereich::Drin) return;
    ok = false;
    if (grund.empty())
        grund = "Die Zahl \u201E" + polynom::Zahlzitat(zahl) + "\u201C ist " +
                (b == polynom::Bereich::ZuKlein ? "zu klein. " : "zu gro\u00DF. ") +
                polynom::Bereichssatz();
}

bool HatVorzeichen(std::string_view t) {
    return t.find_first_of("+-") != std::string_view::npos;
}

// A run of six to nine x is the power of its length; ten or more is a degree above 9.
bool LangeReihenSetzen(std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == 'x') ++j;
        const std::size_t laenge = j - i;
        if (laenge >= 10) return false;
        if (laenge >= 6) {
            out += "x^" + Str(static_cast<std::int32_t>(laenge));
        } else if (laenge > 0) {
            out.append(laenge, 'x');
        } else {
            out.push_back(s[i]);
            j = i + 1;
        }
        i = j;
    }
    s = std::move(out);
    return true;
}

// Cuts the terms of one power text out of s, adding each term's number to `koeff`. A term whose
// sign is missing keeps scanning towards the start of the text until the step cap rejects it.
void TermeEinlesen(std::int32_t& schritte, std::string& s, const std::string& potenz, double& koeff,
                   std::string& grund, bool& ok) {
    const std::size_t lw = potenz.size();
    std::size_t p;
    while (ok && (p = s.find(potenz)) != std::string::npos) {
        polynom::Whilekontrolle(ok, schritte);
        const char vor = p >= 1 ? s[p - 1] : '\0';
        if (vor == '+' || vor == '-') {
            koeff += vor == '+' ? 1.0 : -1.0;
            s = s.substr(0, p - 1) + s.substr(p + lw);
            continue;
        }
        std::ptrdiff_t j = static_cast<std::ptrdiff_t>(p) - 1;
        std::string t = j >= 0 ? std::string(1, s[static_cast<std::size_t>(j)]) : "";
        while (!HatVorzeichen(t) && ok) {
            polynom::Whilekontrolle(ok, schritte);
            --j;
            if (j >= 0) t.insert(t.begin(), s[static_cast<std::size_t>(j)]);
        }
        ZahlNehmen(t, koeff, grund, ok);
        s = s.substr(0, j > 0 ? static_cast<std::size_t>(j) : 0) + s.substr(p + lw);
    }
}

// Constant terms, taken from the end of the text.
void KonstantenEinlesen(std::int32_t& schritte, std::string& s, double& koeff, std::string& grund,
                        bool& ok) {
    while (!s.empty() && ok) {
        polynom::Whilekontrolle(ok, schritte);
        std::ptrdiff_t j = static_cast<std::ptrdiff_t>(s.size()) - 1;
        std::string t(1, s.back());
        while (!HatVorzeichen(t) && ok) {
            polynom::Whilekontrolle(ok, schritte);
            --j;
            if (j >= 0) t.insert(t.begin(), s[static_cast<std::size_t>(j)]);
        }
        ZahlNehmen(t, koeff, grund, ok);
        s.resize(j > 0 ? static_cast<std::size_t>(j) : 0);
    }
}

// One reading of `text` into ten coefficients; false when it is rejected. Where a number outside
// the range rejected it, grund says which (like terms are tested as they add up, each coefficient
// as each number).
bool Einlesen(std::int32_t& schritte, const std::string& text, std::array<double, 10>& koeff,
              std::string& grund) {
    bool ok = true;
    schritte = 0;
    koeff.fill(0.0);
    std::string s = text;
    for (char& c : s)
        if (c == 'X') c = 'x';

    // "x" directly followed by a digit is no power text. The test sees the text as typed, blanks
    // still in it: "x 5" passes it and is rejected by the step cap instead. The translated text
    // holds such a pair exactly where the typed one does, and "x²" (now "x^2") passes.
    for (char d = '0'; d <= '9'; ++d)
        if (s.find(std::string{'x', d}) != std::string::npos) ok = false;

    s = polynom::FehlzeichenKillen(s);
    for (const Regel& r : kRegeln) s = polynom::ZeichenReduzieren(s, r.suche, r.ersatz);
    if (!LangeReihenSetzen(s)) ok = false;
    for (const Regel& r : kZusammenfassen) s = polynom::ZeichenReduzieren(s, r.suche, r.ersatz);
    if (!ok) return false;

    s = "+" + s;
    for (std::int32_t n = 9; n >= 2; --n)
        TermeEinlesen(schritte, s, polynom::xhoch(n), koeff[n], grund, ok);
    TermeEinlesen(schritte, s, "x", koeff[1], grund, ok);
    KonstantenEinlesen(schritte, s, koeff[0], grund, ok);
    if (ok) {
        grund = polynom::Koeffizientengrund(koeff, "Zusammengefasst");
        ok = grund.empty();
    }
    return ok;
}

}  // namespace

namespace polynom {

void Whilekontrolle(bool& ok, std::int32_t& schritte) {
    ++schritte;
    if (schritte > kSchrittGrenze) ok = false;
}

std::string FehlzeichenKillen(const std::string& text) {
    std::array<bool, 256> behalten{};
    for (char c : kBehalten) behalten[static_cast<unsigned char>(c)] = true;
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (behalten[static_cast<unsigned char>(c)]) out.push_back(c);
    return out;
}

// Replaces the first occurrence again and again, each search starting from the beginning, until
// none is left. Done in one pass: everything left of a replacement held no occurrence, so a new
// one can only begin in the last length - 1 characters before it. The replacement itself is
// read again, so occurrences it forms with its neighbours are found too.
std::string ZeichenReduzieren(const std::string& text, const std::string& search,
                              const std::string& replacement) {
    // Such a call would never end; it changes nothing.
    if (search.empty() || replacement.find(search) != std::string::npos) return text;
    std::size_t i = text.find(search);
    if (i == std::string::npos) return text;
    const std::size_t l = search.size();
    std::string out = text.substr(0, i);
    std::string offen(replacement.rbegin(), replacement.rend());  // read from the back
    i += l;
    auto endetMitSuche = [&] {
        return out.size() >= l && out.compare(out.size() - l, l, search) == 0;
    };
    while (true) {
        if (!offen.empty()) {
            out.push_back(offen.back());
            offen.pop_back();
            if (endetMitSuche()) {
                out.resize(out.size() - l);
                offen.append(replacement.rbegin(), replacement.rend());
            }
            continue;
        }
        // An occurrence that begins in out and ends in the rest of the text, earliest first.
        std::size_t ueber = 0;
        for (std::size_t j = std::min(l - 1, out.size()); j >= 1 && ueber == 0; --j)
            if (out.compare(out.size() - j, j, search, 0, j) == 0 &&
                text.compare(i, l - j, search, j, l - j) == 0)
                ueber = j;
        std::size_t p;
        if (ueber > 0) {
            out.resize(out.size() - ueber);
            p = i + l - ueber;
        } else if ((p = text.find(search, i)) != std::string::npos) {
            out.append(text, i, p - i);
            p += l;
        } else {
            out.append(text, i, std::string::npos);
            return out;
        }
        i = p;
        offen.assign(replacement.rbegin(), replacement.rend());
    }
}

// On success the target's coefficients are replaced; on rejection the target is untouched.
// A character that cannot be read rejects the text before any step is counted.
// A text is also rejected when a number of it, or a coefficient, lies outside the range, or when
// the term the writer makes of the result would not read back (its own reading would exceed the
// step cap): so every accepted polynomial can be written and read again.
std::int32_t String2Poly(PolynomT& target, const std::string& text, bool& ok) {
    const eingabe::Uebersetzung u = eingabe::Uebersetzen(text);
    if (u.hindernis) {
        ok = false;
        return 0;
    }
    std::int32_t schritte = 0;
    std::array<double, 10> koeff{};
    std::string grund;
    ok = Einlesen(schritte, u.text, koeff, grund);
    if (ok) {
        // The count is that of the text itself, not of the term read back.
        std::int32_t zurueckSchritte = 0;
        PolynomT gelesen;
        gelesen.Koeff = koeff;
        std::array<double, 10> zurueck{};
        ok = Einlesen(zurueckSchritte, gelesen.Term2String(), zurueck, grund);
    }
    if (ok) target.Koeff = koeff;
    return schritte;
}

std::string Ablehnungsgrund(const std::string& text) {
    const eingabe::Uebersetzung u = eingabe::Uebersetzen(text);
    if (u.hindernis) return eingabe::Satz(*u.hindernis);
    std::int32_t schritte = 0;
    std::array<double, 10> koeff{};
    std::string grund;
    Einlesen(schritte, u.text, koeff, grund);
    return grund;
}

Bereich BereichVon(double x) {
    const double betrag = std::fabs(x);
    if (betrag == 0.0) return Bereich::Drin;
    if (betrag < kKleinsterBetrag) return Bereich::ZuKlein;
    return betrag <= kGroessterBetrag ? Bereich::Drin : Bereich::ZuGross;
}

Bereich BereichVon(std::string_view zahl, double wert) {
    if (wert != 0.0) return BereichVon(wert);
    return zahl.find_first_of("123456789") == std::string_view::npos ? Bereich::Drin
                                                                     : Bereich::ZuKlein;
}

std::string Bereichssatz() {
    return "Zahlen au\u00DFer 0 werden nur mit einem Betrag von 0,000000000000001 bis "
           "1000000000000000 angenommen, denn nur in diesem Bereich rechnet das Programm "
           "verl\u00E4sslich.";
}

std::string Koeffizientengrund(const std::array<double, 10>& koeff, const std::string& wo) {
    for (int i = 9; i >= 0; --i) {
        const double c = koeff[static_cast<std::size_t>(i)];
        const Bereich b = BereichVon(c);
        if (b == Bereich::Drin) continue;
        const std::string glied = i == 0 ? "das absolute Glied" : "der Koeffizient von " + xhoch(i);
        return wo + " ist " + glied + " \u201E" + Zahlzitat(StrVoll(std::fabs(c))) +
               "\u201C und damit " + (b == Bereich::ZuKlein ? "zu klein. " : "zu gro\u00DF. ") +
               Bereichssatz();
    }
    return "";
}

std::string Zahlzitat(std::string_view zahl) {
    constexpr std::size_t kGanz = 40;
    constexpr std::size_t kVorne = 20;
    constexpr std::size_t kHinten = 10;
    if (zahl.size() <= kGanz) return std::string(zahl);
    return std::string(zahl.substr(0, kVorne)) + "\u2026" +
           std::string(zahl.substr(zahl.size() - kHinten)) + " (" +
           Str(static_cast<std::int32_t>(zahl.size())) + " Zeichen lang)";
}

}  // namespace polynom
