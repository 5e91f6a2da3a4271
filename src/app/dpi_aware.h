// Screen scaling: every size of the window is given at 96 dots per inch and converted to the
// screen's resolution one number at a time.
#pragma once

// a·b/c rounded to the nearest integer, halves away from zero; c must not be zero.
int MulDivRound(int a, int b, int c);

// v pixels at 96 dpi converted to a screen of dpi dots per inch.
inline int ScaleDpiAt(int v, int dpi) {
  return MulDivRound(v, dpi, 96);
}

// The screen's logical dots per inch (96 without a screen).
int ScreenDpi();

// v pixels at 96 dpi converted to the screen the program runs on.
int ScaleDpi(int v);

// The device pixels per logical pixel of the primary screen (1 without a screen).
double ScreenPixelRatio();
