// Annex F bearing of the strip footing: Phi of (F.2) and the limits of its validity, with values
// evaluated separately from HRN EN 1998-5, (F.1) to (F.5) and Table F.1.
#include "calc/seismic_bearing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct TBearingCase {
  const char *name;
  bool undrained;
  double gF, S, ag, cu, phi, vf, M, Hn, V, B;
  bool ok;
  double Phi, F, Nmax;
};

// Phi, F and N_max worked out separately; 99 where a limit of (F.2) is exceeded.
const TBearingCase Cases[] = {
    {"drained", false, 19, 1.2, 0.16, 0, 25, 1.08, 60, 80, 300, 3.6, true, 1.091201803582395,
     0.343121, 1198.197307},
    {"undrained", true, 19, 1.2, 0.16, 50, 0, 1.0, 40, 60, 300, 3.6, true, 0.1090778974023927,
     0.262656, 925.486678},
    // Signs of M and H do not matter.
    {"drained, negative M and H", false, 19, 1.2, 0.16, 0, 25, 1.08, -60, -80, 300, 3.6, true,
     1.091201803582395, 0.343121, 1198.197307},
    {"drained, no H and M", false, 19, 1.2, 0.16, 0, 25, 1.0, 0, 0, 300, 3.6, true, 0, 0.343121,
     1109.441951},
    {"undrained, no H and M", true, 19, 1.2, 0.16, 50, 0, 1.0, 0, 0, 300, 3.6, true, 0, 0.262656,
     925.486678},
    {"drained, soil inertia 1 - mF^k <= 0", false, 19, 1.2, 0.5, 0, 25, 1.0, 10, 10, 100, 3.6,
     false, 99, 1.072253, 1109.441951},
    {"drained, N >= (1 - mF^k)^k'", false, 19, 1.2, 0.16, 0, 25, 1.0, 10, 10, 3000, 3.6, false, 99,
     0.343121, 1109.441951},
    {"drained, lifted footing V = 0", false, 19, 1.2, 0.16, 0, 25, 1.0, 10, 10, 0, 3.6, false, 99,
     0.343121, 1109.441951},
    {"drained, vf <= 0 gives N_max <= 0", false, 19, 1.2, 0.16, 0, 25, -0.1, 10, 10, 100, 3.6,
     false, 99, 0.343121, -110.9441951},
    {"undrained, soil inertia 1 - mF^k <= 0", true, 20, 1.0, 0.5, 5, 0, 1.0, 10, 10, 10, 3.0, false,
     99, 6.0, 77.12389},
    {"undrained, 1 - fF <= 0", true, 20, 1.0, 0.5, 10, 0, 1.0, 10, 10, 10, 3.0, false, 99, 3.0,
     154.24778},
    {"undrained, N >= (1 - mF^k)^k'", true, 19, 1.2, 0.16, 50, 0, 1.0, 10, 10, 900, 3.6, false, 99,
     0.262656, 925.486678},
    {"undrained, c_u below 1e-6", true, 20, 1.0, 0.16, 1e-9, 0, 1.0, 10, 10, 10, 3.0, false, 99,
     9.6e6, 1.5424778e-8},
};

TEST(SeismicBearing, PhiAndLimitsOfAnnexF) {
  for (const TBearingCase &c : Cases) {
    SCOPED_TRACE(c.name);
    TWallInput in;
    in.drn = c.undrained;
    in.gF = c.gF;
    const TSeismicBearing b = SeismicBearing(in, c.S, c.ag, c.cu, c.phi, c.vf, c.M, c.Hn, c.V, c.B);
    EXPECT_EQ(b.ok, c.ok);
    EXPECT_NEAR(b.Phi, c.Phi, 1e-9);
    EXPECT_NEAR(b.F, c.F, 1e-6 * std::max(1.0, c.F));
    EXPECT_NEAR(b.Nmax, c.Nmax, 1e-6 * std::max(1.0, std::abs(c.Nmax)));
  }
}

} // namespace
