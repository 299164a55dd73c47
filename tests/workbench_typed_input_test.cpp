// What is typed into the window is what is analysed: a text is read as typed (with the decimal
// comma, ² and ³, the minus sign and the dot) or refused with a message that says why, and
// nothing is computed from a refused text.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Dienste.h"
#include "framework/Text.h"
#include "workbench_fixture.h"

namespace {

const std::string kNichtVerwertbar =
    "Eingabe so nicht verwertbar (z.B.: Grad des Polynoms muss kleiner als 10 sein ...)";

// The message's lines, split at CR LF.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t p; (p = text.find("\r\n", anfang)) != std::string::npos; anfang = p + 2)
        zeilen.push_back(text.substr(anfang, p - anfang));
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

}  // namespace

class GetippteEingabe : public WerkbankTest {
  protected:
    // Everything a refused text must leave as it was.
    struct Stand {
        std::string eingabe, zerlegung, nullstellen, integral, flaeche, anzeige;
        std::vector<std::string> liste;
        std::array<double, 10> koeff;
        std::array<double, 4> fenster;  // f's plotting window
        bool operator==(const Stand&) const = default;
    };
    Stand Jetzt() const {
        const PolynomT& f = *w->PPP;
        return {w->EingF().Text(),
                w->AusgF1().Text(),
                w->AusgF2().Text(),
                w->IntegralF().Text(),
                w->IntegralF1().Text(),
                w->AnzeigeF().Text(),
                w->PListe,
                f.Koeff,
                {f.xmin, f.xmax, f.ymin, f.ymax}};
    }
    // Types the text, which is refused with one message of two lines: the analysis run's first
    // and a second that begins with `anfang`. Gives the second line ("" where there is none).
    std::string ZweiteZeile(const std::string& getippt, const std::string& anfang) {
        host.Clear();
        Analysiere(getippt);
        EXPECT_EQ(Meldungen().size(), 1u) << getippt;
        if (Meldungen().size() != 1) return "";
        const std::vector<std::string> zeilen = Zeilen(Meldungen()[0]);
        EXPECT_EQ(zeilen.size(), 2u) << Meldungen()[0];
        if (zeilen.size() != 2) return "";
        EXPECT_EQ(zeilen[0], kNichtVerwertbar);
        EXPECT_EQ(zeilen[1].rfind(anfang, 0), 0u) << zeilen[1];
        return zeilen[1];
    }
};

TEST_F(GetippteEingabe, TextsAreReadAsTheyAreMeant) {
    struct Fall {
        const char* getippt;
        const char* term;
    };
    for (const Fall& f :
         {Fall{"0,5x^2 - 2", "- 2  + 0.5x^2  "}, Fall{"-1,5", "- 1.5  "},
          Fall{"x\u00B2-1", "- 1  + x^2  "}, Fall{"x\u00B3 - 2,25x", "- 2.25x  + x^3  "},
          Fall{"3\u00B7x\u00B2 \u2212 2\u00B7x + 1", "1  - 2x  + 3x^2  "}}) {
        Analysiere(f.getippt);
        EXPECT_EQ(w->EingF().Text(), f.term) << f.getippt;
        EXPECT_EQ(w->PListe.back(), f.term) << f.getippt;
    }
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(GetippteEingabe, RefusedTextLeavesEverythingAndSaysWhichCharacter) {
    w->vonF().SetText("0");
    w->bisF().SetText("2");
    w->AnzeigeF().SetText("x^3");
    Analysiere("x^2 - 1");
    const Stand vorher = Jetzt();
    ASSERT_EQ(vorher.integral, "0.7");
    ASSERT_EQ(w->x1F().Text(), "-1");

    struct Fall {
        const char* getippt;
        const char* zweiteZeile;  // how the second line begins
    };
    for (const Fall& f :
         {Fall{"(x-1)(x+2)", "Das Zeichen \u201E(\u201C an Stelle 1 kann nicht gelesen werden."},
          Fall{"f(x) = x^2 - 1", "Das Zeichen \u201Ef\u201C an Stelle 1"},
          Fall{"x^2 + 3x - 4 = 0", "Das Zeichen \u201E=\u201C an Stelle 14"},
          Fall{"1/2x^2", "Das Zeichen \u201E/\u201C an Stelle 2"},
          Fall{"0,5x\u00B2 \u2212 2\u20AC", "Das Zeichen \u201E\u20AC\u201C an Stelle 10"}}) {
        EXPECT_EQ(ZweiteZeile(f.getippt, f.zweiteZeile), w->Ablehnungsgrund(f.getippt));
        EXPECT_EQ(Jetzt(), vorher) << f.getippt;
        EXPECT_EQ(w->x1F().Text(), "") << "the value table stays empty";
        EXPECT_TRUE(w->EingF().HasFocus());
    }
    // A text refused for its form, with every character readable, keeps the one line.
    host.Clear();
    Analysiere("x^2,5");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kNichtVerwertbar});
    EXPECT_EQ(Jetzt(), vorher);
}

