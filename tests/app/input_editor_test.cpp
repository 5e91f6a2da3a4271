// The input editor and the clickable input figure on the offscreen platform, driven through
// their widgets with keys and mouse clicks as a user drives them.
#include "fake_dialogs.h"

#include "../draw/recording_painter.h"
#include "app/dpi_aware.h"
#include "app/figure_view.h"
#include "app/in_place_edit.h"
#include "app/main_window.h"
#include "app/markup_label_view.h"
#include "app/param_editor.h"
#include "input/pzid_file.h"
#include "report/compute.h"
#include "window_parts.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

const int ParH = FindParam("h"), ParB1 = FindParam("b1"), ParB3 = FindParam("b3"),
          ParQQ = FindParam("qQ"), ParGc = FindParam("gc"), ParCls = FindParam("cls");

const QColor LightRed(0xFF, 0xC0, 0xC0);

// The text drawn for key in the figure as the window would draw it now.
std::string FigureText(const TMainForm &form, int figure, const std::string &key) {
  TRecordingPainter painter;
  DrawFigure(painter, figure, form.Project().Params(), form.Project().Results(), 600, 500, true);
  for (const TCall &c : painter.Of("HotText"))
    if (c.key == key) return c.text;
  return {};
}

// Dark pixels of a widget's own drawing (its glyphs).
int DarkPixels(QWidget &w) {
  const QImage image = w.grab().toImage();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
  return n;
}

} // namespace

class TInputEditorTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();

  void RowsOfTheElevenGroups();
  void NumbersShownAndTyped();
  void BurstOfKeysRecomputesOnce();
  void ChoicesRecomputeAtOnceAndGreyOutRows();
  void ClickOnADimensionEditsItInPlace();
  void FootingWidthSetsTheHeel();
  void EscapeCommitsNothingFocusLossCommits();
  void ChoiceOutsideItsOptionsFromAFile();

private:
  // Clears a number field and types text into it key by key.
  void TypeKeys(int param, const QString &text, int delayMs = -1) {
    QLineEdit *field = Editor(*form)->NumberField(param);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text, Qt::NoModifier, delayMs);
  }
  // Recomputations of valid input seen by the summary list, which is refilled by each.
  std::unique_ptr<QSignalSpy> RecomputeSpy() {
    return std::make_unique<QSignalSpy>(SummaryList(*form)->model(),
                                        &QAbstractItemModel::rowsInserted);
  }
  // The centre of the first click rectangle of key, in pixels of the input view.
  QPoint CentreOf(const std::string &key) {
    for (const THitRect &r : form->HitRects())
      if (r.key == key) return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    return {-1, -1};
  }
  void ShowWindow() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(form->FigValid()[0]);
  }

  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<TFakeDialogs> dialogs;
  std::unique_ptr<TMainForm> form;
};

void TInputEditorTest::init() {
  dir = std::make_unique<QTemporaryDir>();
  UseScratchSettings(dir->filePath("settings"));
  dialogs = std::make_unique<TFakeDialogs>();
  form = std::make_unique<TMainForm>(*dialogs, false);
}

void TInputEditorTest::cleanup() {
  form.reset();
  dialogs.reset();
  dir.reset();
}

