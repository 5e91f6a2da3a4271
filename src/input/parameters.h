// The 83-row parameter table and the one parameter set built on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int ParamCount = 83;

enum TParKind : uint8_t { pkNumber = 0, pkChoice = 1 };

struct TParDef {
  const char *key;     // short ASCII name: the .pzid key and the key of clickable figure values
  const char *label;   // editor caption in inline markup, UTF-8
  const char *unit;    // unit caption in inline markup; empty for choices
  uint8_t group;       // editor group, index into GroupNames
  double defaultValue; // for a choice the default option index
  TParKind kind;
  const char *options; // option texts joined by '|'; empty for a number
};

// 83 doubles in table order; a choice holds its zero-based option index.
using TParamValues = std::array<double, ParamCount>;

extern const std::array<TParDef, ParamCount> ParDefs;
extern const std::array<const char *, 11> GroupNames;

void LoadDefaults(TParamValues &values);
// Parameter number of key (ASCII case ignored), -1 when none matches.
int FindParam(const std::string &key);
int ChoiceCount(int i);
// Option n of parameter i; empty when n is out of range.
std::string ChoiceText(int i, int n);
// True when x is one of the option indices of choice parameter i: a whole number from 0 to
// ChoiceCount(i) - 1. False for a number parameter and for NaN.
bool IsOptionIndex(int i, double x);