// A number outside the range the program takes (magnitudes 1e-15 to 1e15, and 0), or one that
// would be read as 0 or as no finite number, refuses the text with the reason on the second line:
// the number and the range. Nothing changes.
TEST_F(GetippteEingabe, ANumberOutsideTheRangeRefusesTheTextAndIsNamed) {
    w->vonF().SetText("0");
    w->bisF().SetText("2");
    Analysiere("x^2 - 1");
    const Stand vorher = Jetzt();
    struct Fall {
        std::string getippt;
        std::string zweiteZeile;  // how the second line begins
    };
    const std::string nullen(47, '0');
    for (const Fall& f : {
             Fall{"x^5 - 0," + nullen + "1x", "Die Zahl \u201E0.000000000000000000\u2026"},
             Fall{"x^7 + 4" + std::string(32, '0') + "x^5 + 0," + std::string(37, '0') + "1x^4",
                  "Die Zahl \u201E4" + std::string(32, '0') + "\u201C ist zu gro\u00DF."},
             Fall{"x^4 - 5x^2 + 4" + std::string(255, '0'), "Die Zahl \u201E4000"},
             Fall{"1" + std::string(308, '0') + "x^2 - 1", "Die Zahl \u201E1000"},
             Fall{"0," + std::string(323, '0') + "1x - 1",
                  "Die Zahl \u201E0.000000000000000000\u2026"},
             Fall{"0,0000000000000001x^2 + 1",
                  "Die Zahl \u201E0.0000000000000001\u201C ist zu "
                  "klein."},
             Fall{"600000000000000x + 600000000000000x",
                  "Zusammengefasst ist der Koeffizient von x \u201E1200000000000000\u201C"},
         }) {
        const std::string zweite = ZweiteZeile(f.getippt, f.zweiteZeile);
        EXPECT_TRUE(zweite.ends_with(polynom::Bereichssatz())) << zweite;
        EXPECT_EQ(Jetzt(), vorher) << f.getippt;
        EXPECT_EQ(w->x1F().Text(), "") << "the value table stays empty";
    }
    // The display slot: g keeps its value, and nothing is said; taken as f, it is refused.
    host.Clear();
    w->AnzeigeF().SetText("0,0000000000000001x");
    w->g_AnzB().Push();
    EXPECT_EQ(w->Pg->Term2String(), "0");
    EXPECT_TRUE(Meldungen().empty());
    w->AnzeigeF().SetText("2" + std::string(15, '0') + "x");
    w->RZeigB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Zeilen(Meldungen()[0]).size(), 2u);
    EXPECT_EQ(w->PPP->Term2String(), "- 1  + x^2  ");
}

