// SPDX-License-Identifier: GPL-3.0-or-later
// The surveyed-section window with long tables: importing a file of points, and one cell edit
// until the table, the plot (and, once asked for, the level and the rating) show it again.
// Processor time of the whole process: the chart lays out and paints on the main thread, a busy
// machine does not inflate it as it does the wall clock, and the edit throttle's wait is idle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "common/menu.h"
#include "shell/fonts.h"
#include "shell/section_window.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

// A valley 1 km wide of `n` points: floodplains rising to the ends, a channel 4 m deep between
// stations 400 and 600 with a rough bed.
SectionInput Valley(int n) {
  SectionInput in;
  for (int i = 0; i < n; ++i) {
    const double x = 1000.0 * i / n;
    const double channel = x > 400 && x < 600 ? 4.0 * std::sin((x - 400) / 200 * M_PI) : 0.0;
    in.points.push_back(
        {x, 100 + 0.00002 * (x - 500) * (x - 500) - channel + 0.15 * std::sin(x * 0.7)});
  }
  in.splits = SectionSplits{400, 600};
  in.n_channel = 0.03;
  in.slope_channel = 0.4;
  in.n_floodplain = 0.05;
  in.slope_floodplain = 0.4;
  in.qp = 600;
  return in;
}

// Counts the paintings of a widget.
class Paints : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// The program's windows, the section window shown on screen.
struct Shown {
  WindowManager manager;
  SectionWindow* window = nullptr;
  QWidget* plot = nullptr;
  Paints plot_paints;

  Shown() {
    manager.Open("Form6");  // the main window, whose title follows the project's changes
    window = qobject_cast<SectionWindow*>(manager.Open(kSectionForm));
    if (!QTest::qWaitForWindowExposed(window, 5000)) std::abort();
    plot = window->findChild<QChartView*>(QStringLiteral("SectionChart"))->viewport();
    plot->installEventFilter(&plot_paints);
  }

  // Waits, idle, until the window has drawn again after `before` redraws, and the plot has been
  // painted on screen.
  void Drawn(int before) {
    while (window->redraws() == before) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!plot->isVisible()) std::abort();  // it would never be painted
    const int painted = plot_paints.count;
    while (plot_paints.count == painted) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
};

// 导入… of a CSV file: the call alone (arg 1 = 0), or until the table and the plot show the
// points (arg 1 = 1).
void BM_SectionImport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool drawn = state.range(1) != 0;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("section.csv"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write("起点距,高程\r\n");
  for (const SectionPoint& p : Valley(n).points) {
    file.write(QByteArray::number(p.station, 'f', 3) + ',' +
               QByteArray::number(p.elevation, 'f', 3) + "\r\n");
  }
  file.close();
  Shown shown;
  for (auto _ : state) {
    const int before = shown.window->redraws();
    if (!shown.window->Import(path)) state.SkipWithError("import refused");
    if (drawn) shown.Drawn(before);
  }
}
BENCHMARK(BM_SectionImport)
    ->ArgsProduct({{2000, 100'000}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// One elevation typed into a floodplain cell near the channel (the extremes stay, so the axes do
// not move), with the plot alone (arg 1 = 0) or the level and the rating too (arg 1 = 1).
void BM_SectionCellEdit(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const SectionInput in = Valley(n);
  Shown shown;
  shown.window->SetInput(in);
  if (state.range(1) != 0) {
    shown.window->SolveLevel();
    shown.window->ShowRating();
    // Back to the section's plot, as after 求设计水位; the rating table still follows.
    shown.window->findChild<QTabWidget*>(QStringLiteral("Tabs"))->setCurrentIndex(0);
  }
  shown.Drawn(0);
  QAbstractItemModel* model =
      shown.window->findChild<QTableView*>(QStringLiteral("Points"))->model();
  const int row = n * 7 / 20;
  const QModelIndex cell = model->index(row, 1);
  const double elevation = in.points[static_cast<std::size_t>(row)].elevation;
  int edits = 0;
  for (auto _ : state) {
    const int before = shown.window->redraws();
    model->setData(cell, QString::number(elevation + 0.001 * (++edits % 100), 'f', 3));
    shown.Drawn(before);
  }
}
BENCHMARK(BM_SectionCellEdit)
    ->ArgsProduct({{2000, 100'000}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  velmora::InstallFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
