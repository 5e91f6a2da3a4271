// The PDF report: the document laid out by Qt's text layout on A4 pages, the figures drawn
// through the canvas into the same pages.
#include "project/pictures/pdf_report.h"

#include "doc/markup.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "project/pictures/report_files.h"
#include "qtcanvas/figure_pictures.h"
#include "qtcanvas/qt_canvas.h"
#include "report/table_cells.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Device units: 600 an inch.
constexpr int Dpi = 600;
// Turns millimetres into device units: 25.4 mm give 600, and the page width of 210 mm about 4961.
double Mm(double mm) {
  return mm / 25.4 * Dpi;
}
// A4 with the Word report's margins: 20 mm, right 18 mm; the header above the text, the
// footer below it.
constexpr double PageW = 210, PageH = 297, MarginL = 20, MarginR = 18, MarginT = 22, MarginB = 20;
// The text width in twips, as the Word report's tables take it.
constexpr double TextWidthTwips = (PageW - MarginL - MarginR) / 25.4 * 1440;

const QColor HeadingBlue(0x1F, 0x5F, 0x8B), Grey(0x8C, 0x96, 0xA0), Shade(0xEE, 0xF2, 0xF4),
    BoxShade(0xE6, 0xE8, 0xEB), HeaderShade(0xDC, 0xE2, 0xE8);

// The style hint asks for another sans-serif face where Arial Narrow is not installed. No size is
// set, so each user of the font sets its own.
QFont ReportFont() {
  QFont f(QStringLiteral("Arial Narrow"));
  f.setStyleHint(QFont::SansSerif);
  return f;
}

// The figures of the page: a text object drawn through the canvas at its size.
constexpr int FigureObject = QTextFormat::UserObject + 1;
// The item's figure number, passed on to the painting; it says which figure to draw.
constexpr int FigureNumber = QTextFormat::UserProperty + 1;
// The place in the list of figure vectors, counted in document order. It is separate from the
// figure number, which need not follow that order.
constexpr int FigureIndex = QTextFormat::UserProperty + 2;

// Qt's layout calls intrinsicSize while it breaks the lines and drawObject while it paints; both
// find their figure through the properties of the character format. The object holds references
// only, so the parameters, results and figures must outlive it. Q_OBJECT in a source file needs
// the moc include at the end.
class TFigureObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
public:
  TFigureObject(const TParamValues &params, const TResults &results,
                const std::vector<TFigureVector> &figures)
      : params_(params), results_(results), figures_(figures) {}
  QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override {
    // Centimetres to millimetres to device units: 16 cm are 160 mm, about 3780 units. An index
    // outside the list throws.
    const TFigureVector &v = figures_.at(format.intProperty(FigureIndex));
    return {Mm(v.widthCm * 10), Mm(v.heightCm * 10)};
  }
  void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                  const QTextFormat &format) override {
    PaintFigureVector(*painter, rect, figures_.at(format.intProperty(FigureIndex)),
                      format.intProperty(FigureNumber), params_, results_);
  }

private:
  const TParamValues &params_;
  const TResults &results_;
  const std::vector<TFigureVector> &figures_;
};

// The runs of a markup text at the cursor, on the base format (which holds the size).
void InsertRuns(QTextCursor &cursor, const std::string &markup, const QTextCharFormat &base) {
  for (const TRun &run : ParseMarkup(markup)) {
    // Each run starts again from base, so bold, colour or script of one run does not carry over to
    // the next. A negative run.color keeps the colour of base.
    QTextCharFormat f = base;
    if (run.bold) f.setFontWeight(QFont::Bold);
    if (run.color >= 0) f.setForeground(QtColor(run.color));
    if (run.outer != 0) {
      // A script inside a script: half the size, raised or lowered from the holder's place.
      const double shift =
          run.outer == 2 ? (run.script == 2 ? 0.55 : 0.2) : (run.script == 2 ? 0.05 : -0.3);
      f.setFontPointSize(base.fontPointSize() * 0.5);
      // Qt takes the offset as a percentage of the font's own height, and this font is half the
      // base size, hence the division. A shift of 0.2 of the base size becomes 40 percent, and
      // -0.3 becomes -60, which is downwards.
      f.setBaselineOffset(shift / 0.5 * 100);
    } else if (run.script == 1) {
      // Qt sizes and places a single script itself. Its vertical alignment has one level only,
      // which is why the nested case above computes its own size and offset.
      f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    } else if (run.script == 2) {
      f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    }
    cursor.insertText(QString::fromStdU16String(run.text), f);
  }
}

