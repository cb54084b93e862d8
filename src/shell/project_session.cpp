// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/project_session.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "chain/recalculate.h"
#include "common/menu.h"
#include "common/registry.h"
#include "compose/project_book.h"
#include "section/section_json.h"
#include "shell/book_preview.h"
#include "shell/chain_view.h"
#include "shell/message_box.h"
#include "shell/project_info_dialog.h"
#include "shell/report_file.h"
#include "shell/section_window.h"
#include "shell/text.h"
#include "shell/user_files.h"
#include "shell/window_manager.h"

namespace velmora {
namespace {

constexpr int kAutosaveMilliseconds = 60 * 1000;
constexpr int kAutosaveAfterEditMilliseconds = 5 * 1000;
// Beside a recovery copy: the path of the project it is a copy of.
const QString kPathSuffix = QStringLiteral(".path");
constexpr int kRecentCount = 8;
const QString kRecentKey = QStringLiteral("recentProjects");
const QString kFilter = QStringLiteral("Velmora 工程 (*.velmora)");
const QString kSuffix = QStringLiteral(".velmora");

QString g_recovery_folder;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                   QStringLiteral("Velmora"));
}

// A recovery copy is named after the process that wrote it: one still running keeps its own.
bool WriterIsRunning(const QFileInfo& copy) {
  // "recovery-123.velmora", or a save of it killed half-way: ".recovery-123.velmora.xxxx.tmp".
  static const QRegularExpression kPid(QStringLiteral("recovery-(\\d+)\\.velmora"));
  const QRegularExpressionMatch match = kPid.match(copy.fileName());
  bool ok = false;
  const qint64 pid = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
  if (!ok || pid <= 0) return false;
  if (pid == QCoreApplication::applicationPid()) return true;
#ifdef _WIN32
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
#else
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  // A writer that died but was not yet reaped still answers; it writes nothing any more.
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (stat.open(QIODevice::ReadOnly)) {
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end > 0 && end + 2 < line.size() && line[end + 2] == 'Z') return false;
  }
  return true;
#endif
}

// The temporary files a save killed half-way left beside `target` (the atomic write's hidden
// ".name.xxxxxxxx.tmp"), those newer than the target, newest first.
QFileInfoList LeftoverSaves(const QString& target) {
  const QFileInfo file(target);
  const QFileInfoList found =
      file.dir().entryInfoList({QLatin1Char('.') + file.fileName() + QStringLiteral(".*.tmp")},
                               QDir::Files | QDir::Hidden, QDir::Time);
  QFileInfoList newer;
  for (const QFileInfo& leftover : found) {
    if (!file.exists() || leftover.lastModified() > file.lastModified()) newer << leftover;
  }
  return newer;
}

// What the file on disk is now (size, time and contents), to see whether someone else wrote it
// since; empty for a file that is not there.
QByteArray StampOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return QByteArray::number(file.size()) + ' ' +
         QByteArray::number(QFileInfo(file).lastModified().toMSecsSinceEpoch()) + ' ' +
         hash.result().toHex();
}

QString Trimmed(std::string_view caption) { return Q(caption).remove(QLatin1Char(' ')); }

}  // namespace

ProjectSession::ProjectSession(WindowManager& manager) : manager_(manager) {
  autosave_.setInterval(kAutosaveMilliseconds);
  connect(&autosave_, &QTimer::timeout, this, &ProjectSession::Autosave);
  autosave_.start();
  // Work of the last minute is not lost either: a copy a few seconds after the typing stops.
  after_edit_.setSingleShot(true);
  after_edit_.setInterval(kAutosaveAfterEditMilliseconds);
  connect(&after_edit_, &QTimer::timeout, this, &ProjectSession::Autosave);
  connect(this, &ProjectSession::Touched, &after_edit_, qOverload<>(&QTimer::start));
  MarkSaved();
}

ProjectSession::~ProjectSession() {
  QFile::remove(RecoveryPath());
  QFile::remove(RecoveryPath() + kPathSuffix);
}

void ProjectSession::Publish(const ProjectChange& change) {
  if (!change.Empty()) manager_.Repaint(change);
  if (live_.revision() == shown_revision_) return;
  shown_revision_ = live_.revision();
  UpdateTitle();
  emit Touched();
}

void ProjectSession::SetInfo(const ProjectInfo& info) { Publish(live_.SetInfo(info)); }

