/*
 * Text helpers over UTF-8 strings with positions counted in characters from 1, together with
 * number formatting and parsing. ByteVon and ZeichenBis convert between character positions and
 * byte offsets by skipping or counting continuation bytes, and Mid, Left, InStr and Len are built
 * on them. Str writes doubles in positional notation through Stellenschrift, and Val reads such
 * text back. GetippteZahl first normalises typed input (decimal comma, minus sign, blanks) and
 * then passes it to Val. ZeichenAb and Chr decode and encode one code point.
 */
#include "framework/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

constexpr int kStellen = 15;  // significant digits of Str(Double)

// Continuation bytes have the form 10xxxxxx; every other byte begins a character.
bool IstFolgebyte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte offset of the character at position `pos` (from 1); text.size() past the end.
std::size_t ByteVon(std::string_view text, std::int32_t pos) {
    // A pos of 1 or less gives 0. For "äb", where ä takes two bytes, pos 2 steps past ä and its
    // continuation byte to offset 2.
    std::size_t i = 0;
    for (std::int32_t n = 1; n < pos && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && IstFolgebyte(static_cast<unsigned char>(text[i]))) ++i;
    }
    return i;
}

std::int32_t ZeichenBis(std::string_view text, std::size_t bytes) {
    std::int32_t n = 0;
    // Counts the lead bytes among the first `bytes` bytes, which is the number of characters that
    // begin before that offset.
    for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
        if (!IstFolgebyte(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

// |value| rounded to `stellen` significant digits, written positionally (no exponent), with its
// sign; for stellen 0 with as many digits as tell it from its neighbours (at most 17).
std::string Stellenschrift(double value, int stellen) {
    char buf[64];
    auto res = stellen > 0 ? std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                           std::chars_format::scientific, stellen - 1)
                           : std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                           std::chars_format::scientific);
    // scientific format always yields one digit, an optional point with more digits, and an
    // exponent.
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string ziffern;
    for (char c : sci.substr(0, e))
        if (c != '.') ziffern.push_back(c);
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();

    std::string out = value < 0 ? "-" : "";
    // For example, 0.00125 has exponent -3, which gives "0." followed by two zeros and "125".
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += ziffern;
        return out;
    }
    const auto ganz = static_cast<std::size_t>(exponent) + 1;
    // The first exponent + 1 digits are the integer part; 1e20 pads "1" with 20 zeros, and 1234.5
    // splits into "1234" and "5".
    if (ziffern.size() <= ganz) {
        out += ziffern;
        out.append(ganz - ziffern.size(), '0');
    } else {
        out += ziffern.substr(0, ganz);
        out += '.';
        out += ziffern.substr(ganz);
    }
    return out;
}

}  // namespace

std::string Str(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0.0) return "0";
    std::string text = Stellenschrift(value, kStellen);
    // Only subnormal values, those below the smallest normal double, take the search below.
    if (std::fabs(value) >= std::numeric_limits<double>::min()) return text;
    // Subnormal values carry fewer digits than 15: take the most digits whose text reads back
    // to a value with the same text, so that writing what was read changes nothing.
    for (int stellen = kStellen; stellen > 1; --stellen) {
        text = Stellenschrift(value, stellen);
        // A digit count is kept when reading the text back and writing it again at that count
        // gives the same text.
        if (Stellenschrift(Val(text), stellen) == text) return text;
    }
    return Stellenschrift(value, 1);
}

std::string StrVoll(double value) {
    // Non-finite values and zero take Str's forms, which avoids formatting them in scientific
    // notation.
    if (!std::isfinite(value) || value == 0.0) return Str(value);
    return Stellenschrift(value, 0);
}

std::string Str(std::int32_t value) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    const std::size_t anfang = i;
    bool ziffer = false, punkt = false, ganzNichtNull = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ziffer = true;
            // Records whether a non-zero digit stands before the point, which decides how an
            // out-of-range result is read.
            if (!punkt && c != '0') ganzNichtNull = true;
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffer) return 0.0;
    double wert = 0.0;
    auto res =
        std::from_chars(text.data() + anfang, text.data() + i, wert, std::chars_format::fixed);
    // from_chars leaves wert untouched on this error, so an overflow becomes infinity and an
    // underflow becomes 0.
    if (res.ec == std::errc::result_out_of_range)
        wert = ganzNichtNull ? std::numeric_limits<double>::infinity() : 0.0;
    return negativ ? -wert : wert;
}

