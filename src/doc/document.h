// The report as a flat, ordered list of typed items. The calculation writes into the document of
// its pass through the Add... methods; a pass without a document writes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TDocKind : uint8_t {
  dkTitle = 0,
  dkHeading = 1,
  dkSubheading = 2,
  dkPara = 3,
  dkEq = 4,
  dkNote = 5,
  dkBox = 6,
  dkTable = 7,
  dkFigure = 8,
  dkRule = 9
};

// The figures by their numbers (the report's captions number them in the order they appear).
enum TFigureId : int {
  fgGeometry = 1,  // geometry with clickable dimensions
  fgActions,       // characteristic actions with clickable loads
  fgPressure,      // earth pressure and passive resistance
  fgContact,       // contact stress under the footing
  fgMoments,       // bending moments M_Ed
  fgShear,         // shear forces V_Ed
  fgReinforcement, // cross-section with reinforcement
  fgSliding,       // sliding model with shear key
};

class TDocItem {
public:
  TDocItem(TDocKind kind, std::string text) : kind(kind), text(std::move(text)) {}
  TDocKind kind;
  std::string text;                               // markup; a figure's caption
  std::unique_ptr<std::vector<std::string>> rows; // only for dkTable: header, then body rows
  int figure = 0;                                 // a TFigureId
  double width = 0, height = 0;                   // cm
};

class TDoc {
public:
  void Clear();
  int Count() const;
  // Throws std::out_of_range outside 0..Count()-1.
  TDocItem &Item(int index) const;
  TDocItem &AddItem(TDocKind kind, const std::string &text);
  TDocItem &AddTitle(const std::string &text);
  TDocItem &AddHeading(const std::string &text);
  TDocItem &AddSubheading(const std::string &text);
  TDocItem &AddPara(const std::string &text);
  TDocItem &AddEq(const std::string &text);
  TDocItem &AddNote(const std::string &text);
  TDocItem &AddBox(const std::string &text);
  TDocItem &AddRule();
  TDocItem &BeginTable(const std::string &header);
  void AddRow(const std::string &row);
  void EndTable();
  TDocItem &AddFigure(int figure, const std::string &caption, double width, double height);
  // Moves every item of other behind this document's items; other is left empty.
  void TakeItems(TDoc &other);

private:
  std::vector<std::unique_ptr<TDocItem>> items_;
  TDocItem *openTable_ = nullptr;
};

// A table row split at every tab; the text after the last tab is always a cell.
std::vector<std::string> SplitTabs(const std::string &row);
