// The elementary functions of the calculation, the drawings and the model, computed with the
// four operations and the square root only, so that every platform and C library gives the same
// bits: a wall's numbers, drawing and model are the same files on Linux and on Windows.
#pragma once

// Each is within about one unit in the last place of the exact value. For finite arguments
// they raise the floating-point exceptions of their <cmath> namesakes: overflow only when the
// result overflows, division by zero for a pole, invalid only outside the domain.
double Sin(double x);
double Cos(double x);
double Tan(double x);
double Atan(double x);
// The angle of the point (x, y) in (−π, π], with the signed zeros and infinities of atan2.
double Atan2(double y, double x);
double Exp(double x);
// x to the power y, with the special values of pow (a negative x only to an integer power).
double Pow(double x, double y);
double Cbrt(double x);
// sqrt(x² + y²) without overflow or underflow on the way.
double Hypot(double x, double y);