// Inside the range what is typed is analysed: the zero 5e-12 beside the fivefold zero 0 is a
// critical point of the table with the zeros of f' and f'' between them; the largest and the
// smallest coefficients together give finite values, f' of 1e15x^2 - 1 at 0 is 0, and the zeros
// of 1e-15x^2 - 1e15 lie at -1e15 and 1e15.
TEST_F(GetippteEingabe, NumbersAtTheEndsOfTheRangeAreAnalysed) {
    Analysiere("200000x^6 - 0,000001x^5");
    ASSERT_EQ(w->KPAnzahl, 4);
    EXPECT_EQ(Str(w->KPMenge[1]), "0");
    EXPECT_EQ(Str(w->KPMenge[4]), "0.000000000005");
    EXPECT_EQ(w->x4F().Text(), "0") << "at one decimal";
    EXPECT_EQ(w->AusgF2().Text(), "0  ,  0.000000000005");
    EXPECT_EQ(w->AusgF1().Text(), "x * x * x * x * x * ( x-0.000000000005) * 200000");

    Analysiere("1000000000000000x^2 - 1");
    w->xXF().SetText("0");
    w->WertB().Push();
    EXPECT_EQ(w->y1XF().Text(), "-1");
    EXPECT_EQ(w->y2XF().Text(), "0");
    EXPECT_EQ(w->y3XF().Text(), "2000000000000000");

    Analysiere("0,000000000000001x^2 - 1000000000000000");
    EXPECT_EQ(w->AusgF2().Text(), "-1000000000000000  ,  1000000000000000");
    w->xXF().SetText("1000000000000000");
    w->WertB().Push();
    EXPECT_EQ(w->y2XF().Text(), "2");
    EXPECT_TRUE(Meldungen().empty());
}

// Number fields take the same range: a number outside it is named with its field and the range,
// the field keeps the text typed and nothing is computed from it.
TEST_F(GetippteEingabe, ANumberFieldOutsideTheRangeIsRefused) {
    const std::string winzig = "0," + std::string(323, '0') + "1";  // read as 0 by the Double
    Analysiere("x^2");
    w->xXF().SetText(winzig);
    w->WertB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    std::vector<std::string> zeilen = Zeilen(Meldungen()[0]);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0],
              "Im Feld \u201Ex\u201C bei \u201EWert Berechnen\u201C ist die Zahl "
              "\u201E0,000000000000000000\u20260000000001 (326 Zeichen lang)\u201C zu klein.");
    EXPECT_EQ(zeilen[1], polynom::Bereichssatz() + " Die Werte werden nicht berechnet.");
    EXPECT_EQ(w->xXF().Text(), winzig);
    EXPECT_EQ(w->y1XF().Text(), "");

    // A field that holds no number and one outside the range: one message names both.
    host.Clear();
    w->vonF().SetText("a");
    w->bisF().SetText("-0,0000000000000001");
    w->IntegralB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    zeilen = Zeilen(Meldungen()[0]);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_TRUE(Enthaelt(zeilen[0], "\u201Evon\u201C") && Enthaelt(zeilen[0], "keine Zahl"));
    EXPECT_EQ(zeilen[1],
              "Im Feld \u201Ebis\u201C des Integrals ist die Zahl \u201E-0,0000000000000001\u201C "
              "zu klein.");
    EXPECT_TRUE(Enthaelt(zeilen[2], polynom::Bereichssatz()));
    EXPECT_TRUE(zeilen[2].ends_with("Das Integral wird nicht berechnet."));
    EXPECT_EQ(w->IntegralF().Text(), "\u2014");

    // Support points and the shift vector: f stays.
    for (TextField* feld : {&w->yF1(), &w->yVF()}) {
        host.Clear();
        w->xF0().SetText("1");
        w->xF1().SetText("2");
        w->yF1().SetText(feld == &w->yF1() ? "1000000000000000,5" : "1");
        w->xVF().SetText("1");
        w->yVF().SetText(feld == &w->yVF() ? "0,00000000000000099" : "0");
        (feld == &w->yF1() ? w->InterploierB() : w->VerschiebeB()).Push();
        ASSERT_EQ(Meldungen().size(), 1u);
        EXPECT_TRUE(Enthaelt(Meldungen()[0], feld == &w->yF1() ? "zu gro\u00DF." : "zu klein."))
            << Meldungen()[0];
        EXPECT_TRUE(Meldungen()[0].ends_with("f bleibt unver\u00E4ndert.")) << Meldungen()[0];
        EXPECT_EQ(w->PPP->Term2String(), "x^2  ");
    }
}

