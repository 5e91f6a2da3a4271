// The parameter editor's rows, their values and which of them apply.
#include "app/param_editor.h"

#include "app/dpi_aware.h"
#include "app/markup_label_view.h"
#include "app/view_texts.h"
#include "doc/format.h"
#include "doc/markup.h"
#include "input/param_applies.h"
#include "input/pzid_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWheelEvent>

#include <cmath>

namespace {

// Light red behind a number field whose text is no number.
const QColor BadNumberColor(0xFF, 0xC0, 0xC0);
// Group captions: bold, dark blue.
constexpr TColor GroupCaptionColor = 0x8B5F1F; // #1F5F8B, red in the lowest byte

// A choice value as an option index, halves to even; false when it is no whole number in
// range of an int (a value read from a file may be anything).
bool OptionIndex(double v, long &n) {
  if (!std::isfinite(v) || std::fabs(v) > 1e9) return false;
  n = std::lrint(v);
  return true;
}

// A choice list that changes its choice by the wheel only when it has the focus: the panel
// scrolls with the wheel, and scrolling past a list must never change the design.
class TChoiceList : public QComboBox {
public:
  using QComboBox::QComboBox;

protected:
  void wheelEvent(QWheelEvent *event) override {
    if (hasFocus())
      QComboBox::wheelEvent(event);
    else
      event->ignore(); // on to the scrolling panel
  }
};

} // namespace

std::string EditorNumber(double x) {
  std::string s = FormatNum(4, x);
  if (s.find(',') != std::string::npos) {
    while (s.back() == '0')
      s.pop_back();
    if (s.back() == ',') s.pop_back();
  }
  if (s == "-0") s = "0"; // a tiny negative value rounded away
  return s;
}

std::optional<double> ParseEditorNumber(const std::string &text) {
  std::string s = text;
  for (char &c : s)
    if (c == ',') c = '.';
  const auto blank = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b]))
    ++b;
  while (e > b && blank(s[e - 1]))
    --e;
  if (b == e) return std::nullopt;
  return NumberFromText(std::string_view(s).substr(b, e - b));
}

TParamEditor::TParamEditor(bool &updating, std::function<void()> typed,
                           std::function<void()> chosen, QWidget *parent)
    : QWidget(parent), updating_(updating), typed_(std::move(typed)), chosen_(std::move(chosen)) {}

QWidget *TParamEditor::ValueControl(int i) const {
  if (choices_[i]) return choices_[i];
  return numbers_[i];
}

void TParamEditor::BuildEditors() {
  // Each coordinate scaled on its own, so rows stay on whole pixels at any resolution.
  const auto place = [](QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(ScaleDpi(left), ScaleDpi(top), ScaleDpi(width), ScaleDpi(height));
  };
  int y = 6;
  const auto addCaption = [&](const std::string &text) {
    auto *caption = new TMarkupLabelView(text, this);
    caption->SetBold(true);
    caption->SetColor(GroupCaptionColor);
    place(caption, 6, y, 440, 22);
    captions_.push_back(caption);
    y += 24;
  };
  // The project's data: what the documents carry, not the calculation.
  addCaption("Podaci o projektu");
  for (int f = 0; f < ProjectFieldCount; ++f) {
    auto *name = new TMarkupLabelView(EscapeMarkup(ProjectFields[f].label), this);
    place(name, 14, y, 140, 20);
    auto *field = new QLineEdit(this);
    place(field, 156, y - 1, 290, 21);
    field->setMaxLength(int(ProjectTextLimit));
    field->setProperty("project", f);
    const QString tip = QString::fromUtf8(ProjectFields[f].label) + " (" +
                        QString::fromLatin1(ProjectFields[f].key) +
                        "): tekst na prvoj stranici proračuna i u zaglavlju nacrta";
    name->setToolTip(tip);
    field->setToolTip(tip);
    connect(field, &QLineEdit::editingFinished, this, [this] {
      if (!updating_ && projectEdited_) projectEdited_();
    });
    texts_[f] = field;
    y += 24;
  }
  y += 6;
  for (int g = 0; g < int(GroupNames.size()); ++g) {
    addCaption(GroupNames[g]);
    for (int i = 0; i < ParamCount; ++i) {
      const TParDef &d = ParDefs[i];
      if (d.group != g) continue;
      names_[i] = new TMarkupLabelView(d.label, this);
      place(names_[i], 14, y, 280, 20);
      if (d.kind == pkChoice) {
        auto *list = new TChoiceList(this);
        for (int n = 0; n < ChoiceCount(i); ++n)
          list->addItem(QString::fromStdString(ChoiceText(i, n)));
        place(list, 296, y - 1, 150, 21);
        list->setFocusPolicy(Qt::StrongFocus);
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
          if (!updating_ && chosen_) chosen_();
        });
        choices_[i] = list;
      } else {
        auto *field = new QLineEdit(this);
        place(field, 296, y - 1, 80, 21);
        connect(field, &QLineEdit::textChanged, this, [this] {
          if (!updating_ && typed_) typed_();
        });
        // Enter does not wait for the pause.
        connect(field, &QLineEdit::returnPressed, this, [this] {
          if (!updating_ && chosen_) chosen_();
        });
        // A number typed as "1.20" reads "1,2" once the field is left.
        connect(field, &QLineEdit::editingFinished, this, [this, i] {
          if (const auto x = ParseEditorNumber(numbers_[i]->text().toStdString()))
            if (numbers_[i]->text().toStdString() != EditorNumber(*x)) ShowNumber(i, *x);
        });
        numbers_[i] = field;
        units_[i] = new TMarkupLabelView(d.unit, this);
        place(units_[i], 382, y, 60, 20);
      }
      ValueControl(i)->setProperty("param", i);
      const QString tip = QString::fromStdString(ParamToolTip(i));
      names_[i]->setToolTip(tip);
      ValueControl(i)->setToolTip(tip);
      if (units_[i]) units_[i]->setToolTip(tip);
      y += 24;
    }
    y += 6;
  }
  setMinimumSize(ScaleDpi(452), ScaleDpi(y));
  resize(minimumSize());
}