const std::string* ProjectSession::ToolSection(std::string_view tool) const {
  const auto& tools = live_.project().tools;
  const auto it = tools.find(tool);
  return it == tools.end() ? nullptr : &it->second;
}

bool ProjectSession::SetToolSection(std::string_view tool, const std::string& json) {
  if (!json.empty() && !IsJsonValue(json)) return false;
  Publish(live_.SetTool(tool, json));
  return true;
}

bool ProjectSession::IsModified() const { return live_.IsModified(); }

QString ProjectSession::DisplayName() const {
  QString name;
  if (!path_.isEmpty()) name = QFileInfo(path_).fileName();
  const QString bridge = Q(info().bridge);
  if (!bridge.isEmpty())
    name = name.isEmpty() ? bridge : name + QStringLiteral("（%1）").arg(bridge);
  return name;
}

QString ProjectSession::Title() const {
  QString caption = Q(Form6().caption);
  QString name = DisplayName();
  const bool modified = IsModified();
  if (name.isEmpty() && modified) name = QStringLiteral("未命名工程");
  // Said in the title too: the status line may be gone by the time anyone looks.
  const QString problem =
      autosave_problem_.isEmpty() ? QString() : QStringLiteral("（自动保存失败）");
  if (name.isEmpty()) return caption + problem;
  return name + (modified ? QStringLiteral("*") : QString()) + problem + QStringLiteral(" - ") +
         caption;
}

void ProjectSession::AttachMainWindow(QWidget* window) {
  main_ = window;
  UpdateTitle();
}

void ProjectSession::UpdateTitle() {
  if (main_) main_->setWindowTitle(Title());
}

void ProjectSession::MarkSaved() {
  live_.MarkSaved();
  UpdateTitle();
}

void ProjectSession::Replace(const Project& project, const QString& path) {
  // The windows of the old project go; those of the new one are built from it when shown.
  manager_.ResetCalculators();
  live_.Replace(project);
  path_ = path;
  disk_stamp_ = path.isEmpty() ? QByteArray() : StampOf(path);
  MarkSaved();
  Publish(ProjectChange{.chain = true, .section = true, .frequency = true, .info = true});
  // "计算结果输出" shows the report file: let it be this project's report.
  for (const auto& [form, state] : project.windows) {
    if (!state.report.empty()) WriteReportFile(Parent(), state.report);
  }
}

