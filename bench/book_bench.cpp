// SPDX-License-Identifier: GPL-3.0-or-later
// A project's book as "导出计算书…" makes it, as PDF and as Word: the chapters of 1, 4 and 14
// calculator windows, and a book of some sixty pages (a frequency analysis and every button of
// every calculator with each option), and a figure alone. Each reports its pages and the time per
// page, which should not grow with the book.
#include <benchmark/benchmark.h>

#ifdef VELMORA_BOOK_FIGURES
#include <QApplication>
#else
#include <QGuiApplication>
#endif

#include "common/press.h"
#include "common/registry.h"
#include "compose/book_figures.h"
#include "compose/frequency_chapter.h"
#include "compose/press_chapter.h"
#include "compose/project_book.h"
#include "project/project.h"
#include "render/book_docx.h"
#include "render/book_layout.h"
#include "render/book_pdf.h"
#include "tests/chain/fixture_projects.h"

namespace velmora {
namespace {

// The first `windows` calculators of the menu, each pressed on its defaults (the last option on).
Project WindowsProject(int windows) {
  Project project;
  project.info = {.name = "清水河大桥工程", .bridge = "清水河大桥", .date = "2026年12月10日"};
  for (const Window* window : AllWindows()) {
    if (static_cast<int>(project.windows.size()) == windows) break;
    if (!KeepsState(*window)) continue;
    const std::vector<const Button*> buttons = book::CalculatingButtons(*window);
    if (buttons.empty()) continue;
    WindowState held{.form = DefaultState(*window), .pressed = std::string(buttons[0]->control)};
    if (!Options(*window).empty()) {
      held.form.selected_option = std::string(Options(*window).back()->control);
    }
    project.windows[std::string(window->form)] = held;
  }
  return project;
}

// The frequency analysis of `years` of floods.
std::shared_ptr<Project> FrequencyProject(int years) {
  auto project = std::make_shared<Project>();
  for (int year = 0; year < years; ++year) {
    // Floods scattered about 2,000 m³/s, none equal.
    const int flood = 800 + (year * 7919) % 3000 + year % 13;
    project->frequency.rows.push_back({std::to_string(1500 + year), std::to_string(flood), "实测"});
  }
  project->frequency.calculated = true;
  return project;
}

// Some sixty pages: the frequency analysis of six centuries of floods, then every calculating
// button of every calculator pressed on the window's defaults with each of its options in turn,
// each its own chapter.
book::Document LongProjectBook() {
  std::vector<book::Document> chapters{book::FrequencyChapter(FrequencyProject(600)->frequency)};
  for (const Window* window : AllWindows()) {
    if (window->kind != WindowKind::kCalculator) continue;
    std::vector<std::string> options;
    for (const auto* option : Options(*window)) options.emplace_back(option->control);
    if (options.empty()) options.emplace_back();
    for (const std::string& option : options) {
      FormState state = DefaultState(*window);
      state.selected_option = option;
      for (const Button* button : book::CalculatingButtons(*window)) {
        chapters.push_back(book::PressChapter(*window, button->control, state));
      }
    }
  }
  const book::CoverInfo info{.project_name = "清水河大桥工程",
                             .bridge_name = "清水河大桥",
                             .route = "G320 K12+300",
                             .design_unit = "某某设计院",
                             .date = "2026年12月10日",
                             .calculated_by = "张三",
                             .checked_by = "李四",
                             .approved_by = "王五"};
  return book::AssembleProjectBook(info, chapters);
}

// The book a benchmark's argument names: 0 the long project, else a number of windows.
// A whole bridge with every figure: the frequency analysis handing over the design discharge,
// the surveyed section, the trial, the opening, the layout, the scour windows and the summary.
Project WholeBridge() {
  Project project = BridgeProject("89");
  project.frequency = HistoryTexts(366.74 / ChosenQ(HistoryTexts()));
  return project;
}

book::Document BookOf(std::int64_t argument) {
  if (argument == 0) return LongProjectBook();
  if (argument < 0) return book::ProjectBook(WholeBridge()).value_or(book::Document{});
  return book::ProjectBook(WindowsProject(static_cast<int>(argument))).value_or(book::Document{});
}

void CountPages(benchmark::State& state, const book::Document& book) {
  const double pages = static_cast<double>(render::LayOut(book, render::kPdfDpi).pages.size());
  state.counters["pages"] = pages;
  state.counters["per_page"] = benchmark::Counter(
      pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What 导出计算书… does before rendering: every calculator of the project recalculated in the
// chain's order, its chapters, the chain's checks and the scour summary.
void BM_ProjectBook(benchmark::State& state) {
  const Project project = WindowsProject(static_cast<int>(state.range(0)));
  std::size_t blocks = 0;
  for (auto _ : state) {
    const auto book = book::ProjectBook(project);
    blocks = book ? book->blocks.size() : 0;
    benchmark::DoNotOptimize(blocks);
  }
  state.counters["windows"] = static_cast<double>(project.windows.size());
  state.counters["blocks"] = static_cast<double>(blocks);
}
BENCHMARK(BM_ProjectBook)->Arg(14)->Unit(benchmark::kMillisecond);

void BM_ProjectPdf(benchmark::State& state) {
  const book::Document book = BookOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(render::PdfBytes(book));
  CountPages(state, book);
}
BENCHMARK(BM_ProjectPdf)
    ->ArgName("windows")
    ->Arg(-1)  // the whole bridge, with its five figures
    ->Arg(1)
    ->Arg(4)
    ->Arg(14)
    ->Arg(0)  // the long project
    ->Unit(benchmark::kMillisecond);

void BM_ProjectDocx(benchmark::State& state) {
  const book::Document book = BookOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(render::DocxBytes(book));
  CountPages(state, book);
}
BENCHMARK(BM_ProjectDocx)
    ->ArgName("windows")
    ->Arg(-1)
    ->Arg(1)
    ->Arg(4)
    ->Arg(14)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// The frequency analysis's figure alone: what each figure adds to a book, drawn as vector paths
// into the PDF and as a 300 dpi PNG into Word.
book::Document FigureBook() {
  book::Document book;
  book.blocks.push_back(book::ProjectFigure(book::FigureKind::kFrequency, "洪水频率曲线", 0.75,
                                            FrequencyProject(100)));
  return book;
}

void BM_FigurePdf(benchmark::State& state) {
  const book::Document book = FigureBook();
  for (auto _ : state) benchmark::DoNotOptimize(render::PdfBytes(book));
}
BENCHMARK(BM_FigurePdf)->Unit(benchmark::kMillisecond);

void BM_FigureDocx(benchmark::State& state) {
  const book::Document book = FigureBook();
  for (auto _ : state) benchmark::DoNotOptimize(render::DocxBytes(book));
}
BENCHMARK(BM_FigureDocx)->Unit(benchmark::kMillisecond);

// The paginator alone: the part of both that grows with the book.
void BM_ProjectLayOut(benchmark::State& state) {
  const book::Document book = BookOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(render::LayOut(book, render::kPdfDpi));
  CountPages(state, book);
}
BENCHMARK(BM_ProjectLayOut)->ArgName("windows")->Arg(14)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The figures' plots are widgets.
#ifdef VELMORA_BOOK_FIGURES
  QApplication app(argc, argv);
#else
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
