// Keys and focus of the in-place field.
#include "app/in_place_edit.h"

#include <QKeyEvent>

TInPlaceEdit::TInPlaceEdit(QWidget *parent) : QLineEdit(parent) {}

void TInPlaceEdit::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    event->accept();
    if (OnCommit) OnCommit();
    return;
  case Qt::Key_Escape:
    event->accept();
    if (OnCancel) OnCancel();
    return;
  default:
    QLineEdit::keyPressEvent(event);
  }
}

void TInPlaceEdit::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  // A context menu of the field's own takes the focus only for a moment.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (OnCommit) OnCommit();
}