bool ProjectSession::ConfirmDiscard() {
  if (!IsModified()) return true;
  const QString name = DisplayName().isEmpty() ? QStringLiteral("未命名工程") : DisplayName();
  QMessageBox box(QMessageBox::Question, Q(Form6().caption),
                  QStringLiteral("工程“%1”有未保存的修改，是否保存？").arg(name),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Parent());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

bool ProjectSession::ConfirmLeave() {
  if (!leaving_) leaving_ = ConfirmDiscard();
  return leaving_;
}

void ProjectSession::New() {
  if (ConfirmDiscard()) Replace(Project{}, QString());
}

void ProjectSession::Close() {
  if (ConfirmDiscard()) Replace(Project{}, QString());
}

void ProjectSession::Open() {
  if (!ConfirmDiscard()) return;
  const QString start = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
  const QString path =
      QFileDialog::getOpenFileName(Parent(), QStringLiteral("打开工程"), start, kFilter);
  if (!path.isEmpty()) LoadFile(path);
}

bool ProjectSession::OpenFile(const QString& path) { return ConfirmDiscard() && LoadFile(path); }

bool ProjectSession::LoadFile(const QString& path) {
  const ProjectRead read = ReadProjectFile(FileSystemPath(path));
  if (!read.project) {
    ShowWarning(Parent(), QStringLiteral("打开工程"),
                FileFailureText("工程未能打开：", path, Q(read.error)));
    return false;
  }
  Replace(*read.project, QFileInfo(path).absoluteFilePath());
  AddRecent(path_);
  if (!read.skipped.empty()) {
    // A file of a million unknown windows is named by its first few.
    constexpr std::size_t kListed = 20;
    QStringList parts;
    for (std::size_t i = 0; i < std::min(read.skipped.size(), kListed); ++i) {
      parts << Q(read.skipped[i]);
    }
    if (read.skipped.size() > kListed) {
      parts << QStringLiteral("……共 %1 项").arg(read.skipped.size());
    }
    ShowWarning(Parent(), QStringLiteral("打开工程"),
                QStringLiteral("工程已打开。以下内容本版本不认识，已跳过：\n") +
                    parts.join(QLatin1Char('\n')));
  }
  return true;
}

bool ProjectSession::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool ProjectSession::SaveAs() {
  const std::string& bridge = info().bridge;
  QString suggested = Q(bridge.empty() ? std::string("未命名工程") : bridge) + kSuffix;
  const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
  if (!path_.isEmpty()) suggested = QFileInfo(path_).fileName();
  QString path = QFileDialog::getSaveFileName(Parent(), QStringLiteral("工程另存为"),
                                              QDir(folder).filePath(suggested), kFilter);
  if (path.isEmpty()) return false;
  if (!path.endsWith(kSuffix, Qt::CaseInsensitive)) path += kSuffix;
  return SaveTo(path);
}

bool ProjectSession::SaveTo(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (absolute == path_ && !disk_stamp_.isEmpty() && StampOf(absolute) != disk_stamp_) {
    // Another window or program wrote the file since this one opened or saved it.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("保存工程"),
                    QStringLiteral("工程文件“%1”在打开之后已被其他程序或窗口修改。\n覆盖它，"
                                   "还是另存为新文件？")
                        .arg(QDir::toNativeSeparators(absolute)),
                    QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel, Parent());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Save)->setText(QStringLiteral("覆盖"));
    box.button(QMessageBox::SaveAll)->setText(QStringLiteral("另存为"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.setDefaultButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::SaveAll) {
      disk_stamp_.clear();  // the new file is asked for, not this one
      const QString kept = path_;
      path_.clear();
      if (SaveAs()) return true;
      path_ = kept;
      disk_stamp_ = StampOf(kept).isEmpty() ? QByteArray() : disk_stamp_;
      return false;
    }
    if (answer != QMessageBox::Save) return false;
  }
  if (const auto failure = SaveProjectFile(FileSystemPath(path), project())) {
    ShowWarning(Parent(), QStringLiteral("保存工程"),
                FileFailureText("工程未能保存：", path, Q(failure->Reason())));
    return false;
  }
  path_ = absolute;
  disk_stamp_ = StampOf(path_);
  MarkSaved();
  AddRecent(path_);
  QFile::remove(RecoveryPath());
  QFile::remove(RecoveryPath() + kPathSuffix);
  return true;
}

void ProjectSession::EditInfo() {
  ProjectInfoDialog dialog(info(), Parent());
  if (dialog.exec() == QDialog::Accepted) SetInfo(dialog.Info());
}

bool ProjectSession::HasCalculations() const {
  if (project().frequency.calculated) return true;
  for (const auto& [form, state] : project().windows) {
    if (!state.pressed.empty()) return true;
  }
  return false;
}

void ProjectSession::ExportBook() {
  std::optional<book::Document> document;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    document = book::ProjectBook(project());
    QApplication::restoreOverrideCursor();
  }
  if (!document) {
    ShowHint(Parent(), "导出计算书",
             "工程中还没有计算过的窗口：请先在各窗口中计算，再导出计算书。");
    return;
  }
  // Saved beside the project, named after it; an unsaved project's book goes where books went
  // last (the Documents folder at first).
  const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
  QString name = Q(info().name);
  if (name.isEmpty() && !path_.isEmpty()) name = QFileInfo(path_).completeBaseName();
  if (!name.isEmpty()) name += QStringLiteral("计算书");
  auto* preview = new BookPreview(std::move(*document), Parent(), folder, name);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->show();
}

