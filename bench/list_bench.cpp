#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bench/fenster_bench.h"
#include "shell/HauptF.h"

namespace {

BenchDialoge& Dialoge() {
    static BenchDialoge host(true);
    return host;
}

std::filesystem::path Listendatei() {
    return std::filesystem::temp_directory_path() /
           ("vemtarix_list_bench_" + std::to_string(getpid()));
}

// A list file of n entries, each the text that eintrag gives for its number.
template <class Eintrag>
void DateiSchreiben(std::size_t n, Eintrag eintrag) {
    std::ofstream aus(Listendatei(), std::ios::binary);
    for (std::size_t i = 1; i <= n; ++i) aus << '$' << eintrag(i);
    aus << '\n';
}

// The list as the loader makes it from the file, behind "0".
void ListeLaden(class HauptF& w) {
    w.PListe.KuerzenAuf(1);
    w.PZeiger = 0;
    Dialoge().datei = Listendatei().string();
    w.PLaden();
}

// The list file of a benchmark: state.range(0) entries, of 16 characters ("x^2  + 123456x  ")
// where state.range(1) is 0, else short ones ("1234567").
void ListendateiSchreiben(const benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    if (state.range(1) == 0) {
        DateiSchreiben(n, [](std::size_t i) { return "x^2  + " + std::to_string(i) + "x  "; });
    } else {
        DateiSchreiben(n, [](std::size_t i) { return std::to_string(1000000 + i); });
    }
}

// A million entries of 16 characters make a file of 17 MB; 3.7 million short ones one of 30 MB,
// near the loader's limit.
void ListenGroessen(benchmark::internal::Benchmark* b) {
    b->Args({1000000, 0})->Args({3700000, 1})->Unit(benchmark::kMillisecond)->Repetitions(3);
    b->ReportAggregatesOnly(true);
}

// "Anzeigen" of a loaded list: the listing is built and its box shown. A million entries of 16
// characters ("x^2  + 123456x  ") make a file of 17 MB; 3.7 million short ones ("1234567") one
// of 30 MB, near the loader's limit.
void BM_Anzeigen(benchmark::State& state) {
    class HauptF& w = HauptF();
    ListendateiSchreiben(state);
    ListeLaden(w);
    std::filesystem::remove(Listendatei());
    for (auto _ : state) {
        w.RinglisteB().Choose(0);  // "    Anzeigen"
        benchmark::DoNotOptimize(w.RinglisteB().Text());
    }
    state.counters["Eintraege"] = static_cast<double>(w.PListe.size() - 1);
    w.PListe.KuerzenAuf(1);
}
BENCHMARK(BM_Anzeigen)->Apply(ListenGroessen);

// "Laden" of such a list file into a list that holds only "0": the file read, cut into its
// entries and each entry added where it is new.
void BM_Laden(benchmark::State& state) {
    class HauptF& w = HauptF();
    ListendateiSchreiben(state);
    for (auto _ : state) ListeLaden(w);
    std::filesystem::remove(Listendatei());
    state.counters["Eintraege"] = static_cast<double>(w.PListe.size() - 1);
    w.PListe.KuerzenAuf(1);
}
BENCHMARK(BM_Laden)->Apply(ListenGroessen);

// The sizes of the one entry: 20 MB, and 64 KiB, the longest entry the loader takes.
void EintragsGroessen(benchmark::internal::Benchmark* b) {
    b->Arg(20 << 20)->Arg(65536)->Unit(benchmark::kMillisecond)->Repetitions(3);
    b->ReportAggregatesOnly(true);
}

// A file whose one entry is that many bytes of polynomial-like text.
void LangeDateiSchreiben(std::size_t bytes) {
    std::string eintrag;
    while (eintrag.size() + 11 <= bytes) eintrag += "x^2  + 3x  ";
    eintrag.append(bytes - eintrag.size(), ' ');
    DateiSchreiben(1, [&eintrag](std::size_t) { return eintrag; });
}

// "Laden" of that file.
void BM_LadenLangerEintrag(benchmark::State& state) {
    class HauptF& w = HauptF();
    LangeDateiSchreiben(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) ListeLaden(w);
    state.counters["Eintraege"] = static_cast<double>(w.PListe.size() - 1);
    std::filesystem::remove(Listendatei());
    w.PListe.KuerzenAuf(1);
}
BENCHMARK(BM_LadenLangerEintrag)->Apply(EintragsGroessen);

// "Anz aus Liste" after that file was loaded: the entry (or, where the loader refused the file,
// "0") is shown in "Anz:" and drawn.
void BM_AnzAusListeLangerEintrag(benchmark::State& state) {
    class HauptF& w = HauptF();
    LangeDateiSchreiben(static_cast<std::size_t>(state.range(0)));
    ListeLaden(w);
    std::filesystem::remove(Listendatei());
    std::size_t gezeigt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.PZeiger = 0;
        w.AnzeigeF().SetText("");
        state.ResumeTiming();
        w.RNextB1().Push();
        benchmark::DoNotOptimize(w.AnzeigeF().Grab());
        state.PauseTiming();
        gezeigt = w.AnzeigeF().Text().size();
        state.ResumeTiming();
    }
    state.counters["Zeichen"] = static_cast<double>(gezeigt);
    w.PListe.KuerzenAuf(1);
}
BENCHMARK(BM_AnzAusListeLangerEintrag)->Apply(EintragsGroessen);

}  // namespace

int main(int argc, char** argv) {
    return FensterBenchmarks(argc, argv, Dialoge());
}
