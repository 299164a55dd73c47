#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bench/fenster_bench.h"
#include "shell/HauptF.h"

namespace {

BenchDialoge& Dialoge() {
    static BenchDialoge host(false);
    return host;
}

// (x+4)(x+3)(x+2)(x+1)x(x-1)(x-2)(x-3)(x-5): degree 9 with nine real zeros.
const char* const kNeunNullstellen =
    "x^9 - x^8 - 34x^7 + 14x^6 + 329x^5 - 49x^4 - 1016x^3 + 36x^2 + 720x";

// (x+4.1)(x+2.7)(x+1.3)(x-0.5)(x-1.9)(x-3.2)(x^2+0.6x+2.5) typed expanded: decimals that are no
// Doubles, which the factor form, the value table and the integral take as the decimals typed.
const char* const kDezimalen =
    "x^8 + 3,1x^7 - 12,82x^6 - 34,084x^5 + 6,4145x^4 + 28,02875x^3 + 160,976368x^2 + "
    "132,920641x - 109,3716";

// The whole analysis run as "OK" starts it: parsing, factor form, zeros, integral, area, value
// table, every control update and the repaint of the canvas. The label is the output named.
void Auswertung(benchmark::State& state, const char* text, const char* von, const char* bis,
                TextArea& (HauptF::*ausgabe)()) {
    class HauptF& w = HauptF();
    w.vonF().SetText(von);
    w.bisF().SetText(bis);
    for (auto _ : state) {
        w.EingF().SetText(text);
        w.PushButton1().Push();
        benchmark::DoNotOptimize((w.*ausgabe)().Text());
    }
    state.SetLabel((w.*ausgabe)().Text());
}

void BM_Polynomauswertung(benchmark::State& state) {
    Auswertung(state, kNeunNullstellen, "-1", "1", &HauptF::AusgF2);
}
BENCHMARK(BM_Polynomauswertung)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PolynomauswertungDezimalen(benchmark::State& state) {
    Auswertung(state, kDezimalen, "-1,5", "2,5", &HauptF::AusgF1);
}
BENCHMARK(BM_PolynomauswertungDezimalen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Loading a list file of 100,000 new entries into a list that holds only "0".
void BM_PLaden100000(benchmark::State& state) {
    class HauptF& w = HauptF();
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("vemtarix_bench_" + std::to_string(getpid()));
    {
        std::ofstream aus(datei, std::ios::binary);
        for (int i = 1; i <= 100000; ++i) aus << '$' << i << "x^2  + " << i << "x  ";
        aus << '\n';
    }
    Dialoge().datei = datei.string();
    for (auto _ : state) {
        state.PauseTiming();
        w.PListe.KuerzenAuf(1);
        state.ResumeTiming();
        w.PLaden();
        benchmark::DoNotOptimize(w.PListe.size());
    }
    state.counters["Eintraege"] = static_cast<double>(w.PListe.size() - 1);
    std::filesystem::remove(datei);
}
BENCHMARK(BM_PLaden100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return FensterBenchmarks(argc, argv, Dialoge());
}