void TInputEditorTest::RowsOfTheElevenGroups() {
  TParamEditor &ed = *Editor(*form);
  // The project's data first, then the eleven groups of parameters.
  QCOMPARE(int(ed.GroupCaptions().size()), 12);
  QCOMPARE(ed.GroupCaptions()[0]->Text(), std::string("Podaci o projektu"));
  QCOMPARE(ed.GroupCaptions()[5]->Text(), std::string("Gradiva"));
  QVERIFY(ed.GroupCaptions()[5]->Label.bold);
  QCOMPARE(ed.GroupCaptions()[5]->Label.color, TColor(0x8B5F1F)); // #1F5F8B
  QCOMPARE(ed.ProjectField(pfProject)->geometry(),
           QRect(ScaleDpi(156), ScaleDpi(29), ScaleDpi(290), ScaleDpi(21)));
  QCOMPARE(ed.ProjectField(pfWall)->y(), ScaleDpi(29 + 7 * 24));
  QCOMPARE(ed.ProjectField(pfWall)->maxLength(), 200);
  int numbers = 0, choices = 0;
  for (int i = 0; i < ParamCount; ++i) {
    QVERIFY(ed.NameLabel(i));
    QCOMPARE(ed.NameLabel(i)->Text(), std::string(ParDefs[i].label)); // markup, not plain text
    QCOMPARE(ed.ValueControl(i)->property("param").toInt(), i);
    if (ParDefs[i].kind == pkChoice) {
      ++choices;
      QVERIFY(!ed.NumberField(i) && !ed.UnitLabel(i));
      QCOMPARE(ed.ChoiceList(i)->count(), ChoiceCount(i));
      QCOMPARE(ed.ChoiceList(i)->itemText(ChoiceCount(i) - 1).toStdString(),
               ChoiceText(i, ChoiceCount(i) - 1));
    } else {
      ++numbers;
      QCOMPARE(ed.UnitLabel(i)->Text(), std::string(ParDefs[i].unit));
    }
  }
  QCOMPARE(choices, 14);
  QCOMPARE(numbers, 70);
  // Group 10 lists cnom (21) first and phD (82) last; group 4 follows group 3's beta (15).
  // The parameters start under the project's caption, 8 rows and a gap: 30 + 222 pixels.
  const int row = ScaleDpi(24);
  QCOMPARE(ed.NameLabel(0)->geometry(),
           QRect(ScaleDpi(14), ScaleDpi(252), ScaleDpi(280), ScaleDpi(20)));
  QCOMPARE(ed.NumberField(0)->geometry(),
           QRect(ScaleDpi(296), ScaleDpi(251), ScaleDpi(80), ScaleDpi(21)));
  QCOMPARE(ed.UnitLabel(0)->geometry().left(), ScaleDpi(382));
  QVERIFY(ed.NameLabel(82)->y() > ed.NameLabel(21)->y() + 10 * row);
  QVERIFY(ed.NameLabel(16)->y() > ed.NameLabel(15)->y());
  // 12 captions and 92 rows of 24 pixels, 6 between groups, 6 on top.
  QCOMPARE(ed.minimumHeight(), ScaleDpi(2574));

  // The labels draw their markup through the figures' text renderer: dark glyphs.
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QVERIFY(DarkPixels(*ed.NameLabel(0)) > 20);
}

void TInputEditorTest::NumbersShownAndTyped() {
  const struct {
    double value;
    const char *text;
  } shown[] = {{0.25, "0,25"}, {10, "10"},     {2.2, "2,2"},   {1.23456, "1,2346"},
               {-0.5, "-0,5"}, {0.00004, "0"}, {-0.00004, "0"}};
  for (const auto &c : shown)
    QCOMPARE(EditorNumber(c.value), std::string(c.text));

  ShowWindow();
  // Typed into a real field, read after the pause.
  const struct {
    const char *typed;
    double value; // what the calculation gets
    bool bad;
  } typed[] = {{"0,3", 0.3, false}, {"0.3", 0.3, false}, {" 12 ", 12, false},
               {"12a", 12, true},   {"", 12, true},      {"1,5,0", 12, true}};
  for (const auto &c : typed) {
    TypeKeys(ParQQ, c.typed);
    QVERIFY(EditTimer(*form)->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!EditTimer(*form)->isActive(), 2000);
    QCOMPARE(form->Project().Params()[ParQQ], c.value);
    QCOMPARE(Editor(*form)->NumberField(ParQQ)->palette().color(QPalette::Base) == LightRed, c.bad);
    QCOMPARE(Editor(*form)->NumberField(ParQQ)->text(), QString(c.typed)); // the text stays
  }
  // The calculation ran with the last valid value: the same as 12 typed cleanly.
  TParamValues p;
  LoadDefaults(p);
  p[ParQQ] = 12;
  TResults expected;
  ComputeAll(p, nullptr, expected);
  QCOMPARE(form->Project().Results().etaMax, expected.etaMax);
}

void TInputEditorTest::BurstOfKeysRecomputesOnce() {
  ShowWindow();
  const auto spy = RecomputeSpy();
  TypeKeys(ParH, "4,35", 60); // five keys 60 ms apart
  QCOMPARE(spy->count(), 0);
  QTest::qWait(300); // 300 ms after the last key: still waiting
  QCOMPARE(spy->count(), 0);
  QCOMPARE(form->Project().Params()[ParH], 4.0);
  QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 1, 2000);
  QCOMPARE(form->Project().Params()[ParH], 4.35);
  QCOMPARE(form->Project().Results().geo.H, 4.35 + 0.5);
  QTest::qWait(600);
  QCOMPARE(spy->count(), 1);

  // Enter computes at once.
  TypeKeys(ParH, "4,4");
  QTest::keyClick(Editor(*form)->NumberField(ParH), Qt::Key_Return);
  QCOMPARE(spy->count(), 2);
  QCOMPARE(form->Project().Params()[ParH], 4.4);
  QVERIFY(!EditTimer(*form)->isActive());
}