QTextCharFormat CharFormat(double points, bool bold = false, QColor color = Qt::black,
                           bool italic = false) {
  QTextCharFormat f;
  // setFont sets all the font properties at once, so it has to come before the size, weight and
  // slant, which it would otherwise overwrite.
  f.setFont(ReportFont());
  f.setFontPointSize(points);
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(italic);
  f.setForeground(color);
  return f;
}

// Blocks that keep with what follows them (headings, lead-in paragraphs, figures with their
// captions) and tables that keep together, found again after every layout.
struct TKeeps {
  // Numbers stay valid because text is only added at the end of the document, and Paginate changes
  // formats but adds no blocks.
  std::vector<int> blocks; // block numbers
  std::vector<QTextTable *> tables;
};

// Builds the document and then corrects its page breaks: Compose must run first, as it fills
// keeps_, which Paginate reads. After every item cursor_ stands at the end of the document,
// outside any box or table.
class TComposer {
public:
  TComposer(QTextDocument &doc) : doc_(doc), cursor_(&doc) {}

  void Compose(const TDoc &report, const std::vector<TFigureVector> &figures) {
    // One edit: the layout runs once at its end, not after every insertion.
    cursor_.beginEditBlock();
    ComposeItems(report, figures);
    cursor_.endEditBlock();
  }

  // figures must hold one vector for each figure item, in the order of the report; figure counts
  // through them, and a list that is too short throws.
  void ComposeItems(const TDoc &report, const std::vector<TFigureVector> &figures) {
    // A rule draws nothing. It asks for a new page, and the request waits for the next title,
    // heading, subheading or paragraph: with a rule, a table and a heading in turn, the heading
    // starts the page and the table does not.
    bool breakBefore = false;
    int figure = 0;
    for (int i = 0; i < report.Count(); ++i) {
      const TDocItem &item = report.Item(i);
      // After the last item dkRule stands in, which matches none of the kinds that a paragraph is
      // kept with.
      const TDocKind next = i + 1 < report.Count() ? report.Item(i + 1).kind : dkRule;
      QTextBlockFormat b;
      b.setTopMargin(0);
      b.setBottomMargin(Pt(4));
      if (breakBefore && (item.kind == dkTitle || item.kind == dkHeading ||
                          item.kind == dkSubheading || item.kind == dkPara)) {
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        breakBefore = false;
      }
      switch (item.kind) {
      case dkTitle:
        b.setAlignment(Qt::AlignHCenter);
        b.setTopMargin(Pt(6));
        b.setBottomMargin(Pt(10));
        Block(b, item.text, CharFormat(16, true, HeadingBlue), true);
        break;
      case dkHeading:
        b.setTopMargin(Pt(14));
        b.setBottomMargin(Pt(5));
        Block(b, item.text, CharFormat(13, true, HeadingBlue), true);
        break;
      case dkSubheading:
        b.setTopMargin(Pt(9));
        b.setBottomMargin(Pt(3));
        Block(b, item.text, CharFormat(11, true), true);
        break;
      case dkPara:
        Block(b, item.text, CharFormat(10.5), next == dkEq || next == dkTable || next == dkFigure);
        break;
      case dkEq:
        b.setBackground(Shade);
        b.setLeftMargin(Px(2));
        b.setBottomMargin(Pt(1));
        Block(b, item.text, CharFormat(10), false);
        break;
      case dkNote:
        b.setBackground(Shade);
        b.setLeftMargin(Px(3));
        b.setTopMargin(Pt(2));
        Block(b, item.text, CharFormat(9, false, QColor(0x39, 0x43, 0x4D)), false);
        break;
      case dkBox:
        // Boxes, tables and figures build formats of their own; b is not used for them.
        Box(item.text);
        break;
      case dkTable:
        if (item.rows) Table(*item.rows);
        break;
      case dkFigure:
        Figure(figures.at(figure), figure, item);
        ++figure;
        break;
      case dkRule:
        breakBefore = true;
        break;
      }
    }
  }

