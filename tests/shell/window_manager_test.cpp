// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "chain/links.h"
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
using velmora::testing::Settle;
using velmora::testing::VisibleTopLevels;

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::InstallFonts(); }

  void init() { manager_ = new WindowManager; }

  void cleanup() { VELMORA_SHELL_CLEANUP(manager_, answerer_); }

  void openTwiceBringsTheSameWindowUnchanged() {
    QWidget* first = manager_->Open("Form31");
    QVERIFY(first && first->isVisible());
    Edit(first, "Text1")->setText(QStringLiteral("120"));
    QWidget* second = manager_->Open("Form31");
    QCOMPARE(second, first);
    QCOMPARE(Edit(second, "Text1")->text(), QStringLiteral("120"));
  }

  void unknownFormOpensNothing() {
    QCOMPARE(manager_->Open("Form99"), nullptr);
    QVERIFY(VisibleTopLevels().isEmpty());
  }

  // A calculator's state belongs to the project: closing hides the window with its texts, by
  // its exit button or by the frame, and a new project starts from the defaults.
  void closedWindowKeepsItsFields_data() {
    QTest::addColumn<bool>("by_button");
    QTest::newRow("exit button") << true;
    QTest::newRow("frame") << false;
  }

  void closedWindowKeepsItsFields() {
    QFETCH(bool, by_button);
    QWidget* window = manager_->Open("Form31");
    Edit(window, "Text1")->setText(QStringLiteral("120"));
    if (by_button) {
      window->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    } else {
      window->close();
    }
    Settle();
    QCOMPARE(manager_->Find("Form31"), window);
    QVERIFY(!window->isVisible());
    QCOMPARE(Edit(manager_->Open("Form31"), "Text1")->text(), QStringLiteral("120"));
    manager_->project().live().MarkSaved();  // no question about unsaved changes
    manager_->project().New();
    Settle();
    QCOMPARE(manager_->Find("Form31"), nullptr);
    QCOMPARE(Edit(manager_->Open("Form31"), "Text1")->text(), QString());
  }

  // A write into a window not shown yet builds nothing: the project keeps it, counts it as a
  // change when it is one, and the window shows it when opened, and again after closing.
  void writeIntoUnbuiltWindowShowsWhenOpened_data() {
    QTest::addColumn<QString>("write");  // field, option or edit (typed)
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changed");
    const auto row = [](const char* name, const char* write, const char* form, const char* control,
                        const char* text, bool changed) {
      QTest::newRow(name) << QString::fromUtf8(write) << QString::fromUtf8(form)
                          << QString::fromUtf8(control) << QString::fromUtf8(text) << changed;
    };
    row("field", "field", "Form31", "Text2", "366.74", true);
    row("option", "option", "Form2", "Option2", "", true);
    row("typed", "edit", "Form31", "Text1", "120", true);
    row("the default again", "field", "Form31", "Text1", "", false);
    row("a field the window lacks", "field", "Form31", "Text99", "7", false);
  }

  void writeIntoUnbuiltWindowShowsWhenOpened() {
    QFETCH(QString, write);
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, changed);
    const std::string name = form.toStdString();
    const std::string at = control.toStdString();
    velmora::ProjectSession& session = manager_->project();
    QSignalSpy changes(&session, &velmora::ProjectSession::Touched);
    if (write == QStringLiteral("field")) {
      manager_->SetField(name, at, text);
    } else if (write == QStringLiteral("option")) {
      manager_->SelectOption(name, at);
    } else {
      session.Publish(session.live().Edit(name, at, text.toStdString()));
    }
    QCOMPARE(manager_->Find(name), nullptr);
    QCOMPARE(changes.count() > 0, changed);
    const velmora::Project states = session.project();
    QCOMPARE(states.windows.contains(name), changed);
    if (write != QStringLiteral("option") && changed) {
      QCOMPARE(manager_->FieldText(name, at), text);
    }

    const int before = changes.count();
    QWidget* shown = manager_->Open(name);
    QCOMPARE(changes.count(), before);  // building the window changes nothing
    QCOMPARE(session.live().StateOf(*velmora::FindWindow(name)),
             velmora::chain::StateIn(states, *velmora::FindWindow(name)));
    for (int again = 0; again < 2; ++again) {
      if (write == QStringLiteral("option")) {
        QVERIFY(shown->findChild<QRadioButton*>(control)->isChecked());
      } else if (auto* edit = shown->findChild<QLineEdit*>(control)) {
        QCOMPARE(edit->text(), text);
      }
      shown->close();
      Settle();
      shown = manager_->Open(name);
    }
  }

  // Another window's field read without building it; nothing for a window never touched.
  void fieldTextReadsBuiltAndUnbuiltWindows() {
    QCOMPARE(manager_->FieldText("Form31", "Text1"), std::nullopt);
    manager_->SetField("Form31", "Text1", QStringLiteral("80"));
    QCOMPARE(manager_->FieldText("Form31", "Text2"), QString());
    Edit(manager_->Open("Form31"), "Text2")->setText(QStringLiteral("9"));
    QCOMPARE(manager_->FieldText("Form31", "Text1"), QStringLiteral("80"));
    QCOMPARE(manager_->FieldText("Form31", "Text2"), QStringLiteral("9"));
    QCOMPARE(manager_->FieldText("Form99", "Text1"), std::nullopt);
  }

  void writeIntoOpenWindowChangesItAtOnce() {
    QWidget* window = manager_->Open("Form31");
    manager_->SetField("Form31", "Text1", QStringLiteral("7"));
    QCOMPARE(Edit(window, "Text1")->text(), QStringLiteral("7"));
    QVERIFY(window->isVisible());
  }

  void valueBesideTheFieldsOutlivesTheWindow() {
    velmora::Project project;
    project.windows["Form31"].form = velmora::DefaultState(*velmora::FindWindow("Form31"));
    project.windows["Form31"].form.trial_succeeded = true;
    manager_->project().live().Replace(project);
    QWidget* window = manager_->Open("Form31");
    window->close();
    Settle();
    QVERIFY(manager_->TrialSucceeded("Form31"));
    auto* reopened = qobject_cast<FormWindow*>(manager_->Open("Form31"));
    QVERIFY(reopened->State().trial_succeeded);
    QVERIFY(!manager_->TrialSucceeded("Form2"));
  }

 private:
  WindowManager* manager_ = nullptr;
  ModalAnswerer answerer_;
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
