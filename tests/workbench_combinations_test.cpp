/*
 * Tests for the buttons that combine f, the polynomial in the input field, with the stored g and h
 * and with the display slot. They cover swapping, sum, difference and products, and refusals when
 * a result goes past degree 9 or out of the number range. The fixture fills g and h through the
 * display slot the way a user would, so the order of SetzeG and SetzeH calls decides what each one
 * holds. Results are read from EingF, messages from Meldungen() and the analysed history from
 * PListe.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Dienste.h"
#include "framework/Text.h"
#include "tests/dezimaltext.h"
#include "workbench_fixture.h"

namespace {

const std::string kGradMeldung = "Grad des Ergebnispolynoms darf nicht größer als 9 sein.";
const std::string kNichtVerwertbar =
    "Eingabe so nicht verwertbar (z.B.: Grad des Polynoms muss kleiner als 10 sein ...)";

}  // namespace

class Kombinationen : public WerkbankTest {
  protected:
    // g takes a polynomial through the display slot, as a user would put it there.
    void SetzeG(const std::string& text) {
        // g_AnzB swaps g with the display slot, so after this call the slot shows the g that was
        // there before.
        w->AnzeigeF().SetText(text);
        w->g_AnzB().Push();
    }
    void SetzeH(const std::string& text) {
        SetzeG(text);
        // ghB1 swaps g and h, so the text ends up in h and g takes the old h.
        w->ghB1().Push();
    }
    std::string G() { return w->Pg->Term2String(); }
};

TEST_F(Kombinationen, GAndFChangePlaces) {
    w->gfB().Push();
    EXPECT_EQ(w->EingF().Text(), "0");
    EXPECT_EQ(G(), "x  ");
    w->gfB().Push();
    EXPECT_EQ(w->EingF().Text(), "x  ");
    EXPECT_EQ(G(), "0");
}

// f starts as x, so g + f is x + x^2.
TEST_F(Kombinationen, SumAndDifference) {
    SetzeG("x^2");
    w->gplusfB().Push();
    EXPECT_EQ(w->EingF().Text(), "x  + x^2  ");
    // This button computes f - g: (x + x^2) - x^2 = x.
    w->gminusfB().Push();
    EXPECT_EQ(w->EingF().Text(), "x  ");
    // x is already in the list and is not added a second time.
    EXPECT_EQ(w->PListe, (std::vector<std::string>{"0", "x  ", "x  + x^2  "}));

    SetzeG("x");
    // x - x gives the zero polynomial, and the factor field shows the message for it.
    w->gminusfB().Push();
    EXPECT_EQ(w->EingF().Text(), "0");
    EXPECT_EQ(w->AusgF1().Text(), "Alle Polynome sind Teiler des Nullpolynoms");
}

// The typed "x2" is refused with a message, and the sum uses the last valid f, which is x.
TEST_F(Kombinationen, InvalidInputCombinesThePreviousF) {
    SetzeG("1");
    w->EingF().SetText("x2");
    w->gplusfB().Push();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kNichtVerwertbar});
    EXPECT_EQ(w->EingF().Text(), "1  + x  ");
}

TEST_F(Kombinationen, ProductWithinDegreeNine) {
    // Degrees 5 + 4 = 9 is still allowed.
    SetzeG("x^5 + 1");
    Analysiere("x^4");
    w->gmalfB().Push();
    EXPECT_EQ(w->EingF().Text(), "x^4  + x^9  ");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Kombinationen, ProductBeyondDegreeNineShowsOnlyTheMessage) {
    SetzeG("x^5");
    Analysiere("x^5 + x");
    // The factor form and the list are saved so the test can show the refused product leaves them
    // alone.
    const std::string zerlegung = w->AusgF1().Text();
    const std::vector<std::string> liste = w->PListe;
    w->gmalfB().Push();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kGradMeldung});
    EXPECT_EQ(w->EingF().Text(), "x  + x^5  ");
    EXPECT_EQ(w->AusgF1().Text(), zerlegung);
    EXPECT_EQ(w->PListe, liste);
}

// The first check sees the analysed f, x: 5 + 1 = 6 passes. The typed x^9 - x is read at the push:
// 5 + 9 = 14 fails. That text is still analysed, with degree 9 and zeros -1, 0 and 1.
TEST_F(Kombinationen, EditedInputOfHigherDegreeIsCaughtByTheSecondTest) {
    SetzeG("x^5");
    w->EingF().SetText("x^9 - x");  // f is still x, degree 1
    w->gmalfB().Push();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kGradMeldung});
    EXPECT_EQ(w->EingF().Text(), "- x  + x^9  ");
    EXPECT_EQ(w->PPP->grad(), 9);
    EXPECT_EQ(w->AusgF2().Text(), "-1  ,  0  ,  1");
}

TEST_F(Kombinationen, ZeroTimesDegreeNineIsZero) {
    Analysiere("x^9");
    w->gmalfB().Push();  // g is the zero polynomial: degrees -1 + 9
    EXPECT_EQ(w->EingF().Text(), "0");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Kombinationen, GTimesH) {
    w->gmalhB().Push();  // both zero at start
    EXPECT_EQ(w->EingF().Text(), "0");

    SetzeH("x^5");
    SetzeG("x - 1");
    w->gmalhB().Push();
    EXPECT_EQ(w->EingF().Text(), "- x^5  + x^6  ");

    // g * h is x^5 * x^5 = x^10, so it is refused whatever f is.
    SetzeG("x^5");
    w->EingF().SetText("x^3");
    w->gmalhB().Push();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kGradMeldung});
    EXPECT_EQ(w->EingF().Text(), "x^3");  // not analysed: the field keeps what it shows
}

// g and f are in the range of numbers the program takes, their product, sum or difference is not:
// it is refused with the coefficient that lies outside, and f stays.
TEST_F(Kombinationen, ResultsOutsideTheRangeAreRefused) {
    // e15 is 10^15. The cases give (10^15 x)^2 = 10^30 x^2, 10^15 + 10^15, f - g = 10^15 -
    // (-10^15) and 10^-15 * 10^-15 = 10^-30. Each result lies outside the range although its
    // inputs do not.
    const std::string e15 = "1" + std::string(15, '0');
    struct Fall {
        std::string g, f;
        // This is a member pointer to the button that the case pushes.
        PushButton& (HauptF::*knopf)();
        std::string benannt;
    };
    for (const Fall& fall :
         {Fall{e15 + "x", e15 + "x", &HauptF::gmalfB,
               "Im Ergebnis ist der Koeffizient von x^2 \u201E1" + std::string(30, '0') +
                   "\u201C und damit zu gro\u00DF."},
          Fall{e15, e15, &HauptF::gplusfB,
               "Im Ergebnis ist das absolute Glied \u201E2" + std::string(15, '0') +
                   "\u201C und damit zu gro\u00DF."},
          Fall{"-" + e15, e15, &HauptF::gminusfB, "\u201E2" + std::string(15, '0') + "\u201C"},
          Fall{"0,000000000000001x^3", "0,000000000000001x^2", &HauptF::gmalfB,
               "Im Ergebnis ist der Koeffizient von x^5 \u201E0.000000000000000000000000000001"
               "\u201C und damit zu klein."}}) {
        // Messages are cleared so each case sees only its own.
        host.Clear();
        SetzeG(fall.g);
        Analysiere(fall.f);
        const std::string term = w->EingF().Text();
        class HauptF& fenster = *w;
        (fenster.*fall.knopf)().Push();
        ASSERT_EQ(Meldungen().size(), 1u) << fall.g;
        EXPECT_NE(Meldungen()[0].find(fall.benannt), std::string::npos) << Meldungen()[0];
        EXPECT_TRUE(
            Meldungen()[0].ends_with(polynom::Bereichssatz() + " f bleibt unver\u00E4ndert."));
        // After a refusal, f's text stays exactly as it was analysed.
        EXPECT_EQ(w->EingF().Text(), term);
    }
}

TEST_F(Kombinationen, GAndTheDisplaySlot) {
    SetzeG("x^2");
    w->AnzeigeF().SetText("");
    w->g_AnzB().Push();
    EXPECT_EQ(w->AnzeigeF().Text(), "x^2  ");
    EXPECT_EQ(G(), "0");
    w->g_AnzB().Push();
    EXPECT_EQ(w->AnzeigeF().Text(), "0");
    EXPECT_EQ(G(), "x^2  ");

    // Degree 12 text in the slot is refused without a message and swaps nothing.
    w->AnzeigeF().SetText("x^12");
    w->g_AnzB().Push();
    EXPECT_EQ(w->AnzeigeF().Text(), "x^2  ");
    EXPECT_EQ(G(), "x^2  ");
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(w->EingF().Text(), "x  ");
}

TEST_F(Kombinationen, FAndTheDisplaySlot) {
    w->AnzeigeF().SetText("x^2");
    w->RZeigB().Push();
    EXPECT_EQ(w->EingF().Text(), "x^2  ");
    EXPECT_EQ(w->AnzeigeF().Text(), "x  ");

    // After the refusal the slot shows f's term, and f keeps x^2.
    w->AnzeigeF().SetText("x^+^");
    w->RZeigB().Push();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kNichtVerwertbar});
    EXPECT_EQ(w->EingF().Text(), "x^2  ");
    EXPECT_EQ(w->AnzeigeF().Text(), "x^2  ");
}

// Swapping g and h does not analyse f, so the list stays as it was.
TEST_F(Kombinationen, HAndGChangePlacesUnseen) {
    SetzeG("x + 1");
    w->ghB1().Push();
    EXPECT_EQ(w->EingF().Text(), "x  ");
    EXPECT_EQ(G(), "0");
    EXPECT_EQ(w->Ph->Term2String(), "1  + x  ");
    EXPECT_EQ(w->PListe, (std::vector<std::string>{"0", "x  "}));
}

// f - g and g + f of typed decimals that nearly cancel: 100.1 - 100 leaves the typed 100.1's
// binary rounding at the 15th digit shown, 0.0999999999999943, where the difference is 0.1.
// Over seeded f and g of degree up to 9 with coefficients of two decimals up to 1000, each
// coefficient of the result is the short decimal it is, 0 where f and g agree.
TEST_F(Kombinationen, SumAndDifferenceShowTheDecimalsTheyAre) {
    // g has no x term, so 1.1x passes through unchanged.
    SetzeG("100");
    Analysiere("100.1 + 1.1x");
    w->gminusfB().Push();
    EXPECT_EQ(w->EingF().Text(), "0.1  + 1.1x  ");

    // A fixed seed makes the 300 turns repeat identically on every run.
    std::mt19937_64 zufall(151);
    auto ganz = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
    constexpr int kZuege = 300;
    int richtig = 0;
    for (int zug = 0; zug < kZuege; ++zug) {
        const bool differenz = zug % 2 == 0;
        PolynomT f, g, ergebnis;
        const int grad = ganz(0, 9);
        for (int i = 0; i <= grad; ++i) {
            const int a = ganz(-99999, 99999);
            // In one draw of four, r is 0, so f and g agree in that coefficient and the result
            // shows 0 there.
            const int r = ganz(0, 3) == 0 ? 0 : ganz(-99, 99);
            // f - g = r with g = f - r; g + f = r with g = r - f.
            f.Koeff[static_cast<std::size_t>(i)] = Val(Dezimaltext(a, 2));
            // For a difference, g = a - r, so f - g = r. For a sum, g = r - a, so g + f = r. For
            // example, a = 12345 and r = 7 stand for 123.45 and 0.07.
            g.Koeff[static_cast<std::size_t>(i)] = Val(Dezimaltext(differenz ? a - r : r - a, 2));
            ergebnis.Koeff[static_cast<std::size_t>(i)] = Val(Dezimaltext(r, 2));
        }
        // g goes in through the display slot and f is analysed, as a user would do it.
        SetzeG(g.Term2String());
        Analysiere(f.Term2String());
        (differenz ? w->gminusfB() : w->gplusfB()).Push();
        if (w->EingF().Text() == ergebnis.Term2String())
            ++richtig;
        else
            ADD_FAILURE() << f.Term2String() << (differenz ? " - (" : " + (") << g.Term2String()
                          << "): " << w->EingF().Text();
    }
    // Every turn has to match, and no turn may raise a message.
    EXPECT_EQ(richtig, kZuege);
    EXPECT_TRUE(Meldungen().empty());
}
