// The small field that opens over a clicked value of the input figure: Enter commits, Escape
// cancels, losing the focus commits.
#pragma once

#include <QLineEdit>

#include <functional>

class TInPlaceEdit : public QLineEdit {
public:
  explicit TInPlaceEdit(QWidget *parent = nullptr);

  std::function<void()> OnCommit;
  std::function<void()> OnCancel;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
};
