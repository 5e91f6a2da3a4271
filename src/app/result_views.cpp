// The views filled from the results after every recomputation: error label, figure views,
// summary list, report page, schedule grid and status line.
#include "app/main_window.h"

#include "app/dpi_aware.h"
#include "app/figure_view.h"
#include "app/report_view.h"
#include "app/view_texts.h"
#include "app/wait_cursor.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "project/pictures/report_files.h"
#include "qtcanvas/figure_pictures.h"
#include "report/table_cells.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

QString Q(const std::string &s) {
  return QString::fromStdString(s);
}

// Fills a table's rows with the texts, replacing every row it had. A column of numbers stands
// flush right, as in the report.
template <size_t N>
void FillTable(QTableWidget &table, const std::vector<std::array<std::string, N>> &rows) {
  std::vector<std::vector<std::string>> cells(1, std::vector<std::string>(N));
  for (const auto &row : rows)
    cells.emplace_back(row.begin(), row.end());
  const std::vector<bool> numeric = NumericColumns(cells);
  table.setRowCount(0);
  table.setRowCount(int(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < N; ++c) {
      auto *item = new QTableWidgetItem(Q(rows[r][c]));
      if (numeric[c]) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table.setItem(int(r), int(c), item);
    }
}

} // namespace

void TMainForm::RefreshViews() {
  errorLabel_->setText(Q(ErrorLabelText(project_.Results())));
  InvalidateFigures();

  summaryList_->setUpdatesEnabled(false);
  const std::vector<TSummaryRow> summary = SummaryRows(project_.Results());
  std::vector<std::array<std::string, 7>> cells;
  cells.reserve(summary.size());
  for (const TSummaryRow &row : summary)
    cells.push_back(row.cells);
  FillTable(*summaryList_, cells);
  for (size_t r = 0; r < summary.size(); ++r)
    if (summary[r].red)
      for (int c = 0; c < summaryList_->columnCount(); ++c)
        summaryList_->item(int(r), c)->setForeground(QColor(Qt::red));
  summaryList_->setUpdatesEnabled(true);

  reportDirty_ = true;
  if (pages_->currentIndex() == pgReport) RefreshReport();

  FillTable(*scheduleGrid_, ScheduleGridRows(project_.Params(), project_.Results()));

  statusText_->setText(Q(WindowStatusText(project_.Results())));
}

void TMainForm::InvalidateFigures() {
  figValid_.fill(false);
  inputView_->update();
  diagramView_->update();
  drawingView_->update();
}

void TMainForm::PaintFigure(TFigureView &view, QPainter &painter, int slot, bool interactive,
                            int figure) {
  // The bitmap has the view's size in device pixels: on a screen that Qt scales by a device
  // pixel ratio the figure is drawn at the full resolution and the click rectangles are
  // taken back to the view's pixels.
  const qreal ratio = std::max<qreal>(view.devicePixelRatioF(), 1.0);
  const int w = std::max(10, int(std::lround(view.width() * ratio)));
  const int h = std::max(10, int(std::lround(view.height() * ratio)));
  QImage &cache = figCache_[slot];
  if (!(figValid_[slot] && cache.width() == w && cache.height() == h)) {
    cache = QImage(w, h, QImage::Format_RGB32);
    try {
      std::vector<THitRect> hits;
      RenderFigure(cache, figure, project_.Params(), project_.Results(), ScreenDpi() / 96.0 * ratio,
                   interactive, interactive ? &hits : nullptr);
      if (interactive) {
        for (THitRect &r : hits) {
          r.Left = int(r.Left / ratio), r.Top = int(r.Top / ratio);
          r.Right = int(std::ceil(r.Right / ratio)), r.Bottom = int(std::ceil(r.Bottom / ratio));
        }
        hitRects_ = std::move(hits);
      }
      cache.setDevicePixelRatio(ratio);
      figValid_[slot] = true;
    } catch (const std::exception &) {
      // A figure that cannot be drawn stays white; the fault was the calculation's to report.
      cache = QImage(w, h, QImage::Format_RGB32);
      cache.fill(Qt::white);
      cache.setDevicePixelRatio(ratio);
    }
  }
  painter.drawImage(0, 0, cache);
}

void TMainForm::RefreshReport() {
  if (!reportDirty_) return;
  reportDirty_ = false;
  const bool ok = Guarded([&] {
    TWaitCursor wait;
    const QString folder = TempFolder();
    // Pictures of earlier builds go; the new names keep the web view from showing stale ones.
    QDir dir(folder);
    for (const QString &old : dir.entryList({QStringLiteral("fig_*.png")}, QDir::Files))
      if (!dir.remove(old))
        throw TFault("Datoteka \"" + dir.filePath(old).toStdString() + "\" se ne može obrisati.");
    ++figCounter_;
    WriteFilesTogether(ReportPageFiles(folder.toStdString(), figCounter_,
                                       ScreenDpi() / 96.0 * ScreenPixelRatio(), project_.Params(),
                                       project_.Results(), project_.Report()));
    reportView_->LoadPage(folder + "proracun.html");
  });
  // A page that could not be written is built again when the page is next shown.
  if (!ok) reportDirty_ = true;
}
