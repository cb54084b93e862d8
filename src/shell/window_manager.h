// SPDX-License-Identifier: GPL-3.0-or-later
// OpenWindow / CloseWindow: one instance per form, created on first use.
//
// The windows are views of the live project the session holds: a calculator window's widgets
// are built when it is first shown, from what the project holds, and repainted where an
// operation on the project changed something (`Repaint`).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/live_project.h"
#include "common/press.h"
#include "project/project.h"

namespace velmora {

class FormWindow;
class ProjectSession;

class WindowManager : public QObject {
  Q_OBJECT

 public:
  WindowManager();
  ~WindowManager() override;

  /// `OpenWindow`: shows the form's instance, creating it with its defaults when none exists;
  /// a calculator window closed earlier comes back as it was left, since its state belongs to
  /// the project, and one that was only written into or opened with a project shows that state;
  /// an instance already shown comes to the front unchanged. Windows are top-level and not owned
  /// by the window that asked. Returns nullptr for a form the program does not have.
  QWidget* Open(std::string_view form);

  /// The form's instance, created hidden with the state it keeps when none exists. nullptr for a
  /// form the program does not have. Reading or writing a window's state needs no instance: see
  /// the project session's live project.
  QWidget* Instance(std::string_view form);

  /// The form's instance if it has been built, shown or hidden.
  QWidget* Find(std::string_view form) const;

  /// A field's text in another window, built or not; nothing for a window that holds no state
  /// yet (never opened nor written into) or has no fields.
  std::optional<QString> FieldText(std::string_view form, std::string_view control) const;

  /// Keeps a window that has no description (the report viewer) with the others under `name`:
  /// `Find(name)` returns it, closing it discards it, and it goes with the rest on "退出".
  void Adopt(std::string_view name, QWidget* window);

  /// Writes a field of a calculator window into the project, as the program fills it.
  void SetField(std::string_view form, std::string_view control, const QString& text);
  /// Turns on an option button of a calculator window (the others of its group go off).
  void SelectOption(std::string_view form, std::string_view option);
  /// The value a form keeps beside its fields.
  bool TrialSucceeded(std::string_view form) const;
  /// Whether the form has been calculated: it has a computation to press again.
  bool Calculated(std::string_view form) const;

  /// The built windows show what an operation on the project changed.
  void Repaint(const ProjectChange& change);
  /// Every calculator window, the section and the frequency window go: the next opening builds
  /// them from the project.
  void ResetCalculators();

  /// The project that the windows' states belong to.
  ProjectSession& project() { return *project_; }

  /// "退出": asks about unsaved changes first; then every window goes at once and the program
  /// ends.
  void Quit();

 private:
  QWidget* Create(std::string_view form);

  std::map<std::string, QPointer<QWidget>, std::less<>> windows_;
  std::unique_ptr<ProjectSession> project_;
};

}  // namespace velmora
