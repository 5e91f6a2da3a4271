// Texts of the summary list, the status line, the schedule grid and the error page; screen
// scaling, the logo's place and the editor's numbers.
#include "app/dpi_aware.h"
#include "app/logo_view.h"
#include "app/param_editor.h"
#include "app/view_texts.h"
#include "report/html_writer.h"

#include <QtTest>

#include <cmath>

// Hands hand-built results, parameters and numbers to free functions and compares the texts,
// rectangles and numbers that come back, so no window is created here. Qt Test calls the private
// slots itself. A slot ending in _data fills a table first, and its partner then runs once per
// row, so the column names and types in both must agree. The expected strings use decimal commas
// and exact spacing, so a change of format shows up here as well as a change of value.
class TViewTextsTest : public QObject {
  Q_OBJECT
private slots:
  void SummaryRowsFormatAndColour();
  void SummaryOfInvalidResultsIsEmpty();
  void StatusLine();
  void ScheduleGridWithTotals();
  void ErrorPageEscapesTheValidationText();
  void ScaleDpi_data();
  void ScaleDpi();
  void LogoPlace();
  void EditorNumbers_data();
  void EditorNumbers();
  void TypedNumbers_data();
  void TypedNumbers();
};

void TViewTextsTest::SummaryRowsFormatAndColour() {
  TResults r;
  r.valid = true;
  // Ed, Rd and the utilisation are set independently, which shows that the verdict follows the
  // utilisation: in the third row Ed equals Rd, yet NaN still gives NE.
  r.checks = {
      {"Savijanje M_Ed", "PP3", "kNm/m", "HRN EN 1992-1-1, 6.1", 2.25, 3.0, 0.75, 1},
      {"Klizanje", "\\gamma_G", "kN/m", "(6.2)", 12.5, 0.0, 99.0, 2},
      {"Nosivost", "–", "", "(D.2)", 1.0, 1.0, NAN, 3},
      {"Granica", "A", "m", "x", 1.0001, 1.0, 1.0001, 4},
      {"Iznad granice", "A", "m", "x", 1.00011, 1.0, 1.00011, 5},
  };
  const std::vector<TSummaryRow> rows = SummaryRows(r);
  QCOMPARE(rows.size(), size_t(5));
  // Ed with one decimal, rounded half away from zero; markup turned into plain text.
  const std::array<std::string, 7> first = {
      "Savijanje MEd", "PP3", "2,3 kNm/m", "3,0 kNm/m", "0,750", "OK", "HRN EN 1992-1-1, 6.1"};
  QVERIFY(rows[0].cells == first);
  QVERIFY(!rows[0].red);
  // A resistance of zero with the utilisation 99: not satisfied, in red.
  QCOMPARE(rows[1].cells[1], std::string("gammaG"));
  // A resistance of zero is expected with two decimals, while the 3.0 of the first row has one.
  QCOMPARE(rows[1].cells[3], std::string("0,00 kN/m"));
  QCOMPARE(rows[1].cells[4], std::string("99,000"));
  QCOMPARE(rows[1].cells[5], std::string("NE"));
  QVERIFY(rows[1].red);
  // NaN is never satisfied.
  QCOMPARE(rows[2].cells[5], std::string("NE"));
  QVERIFY(rows[2].red);
  // The limit 1,0001 itself passes, anything above it does not.
  QCOMPARE(rows[3].cells[5], std::string("OK"));
  QVERIFY(!rows[3].red);
  // At three decimals both 1.0001 and 1.00011 read 1,000, so the verdict must come from the
  // unrounded utilisation.
  QCOMPARE(rows[4].cells[5], std::string("NE"));
  QVERIFY(rows[4].red);
}

void TViewTextsTest::SummaryOfInvalidResultsIsEmpty() {
  TResults r;
  r.valid = false;
  // This check would pass by its utilisation, so only the valid flag can keep it out of the
  // summary.
  r.checks = {{"A", "B", "m", "C", 1, 1, 1, 0}};
  QVERIFY(SummaryRows(r).empty());
  // Valid results also get three rows of totals, so an empty grid shows that those are left out
  // too.
  QVERIFY(ScheduleGridRows(TParamValues{}, r).empty());
}

