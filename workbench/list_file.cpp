#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Dialogs.h"
#include "framework/Errors.h"
#include "framework/Text.h"
#include "framework/TextFiles.h"
#include "shell/HauptF.h"

namespace {

// A list of a million entries, a thousand times what anyone analyses in one run of the program,
// takes about 16 MB; the limit is twice that, so no list saved from a real run is refused, while
// a file beyond it (a wrong choice in the dialog, a file of the system) is refused unread. What
// a file within the limit can make is bounded too: typical entries, some 2.7 million, load in
// about 2.5 s into about 300 MB; the shortest possible pieces, some 8 million, in about 5.5 s
// into about 900 MB. Where memory runs out on the way, the load fails as a whole.
constexpr std::size_t kGroessteListendatei = std::size_t{32} << 20;

// The longest entry a list file may hold, in characters. A term the program writes now has a few
// hundred at most, and one saved before it kept its numbers within its range some 3,500 (ten
// coefficients of up to 340 digits, for the smallest Doubles written out); an entry far beyond
// that is no polynomial, and "Anz:" and the input field would keep the
// window waiting while they lay it out (seconds for an entry of 20 MB).
constexpr std::size_t kLaengsterEintrag = 65536;

constexpr const char* kNichtGeladen =
    "Die Polynomliste konnte nicht geladen werden. Die Liste bleibt, wie sie war.";

void DateifehlerMelden(const std::string& was, const std::string& warum) {
    MsgBox(was + "\r\n\r\n" + warum);
}

// Byte length of the first character of a UTF-8 text (0 for the empty text).
std::size_t ErstesZeichenEnde(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return n;
}

// An entry of the file longer than kLaengsterEintrag: its number (from 1) and its length.
struct ZuLang {
    std::size_t nummer = 0;
    std::size_t zeichen = 0;
};

// Adds the entries of the file's text to the list in order, up to the first one that is too
// long, which it returns. The first character, whatever it is, is dropped: in a saved list it is
// the "$" in front of the first entry. Pieces are then cut by position rather than by shortening
// the text again and again, so a long file loads in linear time; "$" is one byte in UTF-8 and
// never part of another character.
std::optional<ZuLang> EintraegeEinfuegen(class HauptF& w, const std::string& text) {
    std::size_t nummer = 0;
    const auto einfuegen = [&w, &nummer](std::string_view eintrag) -> std::optional<ZuLang> {
        ++nummer;
        // Its bytes are at least its characters: only a long one need be counted.
        if (eintrag.size() > kLaengsterEintrag) {
            const auto zeichen = static_cast<std::size_t>(Len(eintrag));
            if (zeichen > kLaengsterEintrag) return ZuLang{nummer, zeichen};
        }
        w.fInPListeEinfuegen(std::string(eintrag));
        return std::nullopt;
    };
    const std::string_view rest = std::string_view(text).substr(ErstesZeichenEnde(text));
    w.PListe.Reservieren(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '$')) + 1);
    std::size_t anfang = 0;
    for (std::size_t dollar = rest.find('$'); dollar != std::string_view::npos;
         dollar = rest.find('$', anfang)) {
        if (auto zuLang = einfuegen(rest.substr(anfang, dollar - anfang))) return zuLang;
        anfang = dollar + 1;
    }
    std::string_view letzter = rest.substr(anfang);
    while (!letzter.empty() && (letzter.back() == '\n' || letzter.back() == '\r')) {
        letzter.remove_suffix(1);
    }
    if (!letzter.empty()) return einfuegen(letzter);
    return std::nullopt;
}

std::string ZuLangText(const ZuLang& eintrag, const FolderItem& datei) {
    return "Der " + Str(static_cast<std::int32_t>(eintrag.nummer)) + ". Eintrag der Datei \"" +
           datei.path + "\" ist " + Str(static_cast<std::int32_t>(eintrag.zeichen)) +
           " Zeichen lang. So lang ist kein Polynom: Einträge mit mehr als " +
           Str(static_cast<std::int32_t>(kLaengsterEintrag)) + " Zeichen werden nicht geladen.";
}

}  // namespace

void HauptF::PSpeichern() {
    std::string zeile;
    for (std::size_t i = 1; i < PListe.size(); ++i) zeile += "$" + PListe[i];
    const std::optional<FolderItem> datei = GetSaveFolderItem("text", "PDaten");
    if (!datei) return;
    try {
        // The stream writes aside and replaces the file only on Close, so a failed save leaves
        // the file that was there untouched.
        auto aus = TextOutputStream::Create(*datei);
        aus->WriteLine(zeile);
        aus->Close();
    } catch (const IOException& fehler) {
        DateifehlerMelden(
            "Die Polynomliste konnte nicht gespeichert werden. Eine vorhandene Datei bleibt, wie "
            "sie war.",
            fehler.what());
    }
}

void HauptF::PLaden() {
    const std::optional<FolderItem> datei = GetOpenFolderItem("");
    if (!datei) return;
    const std::size_t vorher = PListe.size();
    try {
        auto ein = TextInputStream::Open(*datei);
        const std::string text = ein->ReadAll(kGroessteListendatei);
        ein->Close();
        if (const std::optional<ZuLang> zuLang = EintraegeEinfuegen(*this, text)) {
            PListe.KuerzenAuf(vorher);
            DateifehlerMelden(kNichtGeladen, ZuLangText(*zuLang, *datei));
        }
    } catch (const IOException& fehler) {
        DateifehlerMelden(kNichtGeladen, fehler.what());
    } catch (const std::bad_alloc&) {
        // The entries added so far go again, so the list is as it was; the file's text is
        // released by now, which leaves room for the message.
        PListe.KuerzenAuf(vorher);
        DateifehlerMelden(kNichtGeladen, "Für die Einträge der Datei \"" + datei->path +
                                             "\" reicht der Arbeitsspeicher nicht.");
    }
}