void TInputEditorTest::ChoicesRecomputeAtOnceAndGreyOutRows() {
  TParamEditor &ed = *Editor(*form);
  const auto on = [&](const char *key) {
    const int i = FindParam(key);
    const bool enabled = ed.ValueControl(i)->isEnabled();
    // The label greys out with its control; the unit label stays as it is.
    if (ed.NameLabel(i)->Label.color != (enabled ? clWindowText : clGrayText)) return -1;
    if (ed.UnitLabel(i) && ed.UnitLabel(i)->Label.color != clWindowText) return -1;
    return enabled ? 1 : 0;
  };
  const auto choose = [&](const char *key, int option) {
    ed.ChoiceList(FindParam(key))->setCurrentIndex(option);
  };
  // Defaults: drained soil, active pressure, a key, no passive resistance.
  QCOMPARE(on("phiF"), 1);
  QCOMPARE(on("cF"), 1);
  QCOMPARE(on("cuF"), 0);
  QCOMPARE(on("kappa"), 0);
  QCOMPARE(on("kappaS"), 0);
  QCOMPARE(on("kx"), 1);
  QCOMPARE(on("etaP"), 1);

  choose("drn", 1); // "nedrenirani (cu)": computed at once, no pause
  QVERIFY(!EditTimer(*form)->isActive());
  QCOMPARE(form->Project().Params()[FindParam("drn")], 1.0);
  QVERIFY2(ErrorLabel(*form)->text().contains("cu > 0"), qPrintable(ErrorLabel(*form)->text()));
  QCOMPARE(on("phiF"), 0);
  QCOMPARE(on("cF"), 0);
  QCOMPARE(on("cuF"), 1);

  choose("kType", 2); // "povećani aktivni"
  QCOMPARE(form->Project().Params()[FindParam("kType")], 2.0);
  QCOMPARE(on("kappa"), 1);
  QCOMPARE(on("kappaS"), 0);

  // Without a key its rows go grey; etaP and useDa stay only with passive resistance.
  choose("useKey", 0);
  for (const char *key : {"kx", "kh", "kbt", "kbb", "phK", "sK", "etaP", "useDa"})
    QCOMPARE(on(key), 0);
  choose("usePas", 1);
  QCOMPARE(on("etaP"), 1);
  QCOMPARE(on("useDa"), 1);
  QCOMPARE(on("kx"), 0);
  QCOMPARE(form->Project().Params()[FindParam("usePas")], 1.0);
  // A greyed-out row keeps its value for the calculation and the file.
  QCOMPARE(form->Project().Params()[FindParam("kx")], 1.0);
  QCOMPARE(ed.NumberField(FindParam("kx"))->text(), QString("1"));

  // Grey glyphs on a greyed-out label, no black ones.
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QCOMPARE(DarkPixels(*ed.NameLabel(FindParam("kx"))), 0);
  QVERIFY(DarkPixels(*ed.NameLabel(FindParam("etaP"))) > 20);
}

void TInputEditorTest::ClickOnADimensionEditsItInPlace() {
  ShowWindow();
  QVERIFY(QString::fromStdString(FigureText(*form, 1, "b1")).contains("1,00"));
  const double etaBefore = form->Project().Results().etaMax;
  const QPoint b1 = CentreOf("b1");
  QVERIFY(b1.x() >= 0);

  // The hand over a value, the arrow beside it.
  QTest::mouseMove(InputView(*form), b1);
  QTRY_COMPARE(InputView(*form)->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(InputView(*form), QPoint(2, 2));
  QTRY_COMPARE(InputView(*form)->cursor().shape(), Qt::ArrowCursor);

  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, b1);
  TInPlaceEdit *edit = InPlaceEdit(*form);
  QVERIFY(edit->isVisible() && edit->hasFocus());
  QCOMPARE(edit->text(), QString("1"));
  QCOMPARE(edit->selectedText(), QString("1"));
  QCOMPARE(form->EditKey(), std::string("b1"));
  // Centred on the value (within the rounding of halves).
  const QPoint centre = edit->geometry().center() - InputView(*form)->pos();
  QVERIFY2(
      (centre - b1).manhattanLength() <= 2,
      qPrintable(QString("%1,%2 / %3,%4").arg(centre.x()).arg(centre.y()).arg(b1.x()).arg(b1.y())));

  QTest::keyClicks(edit, "1,2");
  QTest::keyClick(edit, Qt::Key_Return);
  QVERIFY(!edit->isVisible());
  QCOMPARE(form->Project().Params()[ParB1], 1.2);
  QCOMPARE(Editor(*form)->NumberField(ParB1)->text(), QString("1,2"));
  QCOMPARE(form->Project().Results().geo.B, 1.2 + 0.4 + 2.2);
  QVERIFY(form->Project().Results().etaMax != etaBefore);
  QVERIFY(QString::fromStdString(FigureText(*form, 1, "b1")).contains("1,20"));
  QTRY_VERIFY(form->FigValid()[0]); // redrawn with the new value

  // The loads tab: figure 2's values; switching tabs closes an open field without taking it.
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, CentreOf("h"));
  QVERIFY(edit->isVisible());
  QTest::keyClicks(edit, "9");
  FigureTabs(*form)->setCurrentIndex(1);
  QVERIFY(!edit->isVisible());
  QCOMPARE(form->Project().Params()[ParH], 4.0);
  QTRY_VERIFY(form->FigValid()[0]);
  const QPoint qQ = CentreOf("qQ");
  QVERIFY(qQ.x() >= 0);
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, qQ);
  QCOMPARE(edit->text(), QString("10"));
  // Resizing the window closes it too.
  form->resize(form->width() - 40, form->height());
  QVERIFY(!edit->isVisible());
  QCOMPARE(form->Project().Params()[ParQQ], 10.0);
}

