#pragma once
// What the benchmarks of the window share: the dialog host that stands in for the user, and the
// main routine that runs them on the offscreen platform.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "framework/Dialogs.h"
#include "framework/Probes.h"
#include "framework/Runtime.h"

// Answers every confirmation with its action button and every file dialog with `datei`. A
// message is shown as the application shows it, drawn once and closed at once, where `zeigen`
// is set (so that what is measured is what the user waits for before the box appears), and
// passed over otherwise.
class BenchDialoge : public DialogHost {
  public:
    explicit BenchDialoge(bool zeigen) : zeigen_(zeigen) {}

    std::string datei;
    void ShowMessage(const std::string& text) override {
        if (zeigen_) ShowMessageBoxOnce(text);
    }
    Answer ShowMessageDialog(const MessageDialog&) override { return Answer::Action; }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override {
        return datei;
    }
    std::optional<std::string> ChooseOpenFile(const std::string&) override { return datei; }

  private:
    bool zeigen_;
};

// Runs the benchmarks named on the command line with `dialoge` answering for the user.
inline int FensterBenchmarks(int argc, char** argv, DialogHost& dialoge) {
    RuntimeInit(Platform::Offscreen);
    SetDialogHost(&dialoge);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetDialogHost(nullptr);
    RuntimeExit();
    return 0;
}