TEST_F(GetippteEingabe, TheDisplaySlotIsReadByTheSameRules) {
    w->AnzeigeF().SetText("x\u00B2 - 0,5");
    w->g_AnzB().Push();
    EXPECT_EQ(w->Pg->Term2String(), "- 0.5  + x^2  ");

    // g keeps its value for a refused text, and nothing is said.
    w->AnzeigeF().SetText("(x-1)(x+2)");
    w->g_AnzB().Push();
    EXPECT_EQ(w->Pg->Term2String(), "- 0.5  + x^2  ");
    EXPECT_EQ(w->AnzeigeF().Text(), "- 0.5  + x^2  ");
    EXPECT_TRUE(Meldungen().empty());

    w->AnzeigeF().SetText("2(x+1)");
    w->RZeigB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Zeilen(Meldungen()[0]).size(), 2u);
    EXPECT_EQ(w->EingF().Text(), "x  ");
    EXPECT_EQ(w->AnzeigeF().Text(), "x  ");
}

TEST_F(GetippteEingabe, BoundsWithADecimalComma) {
    w->vonF().SetText("0");
    w->bisF().SetText("1,5");
    Analysiere("x");
    EXPECT_EQ(w->bisF().Text(), "1.5");
    EXPECT_EQ(w->IntegralF().Text(), "1.1");
    w->IntegralB().Push();
    EXPECT_EQ(w->IntegralF().Text(), "1.125");
    EXPECT_TRUE(Meldungen().empty());
}

// A bound that is no number is reported once for a press, however many analysis runs the press
// makes, and no integral is computed from it; the rest of the analysis goes on.
TEST_F(GetippteEingabe, BoundThatIsNoNumberIsRefused) {
    w->vonF().SetText("1/2");
    w->bisF().SetText("1");
    Analysiere("x^2 - 1");
    ASSERT_EQ(Meldungen().size(), 1u);
    const std::vector<std::string> zeilen = Zeilen(Meldungen()[0]);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "Im Feld \u201Evon\u201C des Integrals steht keine Zahl: \u201E1/2\u201C");
    EXPECT_TRUE(Enthaelt(zeilen[1], "Das Integral wird nicht berechnet.")) << zeilen[1];
    EXPECT_EQ(w->vonF().Text(), "1/2");
    EXPECT_EQ(w->bisF().Text(), "1");
    EXPECT_EQ(w->IntegralF().Text(), "\u2014");
    EXPECT_EQ(w->AusgF2().Text(), "-1  ,  1");
    EXPECT_EQ(w->IntegralF1().Text(), "1.3");

    w->gplusfB().Push();  // two analysis runs
    EXPECT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(w->IntegralF().Text(), "\u2014");

    w->IntegralB().Push();  // the button of the integral says it again
    EXPECT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(w->IntegralF().Text(), "\u2014");

    // Two fields without a number: one message names both.
    host.Clear();
    w->bisF().SetText("eins");
    w->IntegralB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    const std::vector<std::string> beide = Zeilen(Meldungen()[0]);
    ASSERT_EQ(beide.size(), 3u);
    EXPECT_TRUE(Enthaelt(beide[0], "\u201Evon\u201C") && Enthaelt(beide[0], "\u201E1/2\u201C"));
    EXPECT_TRUE(Enthaelt(beide[1], "\u201Ebis\u201C") && Enthaelt(beide[1], "\u201Eeins\u201C"));

    host.Clear();
    w->vonF().SetText("0,5");
    w->bisF().SetText("");
    w->IntegralB().Push();
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(w->vonF().Text(), "0.5");
    EXPECT_EQ(w->bisF().Text(), "0");
    EXPECT_EQ(w->IntegralF().Text(), Str(w->PPP->Integral(0.5, 0)));
}