void TParamEditor::SetBad(int i, bool bad) {
  if (bad_[i] == bad) return; // the palette only when the state changes: no needless repaint
  bad_[i] = bad;
  QPalette pal;
  if (bad) pal.setColor(QPalette::Base, BadNumberColor);
  numbers_[i]->setPalette(pal);
}

void TParamEditor::ShowNumbersAsComputed(const TParamValues &params) {
  for (int i = 0; i < ParamCount; ++i) {
    QLineEdit *field = numbers_[i];
    if (!field || bad_[i] || field->hasFocus()) continue;
    if (field->text().toStdString() != EditorNumber(params[i])) ShowNumber(i, params[i]);
  }
}

void TParamEditor::ShowNumber(int i, double value) {
  if (!numbers_[i]) return;
  const bool was = updating_;
  updating_ = true;
  numbers_[i]->setText(QString::fromStdString(EditorNumber(value)));
  updating_ = was;
  SetBad(i, false);
}

void TParamEditor::FillEditors(const TParamValues &params) {
  struct TUpdating {
    bool &flag;
    explicit TUpdating(bool &f) : flag(f) { flag = true; }
    ~TUpdating() { flag = false; }
  } updating(updating_);
  for (int i = 0; i < ParamCount; ++i) {
    if (choices_[i]) {
      long n = -1;
      if (!OptionIndex(params[i], n) || n < 0 || n >= choices_[i]->count()) n = -1;
      choices_[i]->setCurrentIndex(int(n));
    } else if (numbers_[i]) {
      numbers_[i]->setText(QString::fromStdString(EditorNumber(params[i])));
      SetBad(i, false);
    }
  }
  UpdateEnabled(params);
}

void TParamEditor::ReadEditors(TParamValues &params) {
  for (int i = 0; i < ParamCount; ++i) {
    if (choices_[i]) {
      if (choices_[i]->currentIndex() >= 0) params[i] = choices_[i]->currentIndex();
    } else if (numbers_[i]) {
      const auto value = ParseEditorNumber(numbers_[i]->text().toStdString());
      if (value) params[i] = *value;
      SetBad(i, !value);
    }
  }
}

void TParamEditor::UpdateEnabled(const TParamValues &params) {
  for (int i = 0; i < ParamCount; ++i) {
    if (!names_[i]) continue;
    const bool on = ParamApplies(params, i);
    ValueControl(i)->setEnabled(on);
    names_[i]->SetColor(on ? clWindowText : clGrayText);
  }
}

void TParamEditor::FillProjectInfo(const TProjectInfo &info) {
  const bool was = updating_;
  updating_ = true;
  for (int f = 0; f < ProjectFieldCount; ++f)
    if (texts_[f] && texts_[f]->text().toStdString() != info[f])
      texts_[f]->setText(QString::fromStdString(info[f]));
  updating_ = was;
}

void TParamEditor::ReadProjectInfo(TProjectInfo &info) const {
  for (int f = 0; f < ProjectFieldCount; ++f)
    if (texts_[f]) info[f] = texts_[f]->text().toStdString();
}