void ProjectSession::RecalculateAll() {
  auto [recalculation, change] = live_.RecalculateAll();
  Publish(change);
  const std::vector<ProjectPress>& presses = recalculation.presses;
  const QString title = QStringLiteral("全部重新计算");
  if (presses.empty() && !recalculation.section && !recalculation.frequency) {
    ShowHint(Parent(), U(title), "工程中还没有计算过的窗口。");
    return;
  }

  QStringList lines{QStringLiteral("按计算顺序重新计算：")};
  if (const auto& frequency = recalculation.frequency) {
    lines << QStringLiteral("频率分析");
    lines << (frequency->design ? QStringLiteral("    设计流量 Qp = %1 m³/s（P = %2%）")
                                      .arg(frequency->design->q, 0, 'f', 3)
                                      .arg(frequency->design->p_percent)
                                : QStringLiteral("    未求得设计流量：") + Q(frequency->error));
  }
  if (const auto& section = recalculation.section) {
    lines << QStringLiteral("实测断面水位计算");
    lines << (section->at ? QStringLiteral("    设计水位 H = %1 m（Qp = %2 m³/s）")
                                .arg(section->at->level, 0, 'f', 3)
                                .arg(section->qp, 0, 'f', 3)
                          : QStringLiteral("    未求得设计水位：") + Q(section->error));
  }
  const std::vector<std::string>* report = nullptr;
  // The adopted design discharge comes after the discharge windows, as in the chain.
  bool adoption_told = !IsAdopted(project().adopt);
  const std::optional<chain::AdoptPress>& adoption = recalculation.adoption;
  const auto tell_adoption = [&] {
    if (adoption_told) return;
    adoption_told = true;
    lines << QStringLiteral("设计流量的确定");
    if (adoption && adoption->value) {
      lines << QStringLiteral("    采用 Qp = %1 m³/s（%2）")
                   .arg(Q(adoption->text), Q(chain::AdoptedFrom(project().adopt)));
    } else if (adoption) {
      lines << QStringLiteral("    未能采用：") + Q(adoption->error);
    } else {
      const auto stale = project().chain.stale.find(kAdoptForm);
      lines << QStringLiteral("    未计算，需重新计算：") +
                   (stale == project().chain.stale.end() ? QString() : Q(stale->second));
    }
  };
  const auto discharges = DischargeWindows();
  for (const ProjectPress& press : presses) {
    if (std::find(discharges.begin(), discharges.end(), press.window) == discharges.end()) {
      tell_adoption();
    }
    lines << QStringLiteral("%1“%2”").arg(
        Q(press.window->caption), Trimmed(FindButton(*press.window, press.button)->caption));
    if (!press.stale.empty()) {
      lines << QStringLiteral("    未计算，需重新计算：") + Q(press.stale);
      continue;
    }
    bool quiet = true;
    for (const Effect& e : press.effects) {
      if (const auto* message = std::get_if<effect::Message>(&e)) {
        lines << QStringLiteral("    提示：") + Q(message->text);
        quiet = false;
      } else if (const auto* fault = std::get_if<effect::Fault>(&e)) {
        lines << QStringLiteral("    计算错误：") + Q(fault->text);
        quiet = false;
      } else if (const auto* written = std::get_if<effect::WriteReport>(&e)) {
        report = &written->lines;
      }
    }
    if (quiet) lines << QStringLiteral("    完成");
  }
  tell_adoption();
  if (report != nullptr) WriteReportFile(Parent(), *report);
  QMessageBox box(QMessageBox::Information, title, lines.join(QLatin1Char('\n')), QMessageBox::Ok,
                  Parent());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

QString ProjectSession::RecoveryFolder() {
  if (!g_recovery_folder.isEmpty()) return g_recovery_folder;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/recovery");
}

void ProjectSession::SetRecoveryFolder(const QString& folder) { g_recovery_folder = folder; }

QString ProjectSession::RecoveryPath() const {
  return RecoveryFolder() +
         QStringLiteral("/recovery-%1.velmora").arg(QCoreApplication::applicationPid());
}

void ProjectSession::Autosave() {
  if (!IsModified()) {
    QFile::remove(RecoveryPath());
    QFile::remove(RecoveryPath() + kPathSuffix);
    return;
  }
  std::optional<WriteFailure> failure = SaveProjectFile(FileSystemPath(RecoveryPath()), project());
  if (!failure && !path_.isEmpty()) {
    // The project's own file, so that a recovered copy is saved where it belongs.
    failure = WriteFileAtomically(FileSystemPath(RecoveryPath() + kPathSuffix), U(path_));
  }
  const QString problem = failure ? Q(failure->Reason()) : QString();
  if (problem == autosave_problem_) return;
  // No box every minute: the title and the status line say it once, until a copy is written.
  autosave_problem_ = problem;
  UpdateTitle();
  emit AutosaveProblem(problem.isEmpty()
                           ? QString()
                           : QStringLiteral("自动保存失败：%1（%2）")
                                 .arg(QDir::toNativeSeparators(RecoveryPath()), problem));
}

bool ProjectSession::OfferCopy(const QFileInfo& copy, const QString& target, bool interrupted) {
  const ProjectRead read = ReadProjectFile(FileSystemPath(copy.absoluteFilePath()));
  // A save killed before its text was whole holds nothing to recover.
  if (!read.project && interrupted) return true;
  QString name;
  if (read.project) name = Q(read.project->info.bridge);
  if (name.isEmpty() && !target.isEmpty()) name = QFileInfo(target).fileName();
  if (name.isEmpty()) name = QStringLiteral("未命名工程");
  const QString when = copy.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  QMessageBox box(
      QMessageBox::Question, QStringLiteral("恢复工程"),
      interrupted ? QStringLiteral("上次保存工程“%1”时程序中断，留下了 %2 的数据，比工程文件新。\n"
                                   "恢复这份数据，还是丢弃它？")
                        .arg(name, when)
                  : QStringLiteral("Velmora 上次没有正常退出，留下了工程“%1”在 %2 "
                                   "自动保存的副本。\n恢复这份副本，还是丢弃它？")
                        .arg(name, when),
      QMessageBox::Open | QMessageBox::Discard, Parent());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  box.button(QMessageBox::Open)->setText(QStringLiteral("恢复"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("丢弃"));
  box.setDefaultButton(QMessageBox::Open);
  if (box.exec() != QMessageBox::Open) return true;
  if (!read.project) {
    ShowWarning(
        Parent(), QStringLiteral("恢复工程"),
        FileFailureText("自动保存的副本未能恢复：", copy.absoluteFilePath(), Q(read.error)));
    return false;  // kept, for a person to look at
  }
  if (!ConfirmDiscard()) return false;
  Replace(*read.project, target);
  live_.MarkModified();  // recovered work is unsaved until the engineer saves it
  Publish({});
  Autosave();
  return true;
}

void ProjectSession::OfferRecovery() {
  // The recovery copies of programs that are gone, with the saves of them killed half-way:
  // for each program the newest, the older ones go with it.
  const QDir folder(RecoveryFolder());
  std::map<QString, QFileInfoList> by_copy;
  for (const QFileInfo& file : folder.entryInfoList(
           {QStringLiteral("recovery-*.velmora"), QStringLiteral(".recovery-*.velmora.*.tmp")},
           QDir::Files | QDir::Hidden, QDir::Time)) {
    if (WriterIsRunning(file)) continue;
    const QString copy = file.fileName().startsWith(QLatin1Char('.'))
                             ? file.fileName().mid(1).section(QLatin1Char('.'), 0, 1)
                             : file.fileName();
    by_copy[copy] << file;
  }
  for (const auto& [copy, files] : by_copy) {
    QString target;
    QFile path_file(folder.filePath(copy + kPathSuffix));
    if (path_file.open(QIODevice::ReadOnly)) target = QString::fromUtf8(path_file.readAll());
    path_file.close();
    // The newest that reads whole; a copy that does not is shown with its refusal.
    const QFileInfo* chosen = nullptr;
    for (const QFileInfo& file : files) {
      if (ReadProjectFile(FileSystemPath(file.absoluteFilePath())).project) {
        chosen = &file;
        break;
      }
    }
    for (const QFileInfo& file : files) {
      if (chosen == nullptr && !file.fileName().endsWith(QStringLiteral(".tmp"))) chosen = &file;
    }
    if (chosen != nullptr &&
        !OfferCopy(*chosen, target, chosen->fileName().endsWith(QStringLiteral(".tmp")))) {
      continue;
    }
    for (const QFileInfo& file : files) QFile::remove(file.absoluteFilePath());
    path_file.remove();
  }
  // Saves of the projects opened lately that were killed before they replaced the file.
  for (const QString& recent : RecentFiles()) {
    const QFileInfoList leftovers = LeftoverSaves(recent);
    if (leftovers.isEmpty() || !OfferCopy(leftovers.front(), recent, true)) continue;
    for (const QFileInfo& file : leftovers) QFile::remove(file.absoluteFilePath());
  }
}

QStringList ProjectSession::RecentFiles() const {
  return Settings().value(kRecentKey).toStringList();
}

void ProjectSession::SetRecent(const QStringList& files) {
  QSettings settings = Settings();
  settings.setValue(kRecentKey, files);
  emit RecentFilesChanged();
}

void ProjectSession::AddRecent(const QString& path) {
  const QStringList before = RecentFiles();
  QStringList files = before;
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentCount) files.removeLast();
  // The project opened last, opened again, leaves the settings file unwritten (and unflushed).
  if (files != before) SetRecent(files);
}

void ProjectSession::RemoveMissingRecentFiles() {
  QStringList files = RecentFiles();
  files.removeIf([](const QString& file) { return !QFileInfo::exists(file); });
  SetRecent(files);
}

void ProjectSession::ClearRecentFiles() { SetRecent({}); }

}  // namespace velmora