  // Moves what must keep together onto the next page until nothing is left to move.
  void Paginate(double pageHeight) {
    // A move shifts everything after it, so each pass makes one move at most and the next measures
    // again from the start. The limit ends the search after 40 moves, even if something still does
    // not fit.
    for (int pass = 0; pass < 40; ++pass) {
      bool moved = false;
      QAbstractTextDocumentLayout *layout = doc_.documentLayout();
      // The layout is one tall strip in which page k covers k to k + 1 page heights, so y at 2.3
      // page heights is on page 2, counted from zero.
      auto page = [&](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
      for (const int number : keeps_.blocks) {
        const QTextBlock block = doc_.findBlockByNumber(number);
        const QTextBlock next = block.next();
        if (!next.isValid()) continue;
        const QRectF r = layout->blockBoundingRect(block), n = layout->blockBoundingRect(next);
        // Compares the top of the block with the bottom of the one after it. The one unit inwards
        // keeps an edge that lies exactly on a page boundary with its own page: a bottom at
        // pageHeight still counts as page 0.
        if (page(r.top() + 1) == page(n.bottom() - 1)) continue;
        // Another break would not move this block, and if the pair is taller than a page it would
        // take up every remaining pass.
        if (std::fmod(r.top(), pageHeight) < 1) continue; // already at a page's top
        MoveToNextPage(block);
        moved = true;
        break;
      }
      // Tables are looked at only once the blocks have settled, since moving a block also shifts
      // the tables after it.
      if (!moved) {
        for (QTextTable *table : keeps_.tables) {
          const QRectF r = layout->frameBoundingRect(table);
          // A table taller than a page has to break somewhere, so it is left as it is.
          if (r.height() >= pageHeight || page(r.top() + 1) == page(r.bottom() - 1)) continue;
          // The block before the table leads into it; it moves along.
          QTextBlock lead = doc_.findBlock(table->firstPosition() - 1);
          // With the lead already at the top of a page, a break before it gains nothing.
          if (!lead.isValid() || std::fmod(layout->blockBoundingRect(lead).top(), pageHeight) < 1)
            continue;
          MoveToNextPage(lead);
          moved = true;
          break;
        }
      }
      // A pass without a move leaves the layout unchanged, so a further pass would find the same.
      if (!moved) return;
    }
  }

private:
  // Margins, paddings and borders of Qt's text layout are given in pixels of 96 an inch, which it
  // scales to the device.
  static double Pt(double points) { return points / 72.0 * 96; }
  // Takes millimetres and returns layout pixels: Px(2) is about 7.6.
  static double Px(double mm) { return mm / 25.4 * 96; }

  void MoveToNextPage(const QTextBlock &block) {
    QTextCursor c(block);
    QTextBlockFormat f;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Merging changes the break policy alone; setting the format would lose the block's margins,
    // alignment and background.
    c.mergeBlockFormat(f);
  }

  // A paragraph at the end of the document.
  void Block(const QTextBlockFormat &b, const std::string &markup, const QTextCharFormat &c,
             bool keepWithNext) {
    // A new QTextDocument already holds one empty block. The first paragraph takes it over, as
    // inserting another would leave a blank line at the top.
    if (first_)
      cursor_.setBlockFormat(b);
    else
      cursor_.insertBlock(b, c);
    first_ = false;
    // Read after the insertion, when the cursor stands in the new block.
    if (keepWithNext) keeps_.blocks.push_back(cursor_.block().blockNumber());
    InsertRuns(cursor_, markup, c);
  }

  void Box(const std::string &markup) {
    QTextFrameFormat f;
    f.setBorder(Pt(0.5));
    f.setBorderBrush(Grey);
    f.setBackground(BoxShade);
    f.setPadding(Pt(4));
    f.setTopMargin(Pt(5));
    f.setBottomMargin(Pt(5));
    // insertFrame leaves the cursor inside the frame, so the text that follows goes into the box.
    cursor_.insertFrame(f);
    InsertRuns(cursor_, markup, CharFormat(10.5));
    // Steps out of the frame; without this the next item would land inside the box.
    cursor_ = doc_.rootFrame()->lastCursorPosition();
    first_ = false;
  }

  void Table(const std::vector<std::string> &rows) {
    std::vector<std::vector<std::string>> cells = TableCells(rows);
    // The first row sets the number of columns. The loops below read n cells from every row, so no
    // row may be shorter. A table without cells inserts nothing.
    const int n = cells.empty() ? 0 : static_cast<int>(cells[0].size());
    if (n == 0) return;
    // Done before the columns are measured, so that the widths are worked out from the same text
    // that is inserted.
    for (auto &row : cells)
      for (std::string &cell : row)
        cell = KeepValuesTogether(cell);
    const std::vector<bool> numeric = NumericColumns(cells);
    // Set as the Word report sets it: the same text width (172 mm, 9750 twips), the same
    // column widths and size.
    const TTableLayout set = LayOutTable(cells, TextWidthTwips);
    QTextTableFormat f;
    // Qt repeats this row at the top of each page that the table runs on to.
    f.setHeaderRowCount(1);
    f.setBorder(Pt(0.4));
    f.setBorderBrush(Grey);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(0);
    f.setTopMargin(Pt(3));
    f.setBottomMargin(Pt(6));
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    // Shares of the text width need no conversion from twips to device units: 1950 twips of about
    // 9751 are 20 percent.
    for (const double w : set.width)
      widths.append(QTextLength(QTextLength::PercentageLength, 100.0 * w / TextWidthTwips));
    f.setColumnWidthConstraints(widths);
    // The gap is in twips, 20 to a point: 80 twips are 4 points, about 5.3 layout pixels.
    const double gap = Pt(set.gap / 20.0);
    QTextTable *table = cursor_.insertTable(static_cast<int>(cells.size()), n, f);
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
      for (int j = 0; j < n; ++j) {
        QTextTableCell cell = table->cellAt(k, j);
        // Starts from the format the cell has, because setFormat below replaces the whole of it.
        QTextTableCellFormat cf = cell.format().toTableCellFormat();
        cf.setLeftPadding(gap);
        cf.setRightPadding(gap);
        cf.setTopPadding(Pt(0.5));
        cf.setBottomPadding(Pt(0.5));
        cf.setBorder(Pt(0.4));
        cf.setBorderBrush(Grey);
        cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        if (k == 0) cf.setBackground(HeaderShade);
        cell.setFormat(cf);
        // A new cell holds one empty block, which is formatted and filled in place.
        QTextCursor c = cell.firstCursorPosition();
        QTextBlockFormat b;
        b.setAlignment(numeric[static_cast<size_t>(j)] ? Qt::AlignRight : Qt::AlignLeft);
        c.setBlockFormat(b);
        // The size comes in half points, so 19 is set as 9.5 points. Row 0 is the header and is
        // bold.
        InsertRuns(c, cells[static_cast<size_t>(k)][static_cast<size_t>(j)],
                   CharFormat(set.halfPoints / 2.0, k == 0));
      }
    // The 1 is the header row: a table with up to KeepTogetherRows rows below it is kept on one
    // page, a longer one may break.
    if (cells.size() <= KeepTogetherRows + 1) keeps_.tables.push_back(table);
    cursor_ = doc_.rootFrame()->lastCursorPosition();
    first_ = false;
  }

  void Figure(const TFigureVector &v, int index, const TDocItem &item) {
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignHCenter);
    b.setTopMargin(Pt(6));
    b.setBottomMargin(Pt(2));
    if (first_)
      cursor_.setBlockFormat(b);
    else
      cursor_.insertBlock(b);
    first_ = false;
    // The block after this one is the caption, so keeping with the next block holds the picture
    // and its caption on one page.
    keeps_.blocks.push_back(cursor_.block().blockNumber());
    QTextCharFormat f;
    // The object type leads the layout to the handler registered under the same number, and the
    // two properties tell that handler what to draw.
    f.setObjectType(FigureObject);
    f.setProperty(FigureNumber, item.figure);
    f.setProperty(FigureIndex, index);
    (void)v;
    // One replacement character stands for the whole picture; the layout gives it the size that
    // intrinsicSize returns.
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), f);
    QTextBlockFormat caption;
    caption.setAlignment(Qt::AlignHCenter);
    caption.setBottomMargin(Pt(8));
    cursor_.insertBlock(caption);
    InsertRuns(cursor_, item.text, CharFormat(9.5, false, QColor(0x4B, 0x55, 0x60), true));
  }

  QTextDocument &doc_;
  QTextCursor cursor_;
  // True until an item has been put into the document.
  bool first_ = true;
  TKeeps keeps_;
};

} // namespace

