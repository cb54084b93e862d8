// SPDX-License-Identifier: GPL-3.0-or-later
// 设计流量的确定 in the shell: the methods listed from the windows' results, a tick and 采用
// writing the design discharge into the trial, a new rainstorm press giving way to it, and
// 取消采用 giving the rainstorm's largest back.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "common/menu.h"
#include "shell/adopt_window.h"
#include "shell/fonts.h"
#include "shell/form_window.h"
#include "shell/project_session.h"
#include "shell/window_manager.h"
#include "shell_fixture.h"

using velmora::FormWindow;
using velmora::WindowManager;
using velmora::testing::Click;
using velmora::testing::Edit;
using velmora::testing::ModalAnswerer;

namespace {

void Press(WindowManager& manager, const char* form,
           std::initializer_list<std::pair<const char*, const char*>> inputs = {}) {
  auto* window = qobject_cast<FormWindow*>(manager.Open(form));
  QVERIFY(window != nullptr);
  for (const auto& [control, text] : inputs) window->SetFieldText(control, QString::fromUtf8(text));
  window->PressButton("Command1");
}

// The methods as the table lists them: method, discharge, difference, remark.
QStringList Rows(QWidget* window) {
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("Methods"));
  QStringList rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 1; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

QString Qp(WindowManager& manager) {
  return QString::fromStdString(manager.project().live().Text("Form2", "Text13"));
}

}  // namespace

class AdoptWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::InstallFonts(); }
  void init() { manager_ = new WindowManager; }
  void cleanup() { VELMORA_SHELL_CLEANUP(manager_, answerer_); }

  void adoptsTheTickedMethodAndGivesItBack() {
    Press(*manager_, "Form5");
    Press(*manager_, "FormRunoff", {{"Text1", "0.025"}, {"Text2", "110"}, {"Text4", "28"}});
    const QString runoff = Edit(manager_->Find("FormRunoff"), "Text8")->text();
    QCOMPARE(Qp(*manager_), QStringLiteral("366.74"));

    QWidget* window = manager_->Open(velmora::kAdoptForm);
    QVERIFY(qobject_cast<velmora::AdoptWindow*>(window) != nullptr);
    QCOMPARE(Rows(window).size(), 4);

    window->findChild<QRadioButton*>(QStringLiteral("Choice.FormRunoff.Text8"))->click();
    auto* reason = window->findChild<QPlainTextEdit*>(QStringLiteral("Reason"));
    reason->setPlainText(QStringLiteral("与洪痕推算的流量相符"));
    Click(window, "Adopt");
    VELMORA_CHECK_BOXES(answerer_);
    QCOMPARE(Qp(*manager_), runoff);
    QCOMPARE(manager_->project().project().adopt.reason, std::string("与洪痕推算的流量相符"));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("AdoptStatus"))
                ->text()
                .startsWith(QStringLiteral("已采用")));
    // The rational formula lies 31 % below: marked; the adopted row says it is.
    const QStringList rows = Rows(window);
    QCOMPARE(rows[0], QStringLiteral("暴雨推理公式|247.647|−31.1%|相差超过30%"));
    QCOMPARE(rows[3], QStringLiteral("径流形成法|") + runoff + QStringLiteral("|0.0%|采用"));

    // A new press of the rainstorm window leaves the adopted value in the trial, shown too.
    auto* form2 = qobject_cast<FormWindow*>(manager_->Open("Form2"));
    Press(*manager_, "Form5");
    QCOMPARE(form2->FieldText("Text13"), runoff);
    QCOMPARE(Qp(*manager_), runoff);

    Click(window, "Withdraw");
    QCOMPARE(Qp(*manager_), QStringLiteral("366.74"));
    QCOMPARE(form2->FieldText("Text13"), QStringLiteral("366.74"));
    QVERIFY(!velmora::IsAdopted(manager_->project().project().adopt));
  }

 private:
  WindowManager* manager_ = nullptr;
  ModalAnswerer answerer_;
};

QTEST_MAIN(AdoptWindowTest)
#include "adopt_window_test.moc"
