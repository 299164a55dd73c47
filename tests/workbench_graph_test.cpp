#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/Runtime.h"
#include "workbench_fixture.h"

namespace {

constexpr std::uint32_t kHintergrund = 0xF0FFFF;
constexpr std::uint32_t kRot = 0xFF0000;
constexpr std::uint32_t kSchwarz = 0x000000;

// True when the curve's colour lies in column x within one pixel of the row: the pen is two
// pixels wide, and which two rows it covers is the painter's.
bool KurveBei(const Image& bild, int x, int zeile) {
    for (int y = zeile - 1; y <= zeile + 1; ++y) {
        if (y >= 0 && y < bild.height && bild.At(x, y) == kRot) return true;
    }
    return false;
}

// The row of the x-axis: the first black pixel from the top in column 50, which lies clear of
// the y-axis and the arrow heads; -1 where the canvas shows no x-axis.
int AchsenZeile(const Image& bild) {
    for (int y = 0; y < bild.height; ++y)
        if (bild.At(50, y) == kSchwarz) return y;
    return -1;
}

}  // namespace

class Graph : public WerkbankTest {
  protected:
    Image Skizze(const std::string& f) {
        Analysiere(f);
        ProcessEvents();
        return w->GraphCanvas().Grab();
    }
};

TEST_F(Graph, ZeroPolynomialLiesOnTheXAxis) {
    const Image bild = Skizze("0");
    ASSERT_EQ(bild.width, 400);
    ASSERT_EQ(bild.height, 232);
    EXPECT_EQ(bild.At(50, 50), kHintergrund);
    EXPECT_EQ(bild.At(350, 200), kHintergrund);
    EXPECT_EQ(bild.At(50, 115), kSchwarz);  // the x-axis over the curve
    EXPECT_TRUE(KurveBei(bild, 50, 115));   // the curve shows beside the thinner axis
    EXPECT_EQ(bild.At(200, 50), kSchwarz);  // the y-axis, column 200
    EXPECT_EQ(bild.At(200, 229), kSchwarz);
    EXPECT_EQ(bild.At(390, 110), kSchwarz);  // arrow heads
    EXPECT_EQ(bild.At(390, 120), kSchwarz);
    EXPECT_EQ(bild.At(195, 10), kSchwarz);
    EXPECT_EQ(bild.At(205, 10), kSchwarz);
}

TEST_F(Graph, IdentityRunsCornerToCorner) {
    const Image bild = Skizze("x");
    for (int x : {20, 100, 150, 250, 300, 380}) {
        const int zeile = 230 - (x * 230 + 200) / 400;  // the row of x, rounded
        EXPECT_TRUE(KurveBei(bild, x, zeile)) << x;
        EXPECT_EQ(bild.At(x, zeile < 115 ? zeile + 20 : zeile - 20), kHintergrund) << x;
    }
    EXPECT_EQ(bild.At(200, 115), kSchwarz);
    EXPECT_EQ(bild.At(100, 115), kSchwarz);
    EXPECT_EQ(bild.At(200, 200), kSchwarz);
}

TEST_F(Graph, ConstantFiveNearTheTopWithTheXAxisNearTheBottom) {
    const Image bild = Skizze("5");
    for (int x : {10, 100, 300, 390}) {
        EXPECT_TRUE(KurveBei(bild, x, 19)) << x;    // 230 - 5.5 * 230 / 6
        EXPECT_EQ(bild.At(x, 211), kSchwarz) << x;  // 230 - 0.5 * 230 / 6
        EXPECT_EQ(bild.At(x, 110), x == 200 ? kSchwarz : kHintergrund);
    }
    EXPECT_EQ(bild.At(200, 100), kSchwarz);
}

TEST_F(Graph, RejectedInputLeavesTheSketch) {
    const Image vorher = Skizze("x^2 - 1");
    const Image nachher = Skizze("x^");
    EXPECT_EQ(vorher.pixels, nachher.pixels);
}

TEST_F(Graph, ScreenshotOfAFourthDegreeAnalysis) {
    Analysiere("x^4 - 5x^2 + 4");
    ProcessEvents();
    const std::filesystem::path ordner = VEMTARIX_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(ordner);
    const std::filesystem::path datei = ordner / "analyse_x4.png";
    std::filesystem::remove(datei);
    ASSERT_TRUE(w->SaveScreenshot(datei.string()));
    EXPECT_GT(std::filesystem::file_size(datei), 10000u);
}

// A graph that touches the x-axis at a decimal zero, or at an irrational zero of whole
// coefficients, is framed like one that touches it at a whole zero: the axis on the row of the
// whole zero's, a twenty-first of the height inside the canvas, with the vertex on it. The
// window of each is saved for a look.
TEST_F(Graph, ATouchingGraphHasItsAxisInsideWithItsRoom) {
    struct Fall {
        const char* f;
        const char* ganz;  // touching at a whole zero on the same side
    };
    const Fall faelle[] = {
        {"x^2 - 0,2x + 0,01", "x^2 - 2x + 1"},   {"x^2 - 1,4x + 0,49", "x^2 - 2x + 1"},
        {"2x^2 - 0,4x + 0,02", "x^2 - 2x + 1"},  {"x^4 - 0,2x^3 + 0,01x^2", "x^2 - 2x + 1"},
        {"x^2 - 2,2x + 1,21", "x^2 - 2x + 1"},   {"x^4 - 4x^3 + 2x^2 + 4x + 1", "x^2 - 2x + 1"},
        {"-x^2 + 0,2x - 0,01", "-x^2 + 2x - 1"}, {"x^3 - 0,3x^2 + 0,03x - 0,001", "-x^2 + 2x - 1"},
    };
    const std::filesystem::path ordner = VEMTARIX_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(ordner);
    int nummer = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const int soll = AchsenZeile(Skizze(fall.ganz));
        // 230 - 230 / 21 at the bottom, 230 - 230 * 20 / 21 at the top, rounded
        ASSERT_TRUE(soll == 219 || soll == 11) << soll;
        const Image bild = Skizze(fall.f);
        const int zeile = AchsenZeile(bild);
        EXPECT_EQ(zeile, soll);
        bool beruehrt = false;
        for (int x = 0; x < bild.width && !beruehrt; ++x) beruehrt = KurveBei(bild, x, zeile);
        EXPECT_TRUE(beruehrt);
        const auto datei = ordner / ("graph_beruehrt_" + std::to_string(++nummer) + ".png");
        std::filesystem::remove(datei);
        EXPECT_TRUE(w->SaveScreenshot(datei.string()));
    }
}