TEST_F(GetippteEingabe, ValueAtAPointWithACommaOrRefused) {
    Analysiere("x^2");
    w->xXF().SetText("0,5");
    w->WertB().Push();
    EXPECT_EQ(w->xXF().Text(), "0.5");
    EXPECT_EQ(w->y1XF().Text(), "0.25");
    EXPECT_TRUE(Meldungen().empty());

    w->xXF().SetText("1e5");
    w->WertB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(
        Zeilen(Meldungen()[0])[0],
        "Im Feld \u201Ex\u201C bei \u201EWert Berechnen\u201C steht keine Zahl: \u201E1e5\u201C");
    EXPECT_EQ(w->xXF().Text(), "1e5");
    EXPECT_EQ(w->y1XF().Text(), "");
    EXPECT_EQ(w->y3XF().Text(), "");
}

TEST_F(GetippteEingabe, SupportPointsWithACommaOrRefused) {
    w->xF0().SetText("0,5");
    w->yF0().SetText("1");
    w->xF1().SetText("1,5");
    w->yF1().SetText("2");
    w->xF2().SetText("abc");  // hidden: plays no part
    w->InterploierB().Push();
    EXPECT_EQ(w->EingF().Text(), "0.5  + x  ");
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(w->xF0().Text(), "0,5") << "the point fields keep their texts";

    const Stand vorher = Jetzt();
    w->yF1().SetText("2/3");
    w->InterploierB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Zeilen(Meldungen()[0])[0],
              "Im Feld \u201Ey\u201C der 2. St\u00FCtzstelle steht keine Zahl: \u201E2/3\u201C");
    EXPECT_TRUE(Enthaelt(Meldungen()[0], "f bleibt unver\u00E4ndert"));
    EXPECT_EQ(Jetzt(), vorher);
}

TEST_F(GetippteEingabe, ShiftVectorWithACommaOrRefusedWhenPressed) {
    Analysiere("x^2");
    w->xVF().SetText("0,5");
    w->VerschiebeB().Push();
    EXPECT_EQ(w->EingF().Text(), "0.25  - x  + x^2  ");
    EXPECT_EQ(w->xVF().Text(), "0,5");

    // Typing says nothing; the press refuses, before anything is analysed.
    w->xVF().SetText("a");
    w->yVF().SetText("1");
    w->yVF().SetText("1,");
    EXPECT_TRUE(Meldungen().empty());
    w->EingF().SetText("x^3");
    w->VerschiebeB().Push();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Zeilen(Meldungen()[0])[0],
              "Im Feld \u201Ex\u201C des Verschiebungsvektors steht keine Zahl: \u201Ea\u201C");
    EXPECT_EQ(w->EingF().Text(), "x^3");
    EXPECT_EQ(w->PPP->Term2String(), "0.25  - x  + x^2  ");
}

// The decimals box is editable; a typed text that names no number of decimals keeps the number
// in force, without a word while the user types.
TEST_F(GetippteEingabe, DecimalsBoxKeepsItsNumberForTextsThatNameNone) {
    w->vonF().SetText("0");
    w->bisF().SetText("1");
    Analysiere("x^2");
    const std::string integral = w->IntegralF().Text();
    for (const char* getippt : {"2,5 Dezimalen", "abc", "", "Dezimalen: 3"}) {
        w->StellenWahlB().SetText(getippt);
        EXPECT_EQ(w->Stellenzahl, 1) << getippt;
        EXPECT_EQ(w->IntegralF().Text(), integral) << getippt;
    }
    w->StellenWahlB().SetText(" 3");
    EXPECT_EQ(w->Stellenzahl, 3);
    EXPECT_TRUE(Meldungen().empty());
}
