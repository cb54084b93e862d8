// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/chain_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include "chain/dependencies.h"
#include "chain/follow_edit.h"
#include "chain/links.h"
#include "chain/plausibility.h"
#include "chain/recalculate.h"
#include "common/registry.h"
#include "shell/form_window.h"
#include "shell/project_session.h"
#include "shell/text.h"
#include "shell/window_manager.h"

namespace velmora {

namespace {

// A pale blue for a value the chain brings, a pale violet for one typed over it.
const QString kLinkedStyle = QStringLiteral("QLineEdit { background-color: rgb(220, 235, 255); }");
const QString kOverriddenStyle =
    QStringLiteral("QLineEdit { background-color: rgb(236, 226, 255); }");
const QString kFlaggedStyle = QStringLiteral(
    "QLineEdit { border: 2px solid rgb(230, 120, 0); background-color: "
    "rgb(255, 192, 128); }");

const QString kFlagMark = QStringLiteral("velmoraFlag");

void Relink(WindowManager& manager, const std::string& form, const std::string& control) {
  ProjectSession& session = manager.project();
  session.Publish(session.live().Relink(form, control));
}

void OfferRelink(WindowManager& manager, QLineEdit* edit, const std::string& form,
                 const std::string& control) {
  if (edit->property("velmoraRelink").toBool()) return;
  edit->setProperty("velmoraRelink", true);
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(edit, &QLineEdit::customContextMenuRequested, edit,
                   [&manager, edit, form, control](const QPoint& at) {
                     QMenu* menu = edit->createStandardContextMenu();
                     menu->addSeparator();
                     QAction* relink = menu->addAction(QStringLiteral("恢复链接"));
                     relink->setObjectName(QStringLiteral("恢复链接"));
                     const Project& project = manager.project().project();
                     relink->setEnabled(chain::StatusOf(project, form, control).kind ==
                                        chain::LinkStatus::kOverridden);
                     QObject::connect(relink, &QAction::triggered, edit, [&manager, form, control] {
                       Relink(manager, form, control);
                     });
                     menu->setAttribute(Qt::WA_DeleteOnClose);
                     menu->popup(edit->mapToGlobal(at));
                   });
}

void Show(WindowManager& manager, const Project& project, FormWindow& window) {
  const std::string form(window.description().form);
  QString title = Q(window.description().caption);
  QString status;
  if (const std::optional<std::string> stale = chain::StaleReason(project, form)) {
    title += QStringLiteral("（需重新计算）");
    status =
        stale->empty() ? QStringLiteral("需重新计算") : QStringLiteral("需重新计算：") + Q(*stale);
  } else if (const auto failed = project.chain.failed.find(form);
             failed != project.chain.failed.end()) {
    title += QStringLiteral("（计算失败）");
    status = QStringLiteral("计算失败：") + Q(failed->second);
  }
  window.setWindowTitle(title);
  window.SetChainStatus(status);
  for (auto* edit : window.findChildren<QLineEdit*>()) {
    for (QAction* mark : edit->actions()) {
      if (mark->objectName() == kFlagMark) delete mark;
    }
    if (edit->property(kChainStyledProperty).toBool()) {
      edit->setProperty(kChainStyledProperty, false);
      const Field* field = FindField(window.description(), U(edit->objectName()));
      edit->setStyleSheet(
          field != nullptr && field->role == FieldRole::kResult
              ? QStringLiteral("QLineEdit { background-color: rgb(255, 192, 128); }")
              : QString());
      edit->setToolTip(QString());
    }
  }
  for (const chain::Link& link : chain::Links()) {
    if (link.field.form != form) continue;
    auto* edit = window.findChild<QLineEdit*>(Q(link.field.control));
    if (edit == nullptr) continue;
    const chain::LinkStatus status = chain::StatusOf(project, form, link.field.control);
    const QString source = Q(chain::SourceTooltip(*status.source));
    edit->setProperty(kChainStyledProperty, true);
    if (status.kind == chain::LinkStatus::kLinked) {
      edit->setStyleSheet(kLinkedStyle);
      edit->setToolTip(source);
    } else if (status.kind == chain::LinkStatus::kOverridden) {
      edit->setStyleSheet(kOverriddenStyle);
      edit->setToolTip(QStringLiteral("已改写（%1，当前为 %2）；右键“恢复链接”")
                           .arg(source, Q(status.text.empty() ? "—" : status.text)));
    } else {
      edit->setToolTip(source + QStringLiteral("（尚未计算）"));
    }
    OfferRelink(manager, edit, form, std::string(link.field.control));
  }
  const auto held = project.windows.find(form);
  if (held == project.windows.end()) return;
  for (const chain::Flag& flag : chain::FlagsOf(project, form, held->second.form)) {
    if (auto* edit = window.findChild<QLineEdit*>(Q(flag.control))) {
      // A linked input keeps its source in the tooltip, the doubt below it.
      const QString text = QStringLiteral("请核对：") + Q(flag.text);
      const bool linked = edit->property(kChainStyledProperty).toBool();
      edit->setProperty(kChainStyledProperty, true);
      edit->setStyleSheet(kFlaggedStyle);
      edit->setToolTip(linked ? edit->toolTip() + QLatin1Char('\n') + text : text);
      // A warning sign in the field itself, seen without hovering.
      QAction* mark = edit->addAction(edit->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                      QLineEdit::TrailingPosition);
      mark->setObjectName(kFlagMark);
      mark->setToolTip(text);
    }
  }
}

}  // namespace

void ShowChain(WindowManager& manager) {
  const Project& project = manager.project().project();
  for (const Window* window : AllWindows()) {
    if (auto* form = qobject_cast<FormWindow*>(manager.Find(window->form))) {
      Show(manager, project, *form);
    }
  }
}

}  // namespace velmora