void TInputEditorTest::FootingWidthSetsTheHeel() {
  ShowWindow();
  TInPlaceEdit *edit = InPlaceEdit(*form);
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, CentreOf("B"));
  QVERIFY(edit->isVisible());
  QCOMPARE(edit->text(), QString("3,6"));
  QTest::keyClicks(edit, "4");
  QTest::keyClick(edit, Qt::Key_Enter);
  QCOMPARE(form->Project().Params()[ParB3], 2.6); // 4 - 1 - 0,4
  QCOMPARE(Editor(*form)->NumberField(ParB3)->text(), QString("2,6"));
  QCOMPARE(form->Project().Results().geo.B, 4.0);

  // A width that leaves no heel beside toe and stem changes nothing.
  QTRY_VERIFY(form->FigValid()[0]);
  const auto spy = RecomputeSpy();
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, CentreOf("B"));
  QCOMPARE(edit->text(), QString("4"));
  QTest::keyClicks(edit, "1,2");
  QTest::keyClick(edit, Qt::Key_Return);
  QVERIFY(!edit->isVisible());
  QCOMPARE(form->Project().Params()[ParB3], 2.6);
  QCOMPARE(Editor(*form)->NumberField(ParB3)->text(), QString("2,6"));
  QCOMPARE(spy->count(), 0);
}

void TInputEditorTest::EscapeCommitsNothingFocusLossCommits() {
  ShowWindow();
  TInPlaceEdit *edit = InPlaceEdit(*form);
  const auto spy = RecomputeSpy();
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, CentreOf("h"));
  QVERIFY(edit->isVisible());
  QTest::keyClicks(edit, "7");
  QTest::keyClick(edit, Qt::Key_Escape);
  QVERIFY(!edit->isVisible());
  // A click elsewhere afterwards takes nothing.
  QTest::mouseClick(Editor(*form)->NumberField(ParGc), Qt::LeftButton);
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, QPoint(2, 2));
  QCOMPARE(form->Project().Params()[ParH], 4.0);
  QCOMPARE(Editor(*form)->NumberField(ParH)->text(), QString("4"));
  QCOMPARE(spy->count(), 0);

  // Losing the focus to an editor field takes the typed value.
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, CentreOf("h"));
  QTest::keyClicks(edit, "5");
  Editor(*form)->NumberField(ParGc)->setFocus(Qt::MouseFocusReason);
  QVERIFY(!edit->isVisible());
  QCOMPARE(form->Project().Params()[ParH], 5.0);
  QCOMPARE(spy->count(), 1);
  // A text that is no number is dropped without a word.
  QTRY_VERIFY(form->FigValid()[0]);
  QTest::mouseClick(InputView(*form), Qt::LeftButton, {}, CentreOf("h"));
  QTest::keyClicks(edit, "5x");
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(form->Project().Params()[ParH], 5.0);
  QCOMPARE(spy->count(), 1);
  QVERIFY(dialogs->errors.isEmpty());
}

void TInputEditorTest::ChoiceOutsideItsOptionsFromAFile() {
  const QString path = dir->filePath("cls7.pzid");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Talvoren\r\nh = 4\r\ncls = 7\r\n");
  }
  QVERIFY(form->OpenFile(path));
  QCOMPARE(Editor(*form)->ChoiceList(ParCls)->currentIndex(), -1);
  QCOMPARE(form->Project().Params()[ParCls], 7.0); // reading the editors keeps it
  // and so does the file saved again.
  dialogs->savePath = dir->filePath("again.pzid");
  QVERIFY(form->CmdSaveAs());
  TParamValues saved;
  LoadParams(saved, dialogs->savePath.toStdString());
  QCOMPARE(saved[ParCls], 7.0);
  // Choosing a class puts the list right again.
  Editor(*form)->ChoiceList(ParCls)->setCurrentIndex(2);
  QCOMPARE(form->Project().Params()[ParCls], 2.0);
  QVERIFY(form->Project().Results().valid);
}

QTEST_MAIN(TInputEditorTest)
#include "input_editor_test.moc"
