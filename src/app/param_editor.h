// The editor of the input page: first the project's data (a text field per field), then the 84
// parameters: a caption per group, one row per parameter with its markup label, a number field
// with its unit or a choice list; rows that do not apply to the current choices are greyed out.
#pragma once

#include "input/param_applies.h"
#include "input/parameters.h"
#include "input/project_info.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class TMarkupLabelView;

// The text of a number field: four decimals at most, trailing zeros dropped, decimal comma
// (0.25 gives "0,25", 10 gives "10").
std::string EditorNumber(double x);
// A typed number with a decimal comma or point and blanks around it; empty when it is none.
std::optional<double> ParseEditorNumber(const std::string &text);

class TParamEditor : public QWidget {
public:
  // updating is the window's flag that is set while values are written into the controls;
  // typed runs after each keystroke in a number field, chosen after a choice and after Enter
  // in a number field.
  TParamEditor(bool &updating, std::function<void()> typed, std::function<void()> chosen,
               QWidget *parent = nullptr);

  // Creates the group captions and the rows; called once.
  void BuildEditors();
  // projectEdited runs when a project text field is left or Enter is pressed in it.
  void SetProjectEdited(std::function<void()> projectEdited) {
    projectEdited_ = std::move(projectEdited);
  }
  // The project's data into its fields, and the fields' texts into info.
  void FillProjectInfo(const TProjectInfo &info);
  void ReadProjectInfo(TProjectInfo &info) const;
  QLineEdit *ProjectField(int field) const { return texts_[field]; }
  // Shows params in the controls (a choice outside its options leaves the list without a
  // selection), then greys out what does not apply.
  void FillEditors(const TParamValues &params);
  // Takes the controls' contents into params: a text that is no number keeps the old value and
  // turns its field light red; a list without a selection keeps the value too.
  void ReadEditors(TParamValues &params);
  // Greys out the rows that do not apply to params.
  void UpdateEnabled(const TParamValues &params);

  // After a recomputation: every number field but the one being typed in (and those holding
  // no number) shows its value in the program's format ("1.2" becomes "1,2").
  void ShowNumbersAsComputed(const TParamValues &params);
  // Writes value into parameter i's number field without the change event (nothing for a
  // choice).
  void ShowNumber(int i, double value);

  // The value control of parameter i: a QLineEdit for a number, a QComboBox for a choice.
  QLineEdit *NumberField(int i) const { return numbers_[i]; }
  QComboBox *ChoiceList(int i) const { return choices_[i]; }
  QWidget *ValueControl(int i) const;
  TMarkupLabelView *NameLabel(int i) const { return names_[i]; }
  TMarkupLabelView *UnitLabel(int i) const { return units_[i]; }
  const std::vector<TMarkupLabelView *> &GroupCaptions() const { return captions_; }

private:
  void SetBad(int i, bool bad);

  bool &updating_;
  std::function<void()> typed_, chosen_, projectEdited_;
  std::array<QLineEdit *, ProjectFieldCount> texts_{};
  std::vector<TMarkupLabelView *> captions_;
  std::array<TMarkupLabelView *, ParamCount> names_{};
  std::array<TMarkupLabelView *, ParamCount> units_{};
  std::array<QLineEdit *, ParamCount> numbers_{};
  std::array<QComboBox *, ParamCount> choices_{};
  std::array<bool, ParamCount> bad_{};
};
