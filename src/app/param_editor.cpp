// The parameter editor's rows, their values and which of them apply.
#include "app/param_editor.h"

#include "app/dpi_aware.h"
#include "doc/format.h"
#include "input/pzid_file.h"
#include "report/html_writer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cmath>

namespace {

// Light red behind a number field whose text is no number.
const QColor BadNumberColor(0xFF, 0xC0, 0xC0);
const QColor GroupCaptionColor(0x1F, 0x5F, 0x8B);

// A label showing a markup text (sub- and superscripts, symbols, bold and colours).
QLabel *MarkupLabel(const char *markup, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setTextFormat(Qt::RichText);
  label->setText(QString::fromStdString(HtmlRuns(markup)));
  return label;
}

// The value of a choice or switch parameter as a whole number, halves to even.
long Whole(double v) {
  return std::lrint(v);
}

// Which parameters apply, by the current choices: key switch, drained or undrained foundation
// soil, passive resistance or key, seismic situation and the enhanced earth-pressure types.
bool ParamApplies(const TParamValues &p, int i) {
  const auto at = [&](const char *key) { return Whole(p[FindParam(key)]); };
  switch (i) {
  case 10:
  case 11:
  case 12:
  case 13:
  case 80:
  case 81:
    return at("useKey") == 1;
  case 27:
  case 28:
    return at("drn") == 0;
  case 29:
    return at("drn") != 0;
  case 31:
  case 32:
    return at("usePas") == 1 || at("useKey") == 1;
  case 51:
  case 52:
  case 53:
  case 54:
  case 55:
  case 56:
  case 57:
    return at("eq") == 1;
  case 40:
    return at("kType") == 2;
  case 42:
    return at("kTypeS") == 2;
  default:
    return true;
  }
}

} // namespace

std::string EditorNumber(double x) {
  std::string s = FormatNum(4, x);
  if (s.find(',') != std::string::npos) {
    while (!s.empty() && s.back() == '0')
      s.pop_back();
    if (!s.empty() && s.back() == ',') s.pop_back();
  }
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

void TParamEditor::BuildEditors() {
  const auto place = [](QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(ScaleDpi(left), ScaleDpi(top), ScaleDpi(width), ScaleDpi(height));
  };
  int y = 6;
  for (int g = 0; g < int(GroupNames.size()); ++g) {
    auto *caption = MarkupLabel(GroupNames[g], this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    QPalette pal = caption->palette();
    pal.setColor(QPalette::WindowText, GroupCaptionColor);
    caption->setPalette(pal);
    place(caption, 6, y, 440, 22);
    y += 24;
    for (int i = 0; i < ParamCount; ++i) {
      const TParDef &d = ParDefs[i];
      if (d.group != g) continue;
      names_[i] = MarkupLabel(d.label, this);
      place(names_[i], 14, y, 280, 20);
      if (d.kind == pkChoice) {
        auto *list = new QComboBox(this);
        for (int n = 0; n < ChoiceCount(i); ++n)
          list->addItem(QString::fromStdString(ChoiceText(i, n)));
        place(list, 296, y - 1, 150, 21);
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
        numbers_[i] = field;
        auto *unit = MarkupLabel(d.unit, this);
        place(unit, 382, y, 60, 20);
      }
      y += 24;
    }
    y += 6;
  }
  setMinimumSize(ScaleDpi(452), ScaleDpi(y));
}

void TParamEditor::FillEditors(const TParamValues &params) {
  struct TUpdating {
    bool &flag;
    explicit TUpdating(bool &f) : flag(f) { flag = true; }
    ~TUpdating() { flag = false; }
  } updating(updating_);
  for (int i = 0; i < ParamCount; ++i) {
    if (choices_[i]) {
      const long n = Whole(params[i]);
      choices_[i]->setCurrentIndex(n >= 0 && n < choices_[i]->count() ? int(n) : -1);
    } else if (numbers_[i]) {
      numbers_[i]->setText(QString::fromStdString(EditorNumber(params[i])));
      numbers_[i]->setPalette(QPalette());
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
      QPalette pal;
      if (value)
        params[i] = *value;
      else
        pal.setColor(QPalette::Base, BadNumberColor);
      numbers_[i]->setPalette(pal);
    }
  }
}

void TParamEditor::UpdateEnabled(const TParamValues &params) {
  for (int i = 0; i < ParamCount; ++i) {
    const bool on = ParamApplies(params, i);
    if (choices_[i]) choices_[i]->setEnabled(on);
    if (numbers_[i]) numbers_[i]->setEnabled(on);
    if (names_[i]) names_[i]->setEnabled(on);
  }
}