std::optional<double> GetippteZahl(std::string_view text) {
    std::string s;
    // Any invalid UTF-8 rejects the input. Blanks are dropped anywhere, so "1 000" reads as 1000,
    // and "- 3" reads as -3.
    for (std::size_t i = 0; i < text.size();) {
        const Zeichen z = ZeichenAb(text, i);
        i += z.laenge;
        if (!z.gueltig) return std::nullopt;
        if (IstLeerraum(z.code)) continue;
        if (z.code == U',') {
            // A decimal comma becomes a point; combined with the check below, "1.234,5" becomes
            // "1.234.5" and is rejected.
            s += '.';
        } else if (z.code == U'\u2212') {
            s += '-';
        } else if (z.code < 0x80) {
            s += static_cast<char>(z.code);
        } else {
            return std::nullopt;
        }
    }
    // Input that is empty or only blanks counts as 0.
    if (s.empty()) return 0.0;
    std::size_t i = s[0] == '+' || s[0] == '-' ? 1 : 0;
    int ziffern = 0, punkte = 0;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++ziffern;
        } else if (s[i] == '.') {
            ++punkte;
        } else {
            return std::nullopt;
        }
    }
    // At least one digit and at most one point are required; "." alone and "+" are rejected.
    if (ziffern == 0 || punkte > 1) return std::nullopt;
    return Val(s);
}

Zeichen ZeichenAb(std::string_view text, std::size_t at) {
    // At `at` there must be a byte; a broken sequence consumes one byte, so the caller always
    // moves forward.
    constexpr Zeichen kKaputt{0xFFFD, 1, false};
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) return {b0, 1, true};
    std::size_t n = 0;
    char32_t code = 0, kleinster = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, code = b0 & 0x1F, kleinster = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, code = b0 & 0x0F, kleinster = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, code = b0 & 0x07, kleinster = 0x10000;
    } else {
        return kKaputt;
    }
    // A sequence cut short by the end of the text is broken.
    if (text.size() - at < n) return kKaputt;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if (!IstFolgebyte(b)) return kKaputt;
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms, values above U+10FFFF and surrogates are rejected.
    if (code < kleinster || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kKaputt;
    return {code, n, true};
}

bool IstLeerraum(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::int32_t InStr(std::string_view text, std::string_view what) {
    if (what.empty()) return 1;
    // A match that starts on a continuation byte is not a character boundary, so the search goes
    // on; an empty `what` is found at 1.
    for (std::size_t p = text.find(what); p != std::string_view::npos; p = text.find(what, p + 1))
        if (!IstFolgebyte(static_cast<unsigned char>(text[p]))) return ZeichenBis(text, p) + 1;
    return 0;
}

std::string Mid(std::string_view text, std::int32_t start) {
    if (start < 1) start = 1;
    return std::string(text.substr(ByteVon(text, start)));
}

std::string Mid(std::string_view text, std::int32_t start, std::int32_t count) {
    if (start < 1 || count < 1) return "";
    const std::size_t von = ByteVon(text, start);
    // The end is the byte offset of character count + 1 counted from `von`, so a count past the
    // end stops at the end of the text.
    const std::size_t bis = von + ByteVon(text.substr(von), count + 1);
    return std::string(text.substr(von, bis - von));
}

std::string Left(std::string_view text, std::int32_t count) {
    if (count < 1) return "";
    return std::string(text.substr(0, ByteVon(text, count + 1)));
}

std::int32_t Len(std::string_view text) {
    return ZeichenBis(text, text.size());
}

std::string Chr(std::int32_t code) {
    std::string out;
    const auto c = static_cast<std::uint32_t>(code);
    // Negative codes, codes past U+10FFFF and surrogates give an empty string.
    if (code < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

double Round(double x) {
    return std::round(x);
}
double Abs(double x) {
    return std::fabs(x);
}
double Min(double a, double b) {
    // When the two values compare equal, or when b is NaN, a is returned.
    return b < a ? b : a;
}
double Max(double a, double b) {
    return b > a ? b : a;
}
double Pow(double base, double exponent) {
    return std::pow(base, exponent);
}

std::int32_t ToInt32(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::round(x);
    // Rounds half away from zero and clamps to the int32 range; NaN gives 0.
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}
