// SPDX-License-Identifier: GPL-3.0-or-later
// OpenWindow / CloseWindow: one instance per form, created on first use.
//
// A calculator window's widgets are built when it is first shown: until then the manager keeps
// its state (texts and option) itself, so that opening a project builds nothing.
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
  /// FieldText, SetField, SelectOption, WindowStates.
  QWidget* Instance(std::string_view form);

  /// The form's instance if it has been built, shown or hidden.
  QWidget* Find(std::string_view form) const;

  /// A field's text in another window, built or not; nothing for a window that holds no state
  /// yet (never opened nor written into) or has no fields.
  std::optional<QString> FieldText(std::string_view form, std::string_view control) const;

  /// Keeps a window that has no description (the report viewer) with the others under `name`:
  /// `Find(name)` returns it, closing it discards it, and it goes with the rest on "退出".
  void Adopt(std::string_view name, QWidget* window);

  /// Writes a field of another window; a calculator window not built yet keeps the text until
  /// it is opened.
  void SetField(std::string_view form, std::string_view control, const QString& text);

  /// Turns on an option button of another window (the others of its group go off); a calculator
  /// window not built yet keeps it until it is opened.
  void SelectOption(std::string_view form, std::string_view option);

  /// The value a form keeps beside its fields; it outlives the form's instances.
  bool TrialSucceeded(std::string_view form) const;
  void SetTrialSucceeded(std::string_view form, bool value);

  /// Notes a press carried out by a window: its computation as the one to press again, and
  /// the report it wrote.
  void NotePress(std::string_view form, std::string_view button, const Effects& effects);

  /// Whether the form has been calculated: it has a computation to press again.
  bool Calculated(std::string_view form) const;

  /// What the calculator windows hold, built or not; untouched windows are absent.
  std::map<std::string, WindowState, std::less<>> WindowStates() const;
  /// Puts a state into a calculator window: a built one shows it at once, another keeps it until
  /// it is opened. Fields the state leaves out keep what the window holds, its defaults when it
  /// holds nothing yet.
  void SetWindowState(std::string_view form, const WindowState& state);
  /// Every calculator window and the section window go, with what they hold: the next opening
  /// shows the defaults.
  void ResetCalculators();

  /// The project that the windows' states belong to.
  ProjectSession& project() { return *project_; }

  /// "退出": asks about unsaved changes first; then every window goes at once and the program
  /// ends.
  void Quit();

 signals:
  /// Something a project keeps has changed: a field, an option, a press.
  void Changed();

 private:
  QWidget* Create(std::string_view form);
  /// The state kept for a calculator window that is not built, made when none is kept yet: the
  /// defaults with the chain's links, as the window would be built now (`changed` when those
  /// moved anything). nullptr for a form that is built or is no calculator.
  FormState* Unbuilt(std::string_view form, bool& changed);

  std::map<std::string, QPointer<QWidget>, std::less<>> windows_;
  // Texts and option of the calculator windows not built yet; a window's widgets take them
  // over when it is built.
  std::map<std::string, FormState, std::less<>> unbuilt_;
  std::map<std::string, bool, std::less<>> trial_succeeded_;
  std::map<std::string, std::string, std::less<>> pressed_;
  std::map<std::string, std::vector<std::string>, std::less<>> reports_;
  std::unique_ptr<ProjectSession> project_;
};

}  // namespace velmora
