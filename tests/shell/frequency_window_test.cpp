// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency window: a gauged series fitted, the curve moved by hand, the design Qp following
// into 设计水位估算; faults of the series named in a box.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "common/format_pattern.h"
#include "common/menu.h"
#include "shell/fonts.h"
#include "shell/frequency_window.h"
#include "shell/project_session.h"
#include "shell/window_manager.h"
#include "shell_fixture.h"

using velmora::FrequencyWindow;
using velmora::testing::Click;
using velmora::testing::Edit;
using velmora::testing::ModalAnswerer;

namespace {

const QString kExample = QStringLiteral(VELMORA_SOURCE_DIR "/data/floods/example_station.csv");

QString Design(QTableWidget* table, int row, int column) {
  return table->item(row, column) != nullptr ? table->item(row, column)->text() : QString();
}

// Qp as the rainstorm window hands it over, from the core's own analysis.
QString Handed(double q) {
  return QString::fromStdString(
      velmora::FormatPattern(velmora::ToSingle(velmora::Real(q)), "#####.###"));
}

}  // namespace

class FrequencyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::InstallFonts(); }

  void init() {
    manager_ = new velmora::WindowManager;
    // Opened the way the engineer opens it: first in the 流量计算 menu.
    QWidget* main = manager_->Open("Form6");
    main->findChild<QAction*>(QStringLiteral("频率分析"))->trigger();
    window_ = qobject_cast<FrequencyWindow*>(manager_->Find(velmora::kFrequencyForm));
    QVERIFY(window_ != nullptr && window_->isVisible());
    design_ = window_->findChild<QTableWidget*>(QStringLiteral("DesignTable"));
  }

  void cleanup() { VELMORA_SHELL_CLEANUP(manager_, answerer_); }

  void fittedQpFollowsTheSliderIntoTheTrial() {
    QVERIFY(window_->Import(kExample));
    QCOMPARE(window_->findChild<QTableView*>(QStringLiteral("Floods"))->model()->rowCount(), 32);
    QLineEdit* period = Edit(window_, "Period");
    period->setFocus();
    QTest::keyClicks(period, QStringLiteral("130"));
    Click(window_, "Fit");
    QCOMPARE(design_->rowCount(), 4);
    QCOMPARE(Design(design_, 1, 0), QStringLiteral("1"));
    // Nothing goes over until a design frequency is picked: then its row's Qp does.
    QVERIFY(!manager_->FieldText("Form2", "Text13").has_value());
    QTest::mouseClick(design_->viewport(), Qt::LeftButton, {},
                      design_->visualItemRect(design_->item(1, 3)).center());
    const QString fitted = Design(design_, 1, 3);
    QCOMPARE(manager_->FieldText("Form2", "Text13"), fitted);

    // Two pages of the slider with the keyboard: Cv up by 0.10, Cs/Cv kept.
    auto* slider = window_->findChild<QSlider*>(QStringLiteral("CvSlider"));
    auto* cv = window_->findChild<QDoubleSpinBox*>(QStringLiteral("Cv"));
    auto* ratio = window_->findChild<QDoubleSpinBox*>(QStringLiteral("CsOverCv"));
    const double cv_before = cv->value();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(cv->value(), slider->value() / 100.0);
    QVERIFY(cv->value() > cv_before + 0.05);

    const velmora::Project& project = manager_->project().project();
    QVERIFY(project.frequency.by_hand.has_value());
    QCOMPARE(project.frequency.by_hand->cv, cv->value());
    velmora::FrequencyTexts fit = project.frequency;
    fit.by_hand.reset();
    const velmora::FrequencyResult adjusted =
        velmora::AdjustByHand(velmora::AnalyseFrequency(fit), cv->value(), ratio->value());
    const QString moved = Handed(adjusted.design[1].q);
    QCOMPARE(Design(design_, 1, 3), moved);
    QVERIFY(moved.toDouble() > fitted.toDouble());
    QCOMPARE(manager_->FieldText("Form2", "Text13"), moved);
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("Chosen"))->text().contains(moved));
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("Summary"))
                ->text()
                .contains(QStringLiteral("手动调整")));

    // 适线 again gives the fitted curve back, and its Qp.
    Click(window_, "Fit");
    QCOMPARE(manager_->FieldText("Form2", "Text13"), fitted);
    QVERIFY(!project.frequency.by_hand.has_value());

    // Saved and opened again, the window shows the analysis as it was left.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("站.velmora"));
    QVERIFY(manager_->project().SaveTo(file));
    manager_->project().New();
    QVERIFY(manager_->Find(velmora::kFrequencyForm) == nullptr);
    QVERIFY(manager_->project().LoadFile(file));
    window_ = qobject_cast<FrequencyWindow*>(manager_->Open(velmora::kFrequencyForm));
    design_ = window_->findChild<QTableWidget*>(QStringLiteral("DesignTable"));
    QCOMPARE(Edit(window_, "Period")->text(), QStringLiteral("130"));
    QCOMPARE(Design(design_, 1, 3), fitted);
    QCOMPARE(design_->selectedRanges().value(0).topRow(), 1);
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("Chosen"))->text().contains(fitted));
    QVERIFY(!manager_->project().IsModified());
  }

  // A series that cannot be fitted says which row or year is at fault, and hands nothing over.
  void faultOfTheSeriesIsNamed_data() {
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("message");
    const QString five = QStringLiteral("1990\t100\n1991\t200\n1992\t300\n1993\t150\n1994\t250\n");
    QTest::newRow("not a number") << five + QStringLiteral("1995\t12OO\n") << QString()
                                  << QStringLiteral("第6行：1995年的流量不是数：12OO");
    QTest::newRow("year twice") << five + QStringLiteral("1993\t400\n") << QString()
                                << QStringLiteral("1993年出现了两次");
    QTest::newRow("negative flow") << five + QStringLiteral("1995\t-3\n") << QString()
                                   << QStringLiteral("1995年的流量为负：-3");
    QTest::newRow("fewer than five") << QStringLiteral("1990\t100\n1991\t200\n") << QString()
                                     << QStringLiteral("洪水系列至少需要5年，现有2年");
    QTest::newRow("period too short")
        << five + QStringLiteral("1900\t900\t历史\n") << QStringLiteral("50")
        << QStringLiteral("调查期N=50年，短于资料的年份跨度95年");
  }

  void faultOfTheSeriesIsNamed() {
    QFETCH(QString, series);
    QFETCH(QString, period);
    QFETCH(QString, message);
    window_->Paste(series);
    Edit(window_, "Period")->setText(period);
    answerer_.Expect(QStringLiteral("频率分析"), message);
    Click(window_, "Fit");
    VELMORA_CHECK_BOXES(answerer_);
    QCOMPARE(design_->rowCount(), 0);
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("Status"))->text().contains(message));
    QVERIFY(!manager_->FieldText("Form2", "Text13").has_value());
  }

 private:
  velmora::WindowManager* manager_ = nullptr;
  FrequencyWindow* window_ = nullptr;
  QTableWidget* design_ = nullptr;
  ModalAnswerer answerer_;
};

QTEST_MAIN(FrequencyWindowTest)
#include "frequency_window_test.moc"