void TViewTextsTest::StatusLine() {
  TResults r;
  r.valid = true;
  r.allOk = true;
  r.etaMax = 0.93;
  // Spacings are held in mm and shown in cm: 150 becomes 15,0. Poz 1 and Poz 4 share sW, while Poz
  // 2 and Poz 3 share sF, hence 12,5 twice.
  r.phS = 16, r.sW = 150, r.phT = 14, r.sF = 125, r.phH = 12, r.phF = 10;
  r.concPerM = 3.14, r.steelPerM = 206.08;
  QCOMPARE(WindowStatusText(r),
           std::string("  SVI DOKAZI ZADOVOLJAVAJU  |  eta_max = 0,930  |  Armatura: Poz1 "
                       "fi16/15,0, Poz2 fi14/12,5, Poz3 fi12/12,5, Poz4 fi10/15,0  |  Beton "
                       "3,140 m3/m, armatura 206,1 kg/m"));
  r.allOk = false;
  // rfind from position 0 tests for a prefix; what follows the utilisation was already compared
  // above.
  QVERIFY(WindowStatusText(r).rfind("  NEKI DOKAZI NE ZADOVOLJAVAJU  |  eta_max = 0,930", 0) == 0);
  // The utilisation and bars are still set, but the text must ignore them once the results are
  // invalid.
  r.valid = false;
  QCOMPARE(WindowStatusText(r), std::string("  Neispravni ulazni podaci."));
  r.error = "Duljina zida L mora biti pozitivna.";
  QCOMPARE(ErrorLabelText(r), std::string("  Duljina zida L mora biti pozitivna."));
  // Without an error the label is wholly empty, without even the two leading blanks.
  r.error.clear();
  QCOMPARE(ErrorLabelText(r), std::string());
}

void TViewTextsTest::ScheduleGridWithTotals() {
  TParamValues params;
  LoadDefaults(params);
  // Choices beyond their lists are clamped, as in the report: the last grade and class.
  params[FindParam("stl")] = 5;
  params[FindParam("cls")] = 7;
  TResults r;
  r.valid = true;
  TSchedRow a;
  // The figures agree with each other: 67 bars of 4,94 m make 330,98 m.
  a.mark = 1, a.dia = 16, a.spacing = 150, a.lenCm = 494, a.count = 67, a.totalLen = 330.98,
  a.mass = 522.789, a.desc = "zid – stražnje lice", a.shapeName = "L";
  TSchedRow b;
  b.mark = 5, b.dia = 10, b.spacing = 200, b.lenCm = 1000, b.count = 40, b.totalLen = 400,
  b.mass = 246.8, b.desc = "razdjelna – zid", b.shapeName = "ravna";
  r.sched = {a, b};
  r.steelMass = 769.589, r.concVol = 31.4, r.formwork = 101.375;
  const std::vector<TGridRow> rows = ScheduleGridRows(params, r);
  // Two rows for the bars, then steel, concrete and formwork.
  QCOMPARE(rows.size(), size_t(5));
  const TGridRow first = {"1",     "zid – stražnje lice", "16", "15,0", "L", "494", "67", "330,98",
                          "522,79"};
  QVERIFY(rows[0] == first);
  QCOMPARE(rows[1][3], std::string("20,0"));
  // Total rows keep all nine columns, with the label in the second and the amount in the last. The
  // grade shows the clamped choice, and 769.589 is rounded to 769,59.
  const TGridRow steel = {"", "UKUPNO armatura B500C", "", "", "", "", "", "", "769,59"};
  const TGridRow concrete = {"", "Beton C50/60 [m3]", "", "", "", "", "", "", "31,40"};
  const TGridRow formwork = {"", "Oplata [m2]", "", "", "", "", "", "", "101,38"};
  QVERIFY(rows[2] == steel);
  QVERIFY(rows[3] == concrete);
  QVERIFY(rows[4] == formwork);
}

// Besides the markup characters, letters outside ASCII become numeric references, such as &#176;
// for the degree sign, so this page reads the same whatever charset is assumed.
void TViewTextsTest::ErrorPageEscapesTheValidationText() {
  // One page for the window's report page and talvoren-cli --html, with the head of the report
  // page.
  QCOMPARE(HtmlErrorPage("Nagib terena mora biti 0 <= beta <= fi'k zasipa. Kut trenja "
                         "temeljnog tla mora biti >= 5°."),
           std::string("<!DOCTYPE html>\r\n<html><head><meta charset=\"windows-1250\">"
                       "<title>Talvoren</title></head><body style=\"font-family:Arial\">"
                       "<p style=\"color:#b2342b\">"
                       "<b>Prora&#269;un nije proveden:</b> Nagib terena mora biti 0 &lt;= beta "
                       "&lt;= fi'k zasipa. Kut trenja temeljnog tla mora biti &gt;= 5&#176;."
                       "</p></body></html>\r\n"));
  // Nothing in the text can open an element of its own.
  const std::string page = HtmlErrorPage("<script>x</script> & <b>");
  QVERIFY(page.find("<script>") == std::string::npos);
  // The escaped text must still be there; dropping it would satisfy the check above.
  QVERIFY(page.find("&lt;script&gt;x&lt;/script&gt; &amp; &lt;b&gt;") != std::string::npos);
  // The plain-text form keeps the sign as typed, since it is not HTML.
  QCOMPARE(ReportErrorText("a <= b"), std::string("Proračun nije proveden: a <= b"));
}

