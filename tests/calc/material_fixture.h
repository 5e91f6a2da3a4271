// Hand-set material records of two concrete classes with B500 steel (γ_c = 1,5, γ_s = 1,15),
// so that section tests can be followed with a calculator.
#pragma once

#include "calc/materials.h"

inline TMaterial C25() {
  TMaterial m;
  m.fck = 25;
  m.fctm = 2.6;
  m.Ecm = 31;
  m.fcd = 25 / 1.5;
  m.fyd = 500 / 1.15;
  m.fyk = 500;
  m.Es = 200000;
  m.fctk05 = 1.8;
  return m;
}

inline TMaterial C30() {
  TMaterial m;
  m.fck = 30;
  m.fctm = 2.9;
  m.Ecm = 33;
  m.fcd = 20;
  m.fyd = 500 / 1.15;
  m.fyk = 500;
  m.Es = 200000;
  m.fctk05 = 2.0;
  return m;
}
