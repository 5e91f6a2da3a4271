// Editing the blue values of the input figure in place: hit rectangles of the last drawing,
// the field centred on the clicked value, commit and cancel.
#include "app/main_window.h"

#include "app/figure_view.h"
#include "app/in_place_edit.h"
#include "app/param_editor.h"

#include <QTabBar>

#include <algorithm>

namespace {

// Key of the footing width, drawn clickable; a typed width sets the heel length.
const char *const FootingWidthKey = "B";

bool Contains(const THitRect &r, const QPoint &p) {
  return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
}

// The topmost rectangle at p (the last drawn wins); -1 when none.
int HitAt(const std::vector<THitRect> &hits, const QPoint &p) {
  for (int k = int(hits.size()) - 1; k >= 0; --k)
    if (Contains(hits[k], p)) return k;
  return -1;
}

// How many rectangles before k carry the same key: finds the same value in a new drawing.
int Ordinal(const std::vector<THitRect> &hits, int k) {
  return int(std::count_if(hits.begin(), hits.begin() + k,
                           [&](const THitRect &r) { return r.key == hits[k].key; }));
}

const THitRect *Nth(const std::vector<THitRect> &hits, const std::string &key, int n) {
  for (const THitRect &r : hits)
    if (r.key == key && n-- == 0) return &r;
  return nullptr;
}

} // namespace

void TMainForm::FigureMouseMove(const QPoint &at) {
  const bool over = HitAt(hitRects_, at) >= 0;
  if (over && inputView_->cursor().shape() != Qt::PointingHandCursor)
    inputView_->setCursor(Qt::PointingHandCursor);
  else if (!over && inputView_->testAttribute(Qt::WA_SetCursor))
    inputView_->unsetCursor();
}

void TMainForm::FigureMouseDown(const QPoint &at) {
  const int k = HitAt(hitRects_, at);
  if (k < 0) return;
  THitRect hit = hitRects_[k];
  // An entry just committed by this click (the field lost its focus) changed the figure: take
  // the same value in the new drawing, where it now stands.
  if (!figValid_[0]) {
    const int n = Ordinal(hitRects_, k);
    inputView_->repaint();
    if (const THitRect *moved = Nth(hitRects_, hit.key, n)) hit = *moved;
  }
  double value = 0;
  if (hit.key == FootingWidthKey) {
    value = project_.Results().geo.B;
  } else {
    const int i = FindParam(hit.key);
    if (i < 0) return;
    value = project_.Params()[i];
  }
  editKey_ = hit.key;
  inPlaceEdit_->setText(QString::fromStdString(EditorNumber(value)));
  const int w = inPlaceEdit_->width(), h = inPlaceEdit_->height();
  int left = std::max(0, (hit.Left + hit.Right) / 2 - w / 2);
  int top = std::max(0, (hit.Top + hit.Bottom) / 2 - h / 2);
  // Kept inside the view, so a value at its right or bottom edge can still be edited.
  left = std::min(left, std::max(0, inputView_->width() - w));
  top = std::min(top, std::max(0, inputView_->height() - h));
  inPlaceEdit_->move(left + inputView_->x(), top + inputView_->y());
  inPlaceOpen_ = true;
  inPlaceEdit_->show();
  inPlaceEdit_->raise();
  inPlaceEdit_->setFocus(Qt::MouseFocusReason);
  inPlaceEdit_->selectAll();
}

void TMainForm::CloseInPlaceField() {
  if (inPlaceEdit_->hasFocus()) inputView_->setFocus(Qt::OtherFocusReason);
  inPlaceEdit_->hide();
}

void TMainForm::CancelInPlace() {
  if (!inPlaceOpen_) return;
  inPlaceOpen_ = false;
  CloseInPlaceField();
}

void TMainForm::CommitInPlace() {
  if (!inPlaceOpen_) return;
  inPlaceOpen_ = false;
  CloseInPlaceField();
  const auto typed = ParseEditorNumber(inPlaceEdit_->text().toStdString());
  if (!typed) return;
  int target = -1;
  double value = *typed;
  if (editKey_ == FootingWidthKey) {
    // The heel takes what the width leaves beside the toe and the stem, by the values now in
    // the editors.
    TParamValues params = project_.Params();
    editor_->ReadEditors(params);
    value = *typed - params[pnB1] - params[pnTBot];
    if (!(value > 0)) return;
    target = pnB3;
  } else {
    target = FindParam(editKey_);
    if (target < 0) return;
  }
  editor_->ShowNumber(target, value);
  Recompute();
}
