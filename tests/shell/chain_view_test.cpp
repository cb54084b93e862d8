// SPDX-License-Identifier: GPL-3.0-or-later
// The chain in the shell: which windows a press marks 需重新计算, and linked inputs as the
// engineer sees them (source value, tint, tooltip, typing over, relinking).
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include "common/registry.h"
#include "shell/fonts.h"
#include "shell/form_window.h"
#include "shell/project_session.h"
#include "shell/window_manager.h"
#include "shell_fixture.h"

using velmora::FormWindow;
using velmora::WindowManager;
using velmora::testing::Edit;
using velmora::testing::ModalAnswerer;
using velmora::testing::Q8;
using velmora::testing::TemporaryReportFolder;

namespace {

const QString kStale = QStringLiteral("需重新计算");

// "FORM" or "FORM:CONTROL=TEXT,CONTROL=TEXT": fills the fields, turns options on, presses
// Command1; with a leading "~" it only fills them.
void Press(WindowManager& manager, ModalAnswerer& answerer, QString step) {
  const bool press = !step.startsWith(QLatin1Char('~'));
  if (!press) step.remove(0, 1);
  const QStringList parts = step.split(QLatin1Char(':'));
  const std::string form = parts[0].toStdString();
  if (form == "ScourSummary") {  // the summary's H, typed
    QLineEdit* h = Edit(manager.Open(form), "H");
    h->selectAll();
    QTest::keyClicks(h, parts[1].section(QLatin1Char('='), 1));
    return;
  }
  auto* window = qobject_cast<FormWindow*>(manager.Open(form));
  QVERIFY2(window != nullptr, qPrintable(step));
  for (const QString& input : parts.size() > 1 ? parts[1].split(QLatin1Char(',')) : QStringList()) {
    const QString control = input.section(QLatin1Char('='), 0, 0);
    if (auto* option = window->findChild<QRadioButton*>(control)) {
      option->setChecked(true);
    } else {
      window->SetFieldText(control.toStdString(), input.section(QLatin1Char('='), 1));
    }
  }
  if (!press) return;
  // The trial's verdict comes as a box.
  if (form == "Form2") answerer.Expect(QStringLiteral("^_^ 提示"), QString());
  window->PressButton("Command1");
  VELMORA_CHECK_BOXES(answerer);
}

// Rainstorm over 89 km², a trial over a 52 m channel that is accepted, the channel and
// floodplain piers, the opening by sediment balance, the abutment under H = 100.
void BuildChain(WindowManager& manager, ModalAnswerer& answerer) {
  for (const char* step : {"ScourSummary:H=100", "Form5:Text1=89",
                           "Form2:Option1=,Text1=80,Text2=54,Text3=52,Text11=2.2", "form3",
                           "Form19", "Form45:Text2=400,Text3=300", "Form29"}) {
    Press(manager, answerer, QString::fromUtf8(step));
  }
}

QStringList Words(const char* text) {
  return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList StaleWindows(WindowManager& manager) {
  QStringList stale;
  for (const char* form : {"Form5", "Form2", "form3", "Form19", "Form45", "Form29"}) {
    const QWidget* window = manager.Find(form);
    if (window != nullptr && window->windowTitle().contains(kStale)) {
      stale << QString::fromUtf8(form);
    }
  }
  return stale;
}

}  // namespace

class ChainViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::InstallFonts(); }

  void init() {
    manager_ = new WindowManager;
    BuildChain(*manager_, answerer_);
  }

  void cleanup() { VELMORA_SHELL_CLEANUP(manager_, answerer_); }

  void pressMarksOnlyItsDependents_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("stale");
    // Presses and the windows left 需重新计算, each a space-separated list.
    const auto row = [](const char* name, const char* presses, const char* stale) {
      QTest::newRow(name) << Words(presses) << Words(stale);
    };
    row("same trial again", "Form2", "");
    // Only Bc and the mean depth move: the floodplain pier and the opening keep their inputs.
    row("wider channel", "Form2:Text3=56", "form3");
    // Downstream of a window to be calculated again, nothing is current either.
    row("new rainstorm", "Form5:Text1=92", "Form2 form3 Form19 Form45");
    row("trial on the new rainstorm", "Form5:Text1=92 Form2", "form3 Form19 Form45");
    row("coarser bed", "form3:Text3=30", "Form45");
    row("abutment alone", "Form29:Text1=25", "");
    // A source typed over counts from its own window's press.
    row("typed bed, abutment pressed", "~form3:Text3=30 Form29", "");
    row("typed bed, its pier pressed", "~form3:Text3=30 Form29 form3", "Form45");
  }

  void pressMarksOnlyItsDependents() {
    QFETCH(QStringList, presses);
    QFETCH(QStringList, stale);
    QCOMPARE(StaleWindows(*manager_), QStringList{});
    for (const QString& step : presses) Press(*manager_, answerer_, step);
    QCOMPARE(StaleWindows(*manager_), stale);
  }

  // 全部重新计算 presses every marked window: no mark is left.
  void recalculateAllClearsTheMarks() {
    Press(*manager_, answerer_, QStringLiteral("Form5:Text1=92"));
    QCOMPARE(StaleWindows(*manager_), Words("Form2 form3 Form19 Form45"));
    answerer_.Expect(QStringLiteral("全部重新计算"), QString());
    manager_->project().RecalculateAll();
    VELMORA_CHECK_BOXES(answerer_);
    QCOMPARE(StaleWindows(*manager_), QStringList{});
    QCOMPARE(Edit(manager_->Find("form3"), "Text25")->text(), QStringLiteral("378.474"));
  }

  void doubtfulValueIsMarkedAfterThePress_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("typed");  // CONTROL=TEXT
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("flagged");
    const auto row = [](const char* name, const char* form, const char* typed, const char* checked,
                        bool flagged) {
      QTest::newRow(name) << Q8(form) << Q8(typed) << Q8(checked) << flagged;
    };
    row("metres in a mm field", "form3", "Text3=0.02", "Text3", true);
    row("mm in a m field", "Form29", "Text8=22.6", "Text8", true);
    row("gravel in m", "Form29", "Text8=0.03", "Text8", false);
    // The accepted trial's water surface is 52 m wide.
    row("opening wider than the surface", "form3", "Text5=60", "Text5", true);
    row("opening within the surface", "form3", "Text5=50", "Text5", false);
    // The example's 738.58 m channel over a 2.2 m deep one: a general scour of some 22 m.
    row("general scour ten times the depth", "form3", "Text26=738.58", "Text19", true);
  }

  // Beside the result: the field tinted, a warning sign in it, the doubt in the tooltip.
  void doubtfulValueIsMarkedAfterThePress() {
    QFETCH(QString, form);
    QFETCH(QString, typed);
    QFETCH(QString, checked);
    QFETCH(bool, flagged);
    auto* window = qobject_cast<FormWindow*>(manager_->Open(form.toStdString()));
    QLineEdit* input = Edit(window, qPrintable(typed.section(QLatin1Char('='), 0, 0)));
    input->selectAll();
    QTest::keyClicks(input, typed.section(QLatin1Char('='), 1));
    window->PressButton("Command1");
    QLineEdit* edit = Edit(window, qPrintable(checked));
    QAction* mark = edit->findChild<QAction*>(QStringLiteral("velmoraFlag"));
    QCOMPARE(mark != nullptr, flagged);
    QCOMPARE(edit->toolTip().contains(QStringLiteral("请核对：")), flagged);
  }

  // Typing P, Cv or Cs/Cv fills φ with the Φ table's cell (Cs = Cv·Cs/Cv).
  void form34FillsPhiFromTheFrequency() {
    QWidget* form34 = manager_->Open("Form34");
    const auto type = [&](const char* control, const char* text) {
      Edit(form34, control)->selectAll();
      QTest::keyClicks(Edit(form34, control), Q8(text));
    };
    type("Text4", "1.0");
    type("Text5", "2.0");
    type("Text14", "1");
    QCOMPARE(Edit(form34, "Text6")->text(), QStringLiteral("3.61"));  // Cs 2.0, P 1 %
    type("Text4", "0.5");
    QCOMPARE(Edit(form34, "Text6")->text(), QStringLiteral("3.02"));  // Cs 1.0, P 1 %
  }

  void linkedInputFollowsUntilTypedOver_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QStringList>("change");  // what moves the source
    QTest::addColumn<QString>("relinked");
    const auto row = [](const char* form, const char* control, const char* linked,
                        const char* tooltip, const char* change, const char* relinked) {
      QTest::newRow(form) << Q8(form) << Q8(control) << Q8(linked) << Q8(tooltip) << Words(change)
                          << Q8(relinked);
    };
    row("form3", "Text25", "366.74", "来自：设计水位估算 设计流量Qp", "Form5:Text1=92 Form2",
        "378.474");
    row("Form19", "Text3", "371.957", "来自：设计水位估算 河槽流量Qc",
        "Form5:Text1=92 Form2:Text1=81", "379.738");
    // form3 takes d in mm, the opening window in m.
    row("Form45", "Text4", "0.02261", "来自：非粘性土河床桥墩冲刷计算（河槽） 河床平均粒径d",
        "form3:Text3=30", "0.03");
    row("Form29", "Text11", "100.", "来自：冲刷汇总及最低冲刷线高程 设计水位标高H",
        "ScourSummary:H=101.5", "101.5");
  }

  // The source's value tinted with the source named; typed over it stays the engineer's while
  // the source moves; 恢复链接 brings the source's value back.
  void linkedInputFollowsUntilTypedOver() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, linked);
    QFETCH(QString, tooltip);
    QFETCH(QStringList, change);
    QFETCH(QString, relinked);
    QLineEdit* edit = Edit(manager_->Open(form.toStdString()), qPrintable(control));
    QCOMPARE(edit->text(), linked);
    QCOMPARE(edit->toolTip(), tooltip);
    const QString tint = edit->styleSheet();
    QVERIFY(tint.contains(QStringLiteral("background")));

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0.75"));
    QVERIFY(edit->styleSheet() != tint && !edit->styleSheet().isEmpty());
    QVERIFY(edit->toolTip().contains(QStringLiteral("已改写")));
    for (const QString& step : change) Press(*manager_, answerer_, step);
    QCOMPARE(edit->text(), QStringLiteral("0.75"));

    emit edit->customContextMenuRequested(QPoint(2, 2));
    QMenu* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* m = qobject_cast<QMenu*>(top); m != nullptr && m->isVisible()) menu = m;
    }
    QVERIFY(menu != nullptr);
    auto* relink = menu->findChild<QAction*>(QStringLiteral("恢复链接"));
    QVERIFY(relink != nullptr && relink->isEnabled());
    relink->trigger();
    menu->close();
    QCOMPARE(edit->text(), relinked);
    QCOMPARE(edit->toolTip(), tooltip);
    QCOMPARE(edit->styleSheet(), tint);
  }

 private:
  TemporaryReportFolder folder_;
  WindowManager* manager_ = nullptr;
  ModalAnswerer answerer_;
};

QTEST_MAIN(ChainViewTest)
#include "chain_view_test.moc"