// Lays the whole report out as one strip, then paints it page by page, each time with the header
// and footer around a window on the strip. The PDF is built in memory and returned as bytes.
std::string PdfReport(const TParamValues &params, const TResults &results, const TDoc &report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the writer before bytes is read below, so the PDF is complete by then.
    QPdfWriter writer(&buffer);
    writer.setResolution(Dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With no margins of the writer's own, coordinates count from the corner of the paper, and the
    // Mm offsets below place everything.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QString::fromUtf8(WordReportTitle));
    writer.setCreator(QStringLiteral("Talvoren"));

    // Filled completely before the layout starts, in the same item order in which ComposeItems
    // counts its figures.
    std::vector<TFigureVector> figures;
    for (int i = 0; i < report.Count(); ++i) {
      const TDocItem &item = report.Item(i);
      if (item.kind == dkFigure)
        figures.push_back(FigureVector(params, results, item.figure, item.width, item.height));
    }

    // The text area is 172 by 255 mm, about 4063 by 6024 units.
    const double textW = Mm(PageW - MarginL - MarginR), textH = Mm(PageH - MarginT - MarginB);
    QTextDocument doc;
    // Set before any text goes in, so that the layout measures at the writer's 600 units an inch
    // and its positions can be painted without scaling.
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDocumentMargin(0);
    doc.setPageSize(QSizeF(textW, textH));
    QFont base = ReportFont();
    base.setPointSizeF(10.5);
    doc.setDefaultFont(base);
    TFigureObject objects(params, results, figures);
    // Has to come before Compose, whose closing layout already asks for the figure sizes.
    doc.documentLayout()->registerHandler(FigureObject, &objects);
    TComposer composer(doc);
    composer.Compose(report, figures);
    composer.Paginate(textH);

    const std::string logoBytes = LogoPng();
    const QImage logo = QImage::fromData(reinterpret_cast<const uchar *>(logoBytes.data()),
                                         static_cast<int>(logoBytes.size()));
    // Counted after Paginate, since its breaks can add pages and the footer prints the total.
    const int pages = doc.pageCount();
    QPainter painter(&writer);
    if (!painter.isActive()) throw TFault("PDF se ne može napraviti.");
    QFont small = ReportFont();
    small.setPointSizeF(8);
    for (int p = 0; p < pages; ++p) {
      // The writer opens with its first page, so a new one is asked for only from the second on.
      if (p > 0) writer.newPage();
      // Header: the logo at the left, the title flush right, a thin rule under them.
      const double headerBottom = Mm(MarginT - 5);
      if (!logo.isNull()) {
        // The width follows from the proportions of the image: 300 by 100 pixels give 22.5 by 7.5
        // mm.
        const double h = Mm(7.5), w = h * logo.width() / logo.height();
        painter.drawImage(QRectF(Mm(MarginL), headerBottom - h - Mm(1), w, h), logo);
      }
      painter.setFont(small);
      painter.setPen(Grey);
      painter.drawText(QRectF(Mm(MarginL), headerBottom - Mm(6), textW, Mm(5)),
                       Qt::AlignRight | Qt::AlignBottom, QString::fromUtf8(WordReportTitle));
      painter.setPen(QPen(Grey, Mm(0.2)));
      painter.drawLine(QPointF(Mm(MarginL), headerBottom),
                       QPointF(Mm(MarginL) + textW, headerBottom));
      // Footer.
      painter.drawText(QRectF(0, Mm(PageH - MarginB + 6), Mm(PageW), Mm(5)), Qt::AlignHCenter,
                       QStringLiteral("Stranica %1 od %2").arg(p + 1).arg(pages));
      // The page's part of the text.
      painter.save();
      // The clip is set before the translation, in page coordinates. It leaves 2 mm at each side
      // for borders on the edge of the text, but none above or below, where the neighbouring pages
      // would show.
      painter.setClipRect(QRectF(Mm(MarginL) - Mm(2), Mm(MarginT), textW + Mm(4), textH));
      // Brings the strip's part for page p to the top margin: for p = 2 the strip moves up by 510
      // mm and down by 22.
      painter.translate(Mm(MarginL), Mm(MarginT) - p * textH);
      QAbstractTextDocumentLayout::PaintContext context;
      // The same window in the coordinates of the strip, so the layout can pass over what lies
      // outside it.
      context.clip = QRectF(-Mm(2), p * textH, textW + Mm(4), textH);
      doc.documentLayout()->draw(&painter, context);
      // Drops the clip and the translation, which would otherwise displace the next page's header.
      painter.restore();
    }
    painter.end();
  }
  // The size is passed because a PDF may contain zero bytes, at which a plain C string would end.
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void ExportPdfReport(const std::string &path, const TParamValues &params, const TResults &results,
                     const TDoc &report) {
  // The report is built before the write begins, so a fault while building it leaves the file at
  // path untouched.
  WriteFileAtomically(path, PdfReport(params, results, report));
}

#include "pdf_report.moc"