// The expected value is v · dpi / 96, rounded: 112 · 144 / 96 = 168.
void TViewTextsTest::ScaleDpi_data() {
  QTest::addColumn<int>("v");
  QTest::addColumn<int>("dpi");
  QTest::addColumn<int>("scaled");
  // A toolbar button and the window at 144 dpi.
  QTest::newRow("button width") << 112 << 144 << 168;
  QTest::newRow("button height") << 28 << 144 << 42;
  QTest::newRow("window width") << 1360 << 144 << 2040;
  QTest::newRow("window height") << 880 << 144 << 1320;
  QTest::newRow("96 dpi") << 470 << 96 << 470;
  // 125 %: halves are rounded away from zero.
  QTest::newRow("1.25 down") << 1 << 120 << 1;
  QTest::newRow("2.5 up") << 2 << 120 << 3;
  QTest::newRow("287.5 up") << 230 << 120 << 288;
  // -2.5 must become -3; adding a half and rounding down would give -2.
  QTest::newRow("negative") << -2 << 120 << -3;
}

void TViewTextsTest::ScaleDpi() {
  QFETCH(int, v);
  QFETCH(int, dpi);
  QFETCH(int, scaled);
  QCOMPARE(ScaleDpiAt(v, dpi), scaled);
}

// Arguments are the picture's width and height, then the surface's. In the second case full height
// would need 400 of the 200 available, so the width rules: height 20, top (40 - 20) / 2 = 10.
void TViewTextsTest::LogoPlace() {
  // Scaled to the surface's height: 552 × 120 on 200 × 40 is 184 wide.
  QCOMPARE(LogoRect(552, 120, 200, 40), QRect(0, 0, 184, 40));
  // Wider than the surface: scaled to its width and centred vertically.
  QCOMPARE(LogoRect(1000, 100, 200, 40), QRect(0, 10, 200, 20));
  // A picture without width has no proportions to keep, so the result is an empty rectangle.
  QCOMPARE(LogoRect(0, 100, 200, 40), QRect());
}

void TViewTextsTest::EditorNumbers_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("0.25") << 0.25 << "0,25";
  QTest::newRow("10") << 10.0 << "10";
  // Trailing zeros go only after the comma; stripping them from whole numbers would turn 100 into
  // 1.
  QTest::newRow("100") << 100.0 << "100";
  QTest::newRow("2.2") << 2.2 << "2,2";
  QTest::newRow("four decimals") << 0.123456 << "0,1235";
  QTest::newRow("half away from zero") << 0.00005 << "0,0001";
  QTest::newRow("negative") << -0.5 << "-0,5";
  // Rounds to zero at four decimals and must not keep its minus sign.
  QTest::newRow("tiny negative") << -0.00001 << "0";
}

void TViewTextsTest::EditorNumbers() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(QString::fromStdString(EditorNumber(value)), text);
}

void TViewTextsTest::TypedNumbers_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<double>("value");
  QTest::newRow("comma") << "0,3" << true << 0.3;
  QTest::newRow("point") << "0.3" << true << 0.3;
  QTest::newRow("blanks") << "  12 " << true << 12.0;
  QTest::newRow("tab and newline") << "\t1,5\n" << true << 1.5;
  QTest::newRow("exponent") << "1e1" << true << 10.0;
  // The whole text has to be a number; the leading 12 alone is not accepted.
  QTest::newRow("letter") << "12a" << false << 0.0;
  QTest::newRow("two commas") << "1,2,3" << false << 0.0;
  QTest::newRow("empty") << "" << false << 0.0;
  QTest::newRow("blank") << "   " << false << 0.0;
  // Well formed, but beyond the range of double, so it is refused instead of becoming infinity.
  QTest::newRow("not finite") << "1e999" << false << 0.0;
}

void TViewTextsTest::TypedNumbers() {
  QFETCH(QString, text);
  QFETCH(bool, ok);
  QFETCH(double, value);
  const std::optional<double> parsed = ParseEditorNumber(text.toStdString());
  QCOMPARE(parsed.has_value(), ok);
  // A mismatch has already left the slot at the comparison above, so the optional holds a value
  // here. Refused rows carry 0.0 merely to fill the column.
  if (ok) QCOMPARE(*parsed, value);
}

// Supplies main with the application object and runs the slots.
QTEST_MAIN(TViewTextsTest)
#include "view_texts_test.moc"
