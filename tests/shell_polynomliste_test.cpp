#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/PolynomListe.h"

namespace {

using Texte = std::vector<std::string>;

}  // namespace

TEST(PolynomListe, KeepsEachTextOnceInOrderOfFirstAppearance) {
    PolynomListe liste = {"0", "x  ", "0", "x^2  "};
    EXPECT_EQ(liste, (Texte{"0", "x  ", "x^2  "}));
    EXPECT_FALSE(liste.Anhaengen("x  "));
    EXPECT_TRUE(liste.Anhaengen("x "));  // trailing blanks count
    EXPECT_TRUE(liste.Anhaengen(""));
    EXPECT_FALSE(liste.Anhaengen(""));
    EXPECT_EQ(liste, (Texte{"0", "x  ", "x^2  ", "x ", ""}));
}

// Every way an entry leaves the list takes it out of the membership test too, so it can come
// back, and what stays is still found.
TEST(PolynomListe, RemovedAndCutEntriesAreNoLongerMembers) {
    PolynomListe liste = {"0", "a", "b", "c", "d"};
    liste.Entfernen(2);
    EXPECT_FALSE(liste.Enthaelt("b"));
    EXPECT_TRUE(liste.Enthaelt("c"));
    EXPECT_EQ(liste, (Texte{"0", "a", "c", "d"}));

    liste.KuerzenAuf(2);
    EXPECT_EQ(liste, (Texte{"0", "a"}));
    for (const char* weg : {"b", "c", "d"}) EXPECT_FALSE(liste.Enthaelt(weg)) << weg;
    EXPECT_TRUE(liste.Enthaelt("0"));

    EXPECT_TRUE(liste.Anhaengen("c"));
    EXPECT_TRUE(liste.Anhaengen("b"));
    EXPECT_EQ(liste, (Texte{"0", "a", "c", "b"}));

    liste = {"0"};
    EXPECT_FALSE(liste.Enthaelt("a"));
    EXPECT_EQ(liste.size(), 1u);
}

// Enough entries that the index grows many times over and its places collide: every entry is
// found where it is and no other, after cutting and removing too.
TEST(PolynomListe, ManyEntriesStayFoundThroughGrowthCutsAndRemovals) {
    PolynomListe liste = {"0"};
    liste.Reservieren(100);
    for (int i = 1; i <= 20000; ++i) EXPECT_TRUE(liste.Anhaengen(std::to_string(i) + "x  "));
    EXPECT_FALSE(liste.Anhaengen("777x  "));
    liste.KuerzenAuf(10001);
    liste.Entfernen(5000);
    EXPECT_EQ(liste.size(), 10000u);
    for (int i = 1; i <= 20000; ++i) {
        const bool drin = i <= 10000 && i != 5000;
        EXPECT_EQ(liste.Enthaelt(std::to_string(i) + "x  "), drin) << i;
    }
    EXPECT_EQ(liste[5000], "5001x  ");
    EXPECT_TRUE(liste.Anhaengen("5000x  "));
    EXPECT_EQ(liste.back(), "5000x  ");
}
