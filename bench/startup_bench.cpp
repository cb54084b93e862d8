// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to a shown main window, as `velmora` does it: without a project, and with a whole
// bridge's project (every calculator window calculated, a surveyed section) opened at the start,
// as `velmora FILE.velmora` does.
//
// BM_Process* time a new process of this program from its launch to its main window on screen
// (loading the libraries and making the application included), which is what a user waits for.
// BM_Start* repeat, in one process, what main does once the application exists: the part that
// opening the project adds, without the fixed cost around it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "chain/recalculate.h"
#include "common/registry.h"
#include "compose/press_chapter.h"
#include "project/project.h"
#include "section/section_points.h"
#include "section/section_texts.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/project_session.h"
#include "shell/report_file.h"
#include "shell/text.h"
#include "shell/translations.h"
#include "shell/user_files.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

const QString kStartOnce = QStringLiteral("--start-once");

// Every calculator window pressed once in menu order, each on what the presses before it wrote
// and the links brought, with the example river's section typed in. The rainstorm over the
// catchment (89 or 92 km²) and a channel of 229 m² give an accepted design water level, whose
// report opening the project writes.
Project WholeProject(const std::string& catchment) {
  const std::map<std::string_view, std::map<std::string, std::string>> typed = {
      {"Form5", {{"Text1", catchment}}}, {"Form2", {{"Option1", ""}, {"Text1", "229"}}}};
  Project project;
  project.info = {.name = "清水河大桥工程", .bridge = "清水河大桥"};
  for (const Window* window : AllWindows()) {
    if (!KeepsState(*window)) continue;
    const std::vector<const Button*> buttons = book::CalculatingButtons(*window);
    if (buttons.empty()) continue;
    WindowState state = chain::StateIn(project, *window);
    if (!Options(*window).empty()) {
      state.form.selected_option = std::string(Options(*window).front()->control);
    }
    if (const auto inputs = typed.find(window->form); inputs != typed.end()) {
      for (const auto& [control, text] : inputs->second) {
        if (FindOption(*window, control) != nullptr) {
          state.form.selected_option = control;
        } else {
          state.form.fields[control] = text;
        }
      }
    }
    const Effects effects = PressButton(*window, buttons.front()->control, state.form);
    project.windows[std::string(window->form)] = state;
    ApplyPress(project, *window, buttons.front()->control, effects);
  }
  std::ifstream file(VELMORA_EXAMPLE_SECTION);
  SectionInput section{
      .points = ParseSectionPoints(std::string(std::istreambuf_iterator<char>(file), {})),
      .splits = SectionSplits{182, 330},
      .n_channel = 0.03,
      .slope_channel = 0.6,
      .n_floodplain = 0.05,
      .slope_floodplain = 0.6,
      .qp = 1733};
  project.section = TextsOf(section);
  if (!project.windows.at("Form2").form.trial_succeeded) throw std::logic_error("trial rejected");
  return project;
}

// Recent files, recovery copies and the report go into the run's own folder.
void UseFolder(const QString& folder) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  ProjectSession::SetRecoveryFolder(folder + QStringLiteral("/recovery"));
  SetReportFolder(folder + QStringLiteral("/report"));
}

// Until the window is on screen; QTest's wait would sleep in steps of 10 ms.
bool Shown(QWidget* window) {
  const QDeadlineTimer deadline(5000);
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

// What main does once the application exists, up to the main window on screen.
std::unique_ptr<WindowManager> Start(const QString& project_file, bool& shown) {
  auto windows = std::make_unique<WindowManager>();
  QWidget* main_window = windows->Open("Form6");
  windows->project().OfferRecovery();
  shown =
      (project_file.isEmpty() || windows->project().OpenFile(project_file)) && Shown(main_window);
  return windows;
}

// Opens the files in turn, or none.
void InProcess(benchmark::State& state, const QStringList& files, double windows_each) {
  for (qsizetype i = 0; state.KeepRunning(); ++i) {
    bool shown = false;
    auto windows = Start(files.isEmpty() ? QString() : files[i % files.size()], shown);
    if (!shown) state.SkipWithError("the main window was not shown, or the project not opened");
    // The windows go untimed.
    state.PauseTiming();
    windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (windows_each > 0) state.counters["windows"] = windows_each;
}

void InNewProcess(benchmark::State& state, const QString& folder, const QStringList& files,
                  double windows_each) {
  for (qsizetype i = 0; state.KeepRunning(); ++i) {
    QStringList arguments{kStartOnce, folder};
    if (!files.isEmpty()) arguments << files[i % files.size()];
    if (QProcess::execute(QCoreApplication::applicationFilePath(), arguments) != 0) {
      state.SkipWithError("the main window was not shown, or the project not opened");
    }
  }
  if (windows_each > 0) state.counters["windows"] = windows_each;
}

// The child of InNewProcess: main's start, then out at once.
int StartOnce(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  InstallQtTranslations();
  InstallFonts();
  QApplication::setWindowIcon(AppIcon());
  const QStringList arguments = QApplication::arguments();
  UseFolder(arguments.at(2));
  bool shown = false;
  const auto windows = Start(arguments.value(3), shown);
  // What comes after the window is shown is not the start.
  std::_Exit(shown ? 0 : 1);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  // A display where there is one, as a user meets the program; offscreen otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The offscreen platform's notes on every window shown would drown the figures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  if (argc >= 3 && QString::fromLocal8Bit(argv[1]) == velmora::kStartOnce) {
    return velmora::StartOnce(argc, argv);
  }

  QApplication app(argc, argv);
  velmora::InstallFonts();
  const QTemporaryDir dir;
  velmora::UseFolder(dir.path());
  // The same project each time (the one opened last: nothing to write), and two in turn (each
  // opening rewrites the recent list and the report).
  QStringList files;
  double windows = 0;
  for (const std::string catchment : {"89", "92"}) {
    const velmora::Project project = velmora::WholeProject(catchment);
    files << dir.filePath(QStringLiteral("清水河大桥-%1.velmora").arg(velmora::Q(catchment)));
    if (velmora::SaveProjectFile(velmora::FileSystemPath(files.back()), project)) return 1;
    windows = static_cast<double>(project.windows.size());
  }
  const QStringList same{files.front()};

  using benchmark::RegisterBenchmark;
  const QString folder = dir.path();
  for (const auto& [name, opened, each] : {std::tuple{"WithoutProject", QStringList(), 0.0},
                                           {"WithProject", same, windows},
                                           {"WithOtherProject", files, windows}}) {
    RegisterBenchmark((std::string("BM_Process") + name).c_str(), velmora::InNewProcess, folder,
                      opened, each)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    RegisterBenchmark((std::string("BM_Start") + name).c_str(), velmora::InProcess, opened, each)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
