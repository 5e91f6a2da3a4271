// The utilisation η = E_d/R_d of a verification: the one pass limit used by the status texts,
// the summary and every check, and the value of a verification that cannot be established.
#pragma once

// A check passes when its utilisation is at most this, everywhere the same.
constexpr double EtaLimit = 1.0001;
// NaN fails the comparison, so an undefined utilisation never passes.
constexpr bool CheckOk(double eta) {
  return eta <= EtaLimit;
}

// The utilisation (and the crack width or Φ behind it) of a verification that cannot be
// established, for instance with zero resistance; far above EtaLimit, so it always fails.
constexpr double NotEstablished = 99;
static_assert(!CheckOk(NotEstablished));
