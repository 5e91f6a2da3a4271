// The editor of the 83 parameters on the input page: one row per parameter in its group, a
// number field or a choice list, greyed out where the parameter does not apply.
#pragma once

#include "input/parameters.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

// The text of a number field: four decimals at most, trailing zeros dropped, decimal comma
// (0.25 gives "0,25", 10 gives "10").
std::string EditorNumber(double x);
// A typed number with a decimal comma or point and blanks around it; empty when it is none.
std::optional<double> ParseEditorNumber(const std::string &text);

class TParamEditor : public QWidget {
public:
  // updating is the window's flag that is set while values are written into the controls;
  // typed runs after each keystroke in a number field, chosen after a choice.
  TParamEditor(bool &updating, std::function<void()> typed, std::function<void()> chosen,
               QWidget *parent = nullptr);

  // Creates the rows; called once.
  void BuildEditors();
  // Shows params in the controls, then greys out what does not apply.
  void FillEditors(const TParamValues &params);
  // Takes the controls' contents into params: a text that is no number keeps the old value and
  // turns its field light red.
  void ReadEditors(TParamValues &params);
  // Greys out the rows that do not apply to params.
  void UpdateEnabled(const TParamValues &params);

  // The value control of parameter i: a QLineEdit for a number, a QComboBox for a choice.
  QLineEdit *NumberField(int i) const { return numbers_[i]; }
  QComboBox *ChoiceList(int i) const { return choices_[i]; }
  QLabel *NameLabel(int i) const { return names_[i]; }

private:
  bool &updating_;
  std::function<void()> typed_, chosen_;
  std::array<QLabel *, ParamCount> names_{};
  std::array<QLineEdit *, ParamCount> numbers_{};
  std::array<QComboBox *, ParamCount> choices_{};
};
