// Seismic situation: the case values of both spectrum types and both signs of k_v, the governing
// cases and their check rows, section 8 of the report and the stem forces at a depth. Reference
// values were worked out separately from HRN EN 1998-5 (7.1)-(7.3), (E.1)-(E.4) and Annex F.
#include "calc/seismic.h"

#include "calc/results.h"
#include "doc/document.h"
#include "input/parameters.h"
#include "report/compute.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

// The default wall: 4 m stem on a 3.6 m footing with a key, drained soil, k_v taken into account.
TWallInput Wall(const std::function<void(TWallInput &)> &change = {}) {
  // Nothing is assigned to gRd here, so it keeps whatever the struct gives it. The reference Phi
  // of the default wall matches ground class 0 (factor 1.0), and the Annex F test sets the class
  // itself.
  TWallInput in;
  // The footing width is b1 + tBot + b3 = 1 + 0.4 + 2.2 = 3.6 m. Half of it is the lever for e =
  // 1.8 - x_R, and a third of it, 1.2 m, is the limit behind etaE. Changing one of these widths
  // invalidates the reference tables below.
  in.h = 4, in.tTop = 0.25, in.tBot = 0.4, in.L = 10, in.b1 = 1, in.b3 = 2.2;
  in.df = 0.5, in.d1 = 0.4, in.d3 = 0.4;
  in.useKey = true, in.kx = 1, in.kh = 0.5, in.kbt = 0.4, in.kbb = 0.4, in.hf = 1, in.beta = 0;
  in.gc = 25, in.drn = false, in.gF = 19, in.phiF = 30, in.cF = 0, in.cuF = 0;
  in.usePas = false, in.etaP = 0.5, in.useDa = true;
  in.gB = 19, in.phiB = 30, in.cB = 0, in.dV = 0, in.dWr = 0.67, in.OCR = 1;
  in.kType = 0, in.kappa = 0.5, in.kTypeS = 1, in.kappaS = 0.5;
  // With psi2 = 0 the surcharge qQ = 10 drops out of the seismic combination, so the static thrust
  // is soil weight alone: 0.5·19·4.5²·0.4091 = 78.71 kN/m, where 4.5 m is h + df.
  in.qG = 0, in.qQ = 10, in.Vg = 0, in.Hg = 0, in.Vq = 0, in.Hq = 0, in.psi2 = 0;
  // Ground type index 1 is B, with soil factors 1.2 and 1.35. The reference k_h values follow as
  // 0.16·1.2 = 0.192 and 0.16·1.35 = 0.216, since gI and r are both 1.
  in.eq = true, in.agR = 0.16, in.gI = 1, in.gt = 1, in.r = 1, in.kvUse = true;
  // The 1.25 acts on the tangent, not on the angle: tan 30° / 1.25 = 0.4619, which gives the
  // 24.79° expected throughout. In undrained soil 60/1.4 gives c_u,d = 42.86.
  in.EMphi = 1.25, in.EMcu = 1.4, in.A1G = 1.35, in.A1Gf = 1, in.A1Q = 1.5, in.A2G = 1;
  in.A2Gf = 1, in.A2Q = 1.3, in.M2phi = 1.25, in.M2c = 1.25, in.M2cu = 1.4, in.R3 = 1;
  in.EGd = 1.1, in.EGs = 0.9, in.EQd = 1.5, in.Ephi = 1.25;
  // The change runs after the defaults, so it overrides them. An empty std::function must be
  // skipped, because calling one throws std::bad_function_call; the default argument and the {}
  // entries of the stem table rely on this.
  if (change) change(in);
  return in;
}

// Switches on the inputs that the default wall leaves at zero: sloping backfill, wall friction,
// permanent surcharge and forces at the top of the stem. With psi2 = 0.3 the variable loads now
// count in part, so the surcharge is 5 + 0.3·10 = 8. With kvUse off there are two cases instead of
// four.
void NoKeyPassiveSlope(TWallInput &in) {
  in.useKey = false, in.usePas = true, in.beta = 10, in.dV = 20, in.qG = 5, in.psi2 = 0.3;
  in.Vg = 20, in.Hg = 5, in.Vq = 10, in.Hq = 4, in.kvUse = false, in.hf = 1.2, in.gt = 3;
}
// Ground type index 2 has soil factors 1.15 and 1.5, hence k_h = 0.184 and 0.24. Without the key
// the sliding plane is the footing base, so undrained sliding resistance depends on the effective
// width there.
void UndrainedNoKey(TWallInput &in) {
  in.useKey = false, in.usePas = true, in.drn = true, in.cuF = 60, in.gt = 2;
}
// The stronger shaking on ground type index 4 (k_h = 0.25·1.4 = 0.35 and 0.25·1.6 = 0.4) pushes
// the resultant out of the footing in the upward cases, which covers negative x_R.
void UndrainedKey(TWallInput &in) {
  in.drn = true, in.cuF = 60, in.gt = 4, in.agR = 0.25;
}

// Case values: k_h, k_v, vf, theta [deg], K_AE, E_AE, dE, z_AE, V_d, H_d, M_stb, M_dst, x_R, e,
// K_pE, R_p, H_d (sliding), R_d, eta sliding, eta e, Phi.
struct TRefCase {
  // The tables fill these members by position, and since they share one type a swapped pair would
  // still compile. Keep this order in step with the rows. Theta is in degrees here, while the
  // computed case holds radians.
  double kh, kv, vf, theta, KAE, EAE, dE, zAE, Vd, Hd, MStb, MDst, xR, e, KpE, Rp, HdS, Rd, etaS,
      etaE, Phi;
};

// Rows follow the order of s.cases: type 1 down, type 1 up, type 2 down, type 2 up. First row
// traced: k_v = 0.5·0.192 = 0.096, vf = 1.096, theta = atan(0.192/1.096) = 9.94°, V_d =
// 263.94·1.096 = 289.28, H_d = 114.72 + 0.192·263.94 = 165.39, and eta sliding = 198.14/(149.00 +
// 14.78) = 1.210.
const TRefCase DefaultWallCases[] = {
    {0.192,
     0.096,
     1.096,
     9.93638994342833,
     0.5440810589332944,
     114.71568270867259,
     36.00900683942983,
     1.7354233919189381,
     289.27824,
     165.39216270867257,
     606.4474880000001,
     300.6438631925813,
     1.0571262629619802,
     0.7428737370380198,
     2.1474256296052823,
     14.784885877166444,
     198.13757964033653,
     149.001005554935,
     1.2097353313394263,
     0.6190614475316832,
     2.815954374665541},
    {0.192,
     0.096,
     0.904,
     11.990834979039251,
     0.5807224498253963,
     100.99169908178521,
     22.285023212542455,
     1.6654964473453573,
     238.60175999999996,
     151.6681790817852,
     500.2085120000001,
     269.7649000320847,
     0.9658085169527477,
     0.8341914830472523,
     2.0764139778718156,
     11.791570843748135,
     181.1943899775126,
     122.89863961830403,
     1.3452677024998978,
     0.6951595692060436,
     3.183785307693226},
    {0.21600000000000003, 0.07128000000000001, 1.07128,
     11.399592008428511,  0.5697345903608682,  117.41517169364951,
     38.708495824406754,  1.7472540085709831,  282.75364319999994,
     174.42621169364952,  592.7692198400001,   319.4131614087794,
     0.9667640541694735,  0.8332359458305265,  2.0973428126536557,
     14.114376872013375,  208.53444209092532,  145.64032594059375,
     1.305341491796564,   0.6943632881921055,  3.104815884357318},
    {0.21600000000000003, 0.07128000000000001, 0.92872,
     13.092981950607934,  0.6022936858546871,  107.60730167194988,
     28.900625802707125,  1.701431213451573,   245.12635679999994,
     164.61834167194988,  513.8867801600001,   297.3454538599552,
     0.8833865485820531,  0.9166134514179469,  2.0361931350400915,
     11.879360375907144,  196.42596058265417,  126.25931923264528,
     1.4219475757208053,  0.7638445428482892,  3.427749057010487},
};

// One row per spectrum type, because k_v is off and vf stays 1. H_d and the sliding H_d agree in
// both rows: without a key there is no soil block below the base to add thrust or inertia.
const TRefCase NoKeyPassiveSlopeCases[] = {
    {0.21600000000000003,
     0.0,
     1.0,
     12.188633201931884,
     0.7894303805716362,
     212.15910452981976,
     97.98553909653589,
     2.0808865252623643,
     367.09491772821025,
     268.34337753317226,
     846.9280136914778,
     575.8381808149971,
     0.7384734023400186,
     1.0615265976599815,
     2.0693151887267383,
     7.439757165149522,
     268.34337753317226,
     169.55387965482055,
     1.5161187845759618,
     0.8846054980499846,
     5.028882202964402},
    {0.28800000000000003,
     0.0,
     1.0,
     16.066400535196664,
     1.2067528706715087,
     324.3143597350116,
     210.1407943017277,
     2.2110187896474485,
     399.00038007641837,
     395.44807277781564,
     961.7876781450268,
     881.6045191913217,
     0.20096010670051997,
     1.59903989329948,
     1.9179688691190937,
     6.8956255259221475,
     395.44807277781564,
     184.2903814751065,
     2.0683944341998206,
     1.3325332444162334,
     8.012548460691463},
};

// K_pE is 0 although R_p is not, because the undrained passive resistance comes from c_u,d. First
// row: 0.5·(½·19·1.092·0.65² + 2·42.86·0.65) = 30.05. R_d is c_u,d times the effective width,
// 42.86·2·1.0783 = 92.43, so it shrinks as the eccentricity grows.
const TRefCase UndrainedNoKeyCases[] = {
    {0.184,
     0.092,
     1.092,
     9.56439296616287,
     0.5378768243274916,
     112.99366705536131,
     34.286991186118556,
     1.7275812800817387,
     282.76248000000004,
     160.63862705536133,
     597.6821760000001,
     292.7675119726309,
     1.078342020579849,
     0.721657979420151,
     0.0,
     30.048650357142858,
     160.63862705536133,
     92.42931604970136,
     1.3115716382957894,
     0.6013816495167925,
     0.9844820024877934},
    {0.184,
     0.092,
     0.908,
     11.455476054737526,
     0.5707568933203367,
     99.69781647606979,
     20.99114060682703,
     1.6579107347742075,
     235.11752,
     147.3427764760698,
     496.9738240000001,
     262.851848169225,
     0.9957657593137895,
     0.8042342406862105,
     0.0,
     29.679385357142856,
     147.3427764760698,
     85.35135079832483,
     1.280899187473958,
     0.6701952005718421,
     0.8934791806114217},
    {0.24,
     0.0792,
     1.0792,
     12.537801630985351,
     0.5912417629856268,
     122.74835277938526,
     44.0416769101425,
     1.7690973600433866,
     279.448048,
     184.89395277938524,
     590.6763776,
     344.40826685168474,
     0.8812661691890412,
     0.9187338308109588,
     0.0,
     30.022962357142855,
     184.89395277938524,
     75.53710021620354,
     1.7515521331840365,
     0.765611525675799,
     1.4573824672683235},
    {0.24,
     0.0792,
     0.9208,
     14.608714873153366,
     0.6346371107031136,
     112.41891968912776,
     33.712243819885,
     1.7249103881698218,
     238.431952,
     174.56451968912776,
     503.97962240000004,
     321.1670423986054,
     0.7667285297458565,
     1.0332714702541437,
     0.0,
     29.705073357142858,
     174.56451968912776,
     65.71958826393055,
     1.8293438690127592,
     0.8610595585451197,
     1.409560012480204},
};

// R_d is the same in the four rows because the plane through the key bottom uses the full width:
// 42.86·3.6 = 154.29. Two rows have a negative x_R, so the resultant lies outside the footing and
// etaE exceeds 1.5, yet V_d stays positive and the base does not count as lifted.
const TRefCase UndrainedKeyCases[] = {
    {0.35,
     0.175,
     1.175,
     16.587338556927413,
     0.6827441095241323,
     154.32790523190332,
     75.62122936266056,
     1.867502701062198,
     310.12949999999995,
     246.7069052319033,
     650.1604000000001,
     473.34972986985036,
     0.5701188378730491,
     1.229881162126951,
     0.0,
     56.666917410714284,
     293.5472780640781,
     154.2857142857143,
     1.3915317182982925,
     1.024900968439126,
     2.9614934046431776},
    {0.35,
     0.175,
     0.825,
     22.98871680208064,
     0.9402504814073598,
     149.22656624761117,
     70.51989037836842,
     1.8544269570340193,
     217.75049999999993,
     241.60556624761114,
     456.4956,
     461.8717171551931,
     -0.024689344709624424,
     1.8246893447096244,
     0.0,
     54.468261160714285,
     287.2493287007545,
     154.2857142857143,
     1.3760184834155158,
     1.520574453924687,
     3.5520026453393614},
    {0.4,
     0.132,
     1.1320000000000001,
     19.46121234689875,
     0.7702317426566964,
     167.73221125073482,
     89.02553538149206,
     1.8980699415946354,
     298.78007999999994,
     273.3082112507348,
     626.3672960000001,
     529.9582684122213,
     0.32267555316197405,
     1.477324446838026,
     0.0,
     56.39679678571429,
     324.81280401325284,
     154.2857142857143,
     1.5417169767030647,
     1.2311037056983551,
     3.898132016032992},
    {0.4,
     0.132,
     0.868,
     24.741644063140335,
     1.1652865832272012,
     194.58130159715293,
     115.87462572791017,
     1.9466306298837308,
     229.09991999999994,
     300.1573015971529,
     480.28870400000005,
     590.3687216916621,
     -0.48048911449494225,
     2.280489114494942,
     0.0,
     54.73838178571428,
     357.95982913228755,
     154.2857142857143,
     1.7125290139274854,
     1.900407595412452,
     5.7724731808812155},
};

// The tolerance is relative above 1 and absolute below it. An expected 289.28 may differ by about
// 2.9e-7, while an expected 0 still allows 1e-9, where a purely relative bound would demand an
// exact match.
void ExpectRel(double actual, double expected, const char *what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

// The array is taken by reference so that N is deduced from the table, which ties the expected
// number of cases to its rows. The size assertion comes first because the loop indexes s.cases up
// to N; on failure it leaves this function only, and the calling test goes on.
template <size_t N> void ExpectCases(const TSeismic &s, const TRefCase (&ref)[N]) {
  ASSERT_EQ(s.cases.size(), N);
  for (size_t i = 0; i < N; ++i) {
    SCOPED_TRACE("case " + std::to_string(i) + ": " + s.cases[i].text);
    const TSeismicCase &c = s.cases[i];
    const TRefCase &r = ref[i];
    ExpectRel(c.kh, r.kh, "kh");
    ExpectRel(c.kv, r.kv, "kv");
    ExpectRel(c.vf, r.vf, "vf");
    // The computed angle is in radians and is converted to the degrees of the reference table
    // before comparing.
    ExpectRel(c.theta * 180 / std::numbers::pi, r.theta, "theta");
    ExpectRel(c.KAE, r.KAE, "KAE");
    ExpectRel(c.EAE, r.EAE, "EAE");
    ExpectRel(c.dE, r.dE, "dE");
    ExpectRel(c.zAE, r.zAE, "zAE");
    ExpectRel(c.Vd, r.Vd, "Vd");
    ExpectRel(c.Hd, r.Hd, "Hd");
    ExpectRel(c.MStb, r.MStb, "MStb");
    ExpectRel(c.MDst, r.MDst, "MDst");
    ExpectRel(c.xR, r.xR, "xR");
    ExpectRel(c.e, r.e, "e");
    ExpectRel(c.KpE, r.KpE, "KpE");
    ExpectRel(c.Rp, r.Rp, "Rp");
    ExpectRel(c.HdS, r.HdS, "HdS");
    ExpectRel(c.Rd, r.Rd, "Rd");
    ExpectRel(c.etaSlide, r.etaS, "etaSlide");
    ExpectRel(c.etaE, r.etaE, "etaE");
    ExpectRel(c.Phi, r.Phi, "Phi");
    EXPECT_FALSE(c.lifted);
  }
}

TEST(SeismicSituation, CaseValuesWithKeyDrainedAndVerticalAcceleration) {
  const TWallInput in = Wall();
  // The last argument is the depth at which the stem forces are wanted. Depth 0 is the top of the
  // stem, where they vanish, which is why ME and VE are compared with exactly 0 at the end of this
  // test.
  const TSeismic s = ComputeSeismic(in, BuildGeo(in), 0);
  EXPECT_DOUBLE_EQ(s.ag, 0.16);
  ExpectRel(s.phiB, 24.79128089714489, "phiB");
  ExpectRel(s.Ka, 0.40913151848859136, "Ka");
  ExpectRel(s.Est, 78.70667586924276, "Est");
  // The soil beside the key, between the footing base and the key bottom, slides with the wall:
  // (3.6 - 0.4)·0.5·19 = 30.4 kN/m. The key's own weight is already part of W.
  ExpectRel(s.Wblock, 30.4, "Wblock");
  // Sliding takes the earth pressure down to the key bottom, 4.5 + 0.5 = 5.0 m, whereas the thrust
  // E_AE used for eccentricity and bearing ends at the base, 4.5 m.
  ExpectRel(s.Hs, 5.0, "Hs");
  // The expected height equals hf plus the key depth, 1.5 m, less 0.35 m, a tenth of the 3.5 m
  // between the two ground levels. The wall without a key follows the same arithmetic: 1.2 - 0.33
  // = 0.87.
  ExpectRel(s.hpE, 1.15, "hpE");
  ExpectRel(s.W, 263.94, "W");
  EXPECT_TRUE(s.passive);
  ExpectCases(s, DefaultWallCases);
  EXPECT_EQ(s.cases[0].text, "spektar tipa 1, k_v dolje");
  EXPECT_EQ(s.cases[1].text, "spektar tipa 1, k_v gore");
  EXPECT_EQ(s.cases[2].text, "spektar tipa 2, k_v dolje");
  EXPECT_EQ(s.cases[3].text, "spektar tipa 2, k_v gore");
  EXPECT_EQ(s.ME, 0);
  EXPECT_EQ(s.VE, 0);
}

TEST(SeismicSituation, CaseValuesWithoutKeyPassiveSlopeTopForcesAndNoVerticalAcceleration) {
  const TWallInput in = Wall(NoKeyPassiveSlope);
  const TSeismic s = ComputeSeismic(in, BuildGeo(in), 0);
  // The input dV = 20° is cut to two thirds of the design friction angle, 2/3·24.79° = 16.53°. The
  // default wall has dV = 0 and so does not reach this limit.
  ExpectRel(s.delta, 16.527520598096594, "delta");
  ExpectRel(s.Ka, 0.42483249262842504, "Ka");
  ExpectRel(s.Est, 114.17356543328387, "Est");
  ExpectRel(s.hpE, 0.87, "hpE");
  EXPECT_EQ(s.Wblock, 0);
  ExpectCases(s, NoKeyPassiveSlopeCases);
  EXPECT_EQ(s.cases[0].text, "spektar tipa 1");
  EXPECT_EQ(s.cases[1].text, "spektar tipa 2");
}

TEST(SeismicSituation, CaseValuesInUndrainedSoil) {
  {
    SCOPED_TRACE("without key, passive resistance taken into account");
    const TWallInput in = Wall(UndrainedNoKey);
    ExpectCases(ComputeSeismic(in, BuildGeo(in), 0), UndrainedNoKeyCases);
  }
  {
    SCOPED_TRACE("with key");
    const TWallInput in = Wall(UndrainedKey);
    ExpectCases(ComputeSeismic(in, BuildGeo(in), 0), UndrainedKeyCases);
  }
}

TEST(SeismicSituation, AnnexFTakesTheForcesOnTheFootingBaseAndTheModelFactor) {
  // Default wall, type 2 with k_v upwards: V = H_d at the base less the passive resistance in
  // front of the footing above its base (h = 1,15 - 0,5 = 0,65 m of the 1,15 m in front of the
  // key): R_p,0 = 0,5·½·19·0,9287·K_pE·0,65² with K_pE(13,093°, 24,79°) = 2,0362. Φ worked out
  // separately from (F.2) for γ_Rd = 1,0, 1,15 and 1,5.
  const struct {
    // The index soil selects the ground class stored in gRd, and gRd here is the model factor
    // expected for it. Classes 0 and 3 share 1.0 and classes 1 and 4 share 1.15, so the report
    // text is what tells those pairs apart.
    int soil;
    double gRd, Phi;
    const char *text;
  } classes[] = {
      {0, 1.0, 3.427749057010487, "za tlo (sr.) zbijeni pijesak: \\gamma_{Rd} = 1,00."},
      {1, 1.15, 3.8018099432803742, "za tlo rahli suhi pijesak: \\gamma_{Rd} = 1,15."},
      {2, 1.5, 4.894310874634294, "za tlo rahli zasićeni pijesak: \\gamma_{Rd} = 1,50."},
      {3, 1.0, 3.427749057010487, "za tlo neosjetljiva glina: \\gamma_{Rd} = 1,00."},
      {4, 1.15, 3.8018099432803742, "za tlo osjetljiva glina: \\gamma_{Rd} = 1,15."},
  };
  for (const auto &k : classes) {
    SCOPED_TRACE(k.soil);
    const TWallInput in = Wall([&](TWallInput &w) { w.gRd = k.soil; });
    const TSeismic s = ComputeSeismic(in, BuildGeo(in), 0);
    const TSeismicCase &c = s.cases[3];
    ExpectRel(s.hp0, 0.65, "hp0");
    // Passive resistance grows with the square of the height, so the part above the base is
    // 11.879·(0.65/1.15)² = 3.795. Only this part reduces the horizontal force for bearing; the
    // rest acts on the key below the base.
    ExpectRel(c.RpBase, 3.795107568106442, "RpBase");
    ExpectRel(c.Rp, 11.879360375907144, "Rp"); // the sliding block still counts it all
    ExpectRel(c.Hn, 164.61834167194988 - 3.795107568106442, "Hn");
    ExpectRel(c.bearing.gRd, k.gRd, "gRd");
    ExpectRel(c.Phi, k.Phi, "Phi");
    TReportCapture cap;
    SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
    // The printed F_r is a_g over the tangent of the design friction angle, 0.16/0.4619 = 0.346,
    // with no soil factor in it. The moment is V_d·e = 245.13·0.917, taken about the middle of the
    // footing.
    EXPECT_TRUE(cap.HasText("Mjerodavno (spektar tipa 2, k_v gore): N = V_d = 245,13 kN/m ; V = "
                            "max(0; 164,62 – 3,80) = 160,82 kN/m ; M = 245,13\\cdot 0,917 = 224,69 "
                            "kNm/m ; N_{max} = 996,14 kN/m ; F_r = 0,346"));
    EXPECT_TRUE(cap.HasText(k.text));
    ExpectRel(cap.res.checks[2].eta, k.Phi, "bearing row");
  }
  // Without a key all the passive soil stands above the base.
  const TWallInput in = Wall(NoKeyPassiveSlope);
  for (const TSeismicCase &c : ComputeSeismic(in, BuildGeo(in), 0).cases) {
    EXPECT_GT(c.Rp, 0);
    EXPECT_EQ(c.RpBase, c.Rp);
  }
}

TEST(SeismicSituation, SpectrumParametersForGroundTypesAToE) {
  // a_g = 1.2 * 0.2 = 0.24 g, r = 1.5; soil factor of type 1 and type 2 per ground type.
  const double S1[] = {1.0, 1.2, 1.15, 1.35, 1.4};
  const double S2[] = {1.0, 1.35, 1.5, 1.8, 1.6};
  for (int gt = 0; gt < 5; ++gt) {
    for (bool kvUse : {false, true}) {
      SCOPED_TRACE("ground type " + std::to_string(gt) + (kvUse ? ", k_v" : ""));
      const TWallInput in = Wall(
          [&](TWallInput &w) { w.gt = gt, w.kvUse = kvUse, w.agR = 0.2, w.gI = 1.2, w.r = 1.5; });
      const TSeismic s = ComputeSeismic(in, BuildGeo(in), 0);
      // For ground type index 1 this gives 0.24·1.2/1.5 = 0.192 and 0.24·1.35/1.5 = 0.216, the
      // same as the default wall, so importance factor and r are seen to enter as a plain product
      // and quotient.
      const double kh1 = 0.24 * S1[gt] / 1.5, kh2 = 0.24 * S2[gt] / 1.5;
      if (!kvUse) {
        ASSERT_EQ(s.cases.size(), 2u);
        EXPECT_NEAR(s.cases[0].kh, kh1, 1e-12);
        EXPECT_NEAR(s.cases[1].kh, kh2, 1e-12);
        for (const TSeismicCase &c : s.cases) {
          EXPECT_EQ(c.kv, 0);
          EXPECT_EQ(c.vf, 1);
          EXPECT_NEAR(c.theta, std::atan(c.kh), 1e-12);
        }
      } else {
        ASSERT_EQ(s.cases.size(), 4u);
        const double kh[] = {kh1, kh1, kh2, kh2};
        // The vertical share depends on the spectrum type: half of k_h for type 1 and 0.33 of it
        // for type 2. For ground type index 1 this is 0.096 and 0.0713.
        const double kv[] = {0.5 * kh1, 0.5 * kh1, 0.33 * kh2, 0.33 * kh2};
        for (size_t i = 0; i < 4; ++i) {
          EXPECT_NEAR(s.cases[i].kh, kh[i], 1e-12);
          EXPECT_NEAR(s.cases[i].kv, kv[i], 1e-12);
          // Even indices are the downward cases, which make the wall and soil heavier (1 + k_v),
          // and odd ones are the upward cases (1 - k_v). Other tests rely on this order when they
          // pick cases by index.
          EXPECT_NEAR(s.cases[i].vf, i % 2 == 0 ? 1 + kv[i] : 1 - kv[i], 1e-12);
        }
      }
    }
  }
}

TEST(SeismicSituation, StemForcesAtDepth) {
  // An empty change leaves the default wall as it is. The row with dWr = 0.5 shows that stem
  // forces depend on this friction input: less friction raises ME at 2 m from 16.99 to 17.25.
  // Doubling the depth from 2 m to 4 m raises VE by a factor of 3.74, a little under the 4 of a
  // purely triangular pressure.
  struct {
    const char *name;
    std::function<void(TWallInput &)> change;
    double z, ME, VE;
  } const rows[] = {
      {"default, z = 2", {}, 2.0, 16.994605389686612, 20.533464800215807},
      {"default, z = h", {}, 4.0, 125.1568431174929, 76.73385920086322},
      {"default, dWr 0.5", [](TWallInput &w) { w.dWr = 0.5; }, 2.0, 17.252942537397704,
       20.940793412131786},
      {"slope, surcharge, top forces", NoKeyPassiveSlope, 2.0, 51.444444416068215,
       49.29165386979261},
      {"slope, z = h", NoKeyPassiveSlope, 4.0, 276.5906322236063, 148.28415392670072},
      {"undrained key, larger a_g", UndrainedKey, 2.0, 28.60483505464924, 32.143694465178434},
      {"z = 0", {}, 0.0, 0.0, 0.0},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    const TWallInput in = Wall(r.change);
    const TSeismicStem f = SeismicStemForces(in, r.z);
    ExpectRel(f.ME, r.ME, "ME");
    ExpectRel(f.VE, r.VE, "VE");
  }
}

TEST(SeismicSituation, SectionEightAndCheckRowsOfTheDefaultWall) {
  const TWallInput in = Wall();
  TReportCapture cap;
  const TSeismicStem f = SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
  ExpectRel(f.ME, 125.1568431174929, "ME");

  const TDoc &doc = cap.doc;
  // Guards the fixed indices used below: item 0 is the heading, items 1 to 3 give the input and
  // static values, and item 4 is the sliding paragraph that appears for a wall with a key.
  ASSERT_GE(doc.Count(), 13);
  EXPECT_EQ(doc.Item(0).kind, dkHeading);
  EXPECT_EQ(doc.Item(0).text,
            "8. Potresna proračunska situacija (HRN EN 1998-5, 7.3 i Dodaci E i F)");
  EXPECT_EQ(doc.Item(1).text, "a_g = \\gamma_I\\cdot a_{gR} = 1,00\\cdot 0,160g = 0,160g (HRN EN "
                              "1998-1, 3.2.1(3)) ; tip temeljnog tla B ; r = 1,0 (HRN EN 1998-5, "
                              "Tablica 7.1)");
  EXPECT_EQ(
      doc.Item(2).text,
      "Prema HRN EN 1998-1/NA:2011/A1:2021 proračun se provodi za elastične spektre tipa 1 i "
      "tipa 2. Kombinacija G + A_{Ed} + \\psi_2\\cdot Q [HRN EN 1990, (6.12b)]; \\gamma_G = "
      "\\gamma_Q = 1,0; \\gamma_{\\phi`} = 1,25, \\gamma_{cu} = 1,40 (HRN EN 1998-5, 3.1(3)); "
      "suhi zasip, c` = 0 u tlaku tla (na strani sigurnosti).");
  EXPECT_EQ(doc.Item(3).text,
            "\\phi`_d = 24,79° (zasip), 24,79° (temeljno tlo) ; \\delta_d = min(\\delta_v; "
            "2/3\\cdot \\phi`_d) = 0,00° ; statički K_a = 0,4091 ; E_{st} = \\half \\gamma K_a "
            "H^2 + q\\cdot K_a\\cdot H = 78,71 kN/m");
  EXPECT_EQ(doc.Item(4).kind, dkPara);
  EXPECT_EQ(doc.Item(4).text,
            "Klizanje se dokazuje kao u stalnoj situaciji: klizna ploha kroz dno posmičnog zuba "
            "(y_s = -0,500 m), tlak tla do dubine H_s = H_v + h_z = 5,000 m, tlo u kliznom bloku "
            "W_s = 30,40 kN/m (s inercijskom silom k_h\\cdot W_s), pasivni otpor ispred bloka "
            "visine 1,150 m s potresnim koeficijentom K_{pE} [HRN EN 1998-5, (E.4)] i faktorom "
            "mobilizacije \\eta_p = 0,50.");

  const std::vector<std::string> &rows = cap.TableRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "Slučaj\tk_h\tk_v\t\\theta [°]\tK_{AE}\tE_{AE} [kN/m]\tV_d [kN/m]\tH_d "
                     "[kN/m]\tR_{p,d} [kN/m]\te [m]\t\\eta klizanje\t\\Phi nosivost");
  // The H_d column holds the sliding force on the plane through the key bottom, 198.14, not the
  // force at the footing base, 165.39, which enters eccentricity and bearing. R_p,d already
  // includes the mobilisation factor 0.50.
  EXPECT_EQ(rows[1], "spektar tipa 1, k_v dolje\t0,1920\t+0,0960\t9,936\t0,5441\t114,72\t289,28\t"
                     "198,14\t14,78\t0,743\t1,210\t2,816");
  // The report writes decimal commas, and the negative k_v carries an en dash rather than a
  // hyphen, so a search for this row has to use the same character.
  EXPECT_EQ(rows[2], "spektar tipa 1, k_v gore\t0,1920\t–0,0960\t11,991\t0,5807\t100,99\t238,60\t"
                     "181,19\t11,79\t0,834\t1,345\t3,184");
  EXPECT_EQ(rows[3], "spektar tipa 2, k_v dolje\t0,2160\t+0,0713\t11,400\t0,5697\t117,42\t282,75\t"
                     "208,53\t14,11\t0,833\t1,305\t3,105");
  EXPECT_EQ(rows[4], "spektar tipa 2, k_v gore\t0,2160\t–0,0713\t13,093\t0,6023\t107,61\t245,13\t"
                     "196,43\t11,88\t0,917\t1,422\t3,428");
  EXPECT_TRUE(cap.HasText("Klizanje: H_d = E_{h,s} + k_h(G_1 + G_2 + G_3 + W_s) + H_G + "
                          "\\psi_2 H_Q \\le R_d = [(\\Sigma G)(1 ± k_v) + E_{v,s}]tan\\phi`_d + "
                          "\\eta_p E_{pE} ; mjerodavno (spektar tipa 2, k_v gore): \\eta = 1,422 "
                          "\\cr\\bf NE ZADOVOLJAVA\\bf\\ck"));
  EXPECT_TRUE(cap.HasText("Mjerodavno (spektar tipa 2, k_v gore): \\Phi = 3,428 \\cr\\bf NE "
                          "ZADOVOLJAVA\\bf\\ck"));
  EXPECT_TRUE(cap.HasText("Nosivost (nekoherentno tlo): N_{max} = \\half \\gamma(1 ± k_v)B^2 "));
  // Last the member forces of every case, which section 9 takes where they govern.
  ASSERT_EQ(doc.Item(doc.Count() - 1).kind, dkTable);
  const std::vector<std::string> &members = *doc.Item(doc.Count() - 1).rows;
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0], "Slučaj\tPrednja peta M_{Ed} [kNm/m]\tPrednja peta V_{Ed} [kN/m]\t"
                        "Stražnja peta M_{Ed} [kNm/m]\tStražnja peta V_{Ed} [kN/m]\tZub M_{Ed} "
                        "[kNm/m]\tZub V_{Ed} [kN/m]");
  EXPECT_EQ(members[3], "spektar tipa 2, k_v dolje\t74,72\t138,12\t190,56\t132,21\t6,57\t24,05");

  // All three governed by type 2 with k_v upwards.
  const std::vector<TCheck> &checks = cap.res.checks;
  // The order of the three rows is fixed as sliding, eccentricity, bearing, and the other tests
  // address them by these indices. The upward type 2 case governs although its thrust is smaller
  // than downwards, because the lower vertical force costs more resistance than the smaller thrust
  // saves.
  ASSERT_EQ(checks.size(), 3u);
  const std::string combo = "G + A_{Ed} + \\psi_2 Q – spektar tipa 2, k_v gore";
  EXPECT_EQ(checks[0].name, "Klizanje (potres)");
  EXPECT_EQ(checks[0].combo, combo);
  EXPECT_EQ(checks[0].unit, "kN/m");
  EXPECT_EQ(checks[0].clause, "HRN EN 1998-5, 7.3");
  EXPECT_EQ(checks[0].decimals, 2);
  ExpectRel(checks[0].Ed, 196.42596058265417, "Ed");
  // The resistance in the check row is base friction plus passive resistance, 126.26 + 11.88 =
  // 138.14, so eta is 196.43/138.14 = 1.422. The case itself keeps the two parts in Rd and Rp.
  ExpectRel(checks[0].Rd, 126.25931923264528 + 11.879360375907144, "Rd");
  ExpectRel(checks[0].eta, 1.4219475757208053, "eta");
  EXPECT_EQ(checks[1].name, "Ekscentricitet (potres)");
  EXPECT_EQ(checks[1].combo, combo);
  EXPECT_EQ(checks[1].unit, "m");
  EXPECT_EQ(checks[1].clause, "HRN EN 1997-1, 6.5.4");
  EXPECT_EQ(checks[1].decimals, 3);
  ExpectRel(checks[1].Ed, 0.9166134514179469, "Ed");
  // The limit is a third of the footing width, 3.6/3 = 1.2 m, so eta is 0.917/1.2 = 0.764.
  ExpectRel(checks[1].Rd, 1.2, "Rd");
  ExpectRel(checks[1].eta, 0.7638445428482892, "eta");
  EXPECT_EQ(checks[2].name, "Nosivost tla (potres)");
  EXPECT_EQ(checks[2].combo, combo);
  EXPECT_EQ(checks[2].unit, "");
  EXPECT_EQ(checks[2].clause, "HRN EN 1998-5, (F.2)");
  EXPECT_EQ(checks[2].decimals, 3);
  // Phi is itself a utilisation, so the row sets it against a resistance of 1.0 and carries no
  // unit. Ed and eta are therefore the same number.
  ExpectRel(checks[2].Ed, 3.427749057010487, "Ed");
  EXPECT_EQ(checks[2].Rd, 1.0);
  ExpectRel(checks[2].eta, 3.427749057010487, "eta");
}

TEST(SeismicSituation, GoverningCasesDifferPerCheck) {
  // Undrained, no key: sliding and eccentricity governed by type 2 upwards, bearing by type 2
  // downwards.
  const TWallInput in = Wall(UndrainedNoKey);
  TReportCapture cap;
  SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
  const std::vector<TCheck> &checks = cap.res.checks;
  ASSERT_EQ(checks.size(), 3u);
  // Each check looks for its own maximum over the cases. Sliding has 1.752 downwards and 1.829
  // upwards for type 2, while bearing has 1.457 downwards and 1.410 upwards, so one shared
  // governing case would report one of them too low.
  EXPECT_EQ(checks[0].combo, "G + A_{Ed} + \\psi_2 Q – spektar tipa 2, k_v gore");
  ExpectRel(checks[0].eta, 1.8293438690127592, "eta");
  EXPECT_EQ(checks[1].combo, "G + A_{Ed} + \\psi_2 Q – spektar tipa 2, k_v gore");
  EXPECT_EQ(checks[2].combo, "G + A_{Ed} + \\psi_2 Q – spektar tipa 2, k_v dolje");
  ExpectRel(checks[2].eta, 1.4573824672683235, "Phi");
  EXPECT_TRUE(cap.HasText("Pasivni otpor ispred zida (visina 0,650 m) uzima se s potresnim "
                          "koeficijentom K_{pE} [HRN EN 1998-5, (E.4)] i faktorom \\eta_p = "
                          "0,50."));
  EXPECT_TRUE(cap.HasText("Nosivost (koherentno tlo): N_{max} = (\\pi + 2)c_{u,d}B ; F_r = "
                          "\\gamma a_g S B/(g c_{u,d}) [HRN EN 1998-5, (F.1)–(F.4)]"));
  EXPECT_TRUE(cap.HasText("Klizanje: H_d = E_h + k_h(G_1 + G_2 + G_3) + H_G + \\psi_2 H_Q \\le "
                          "R_d = V_d\\cdot tan\\phi`_d + R_{p,d} ; mjerodavno (spektar tipa 2, "
                          "k_v gore): \\eta = 1,829 "));
}

TEST(SeismicSituation, WithoutVerticalAccelerationSignIsPlusAndTiesKeepTheFirstCase) {
  // Ground type A: S = 1 for both types, so without k_v both cases are equal.
  const TWallInput in = Wall([](TWallInput &w) { w.gt = 0, w.kvUse = false; });
  TReportCapture cap;
  SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
  const std::vector<std::string> &rows = cap.TableRows();
  ASSERT_EQ(rows.size(), 3u);
  // Calling rfind with position 0 is a test for a prefix, so the remaining columns are left open.
  // A zero k_v must print as plus, not as a signed or dashed zero.
  EXPECT_EQ(rows[1].rfind("spektar tipa 1\t0,1600\t+0,0000\t", 0), 0u);
  EXPECT_EQ(rows[2].rfind("spektar tipa 2\t0,1600\t+0,0000\t", 0), 0u);
  ASSERT_EQ(cap.res.checks.size(), 3u);
  // With k_h = 0.16 in both cases the utilisations are equal. The first case is reported only
  // while a later one has to be strictly greater to replace it; a greater-or-equal comparison
  // would name type 2.
  for (const TCheck &c : cap.res.checks)
    EXPECT_EQ(c.combo, "G + A_{Ed} + \\psi_2 Q – spektar tipa 1");
}

TEST(SeismicSituation, NoPassiveParagraphWithoutKeyAndPassiveResistance) {
  const TWallInput in = Wall([](TWallInput &w) { w.useKey = false; });
  const TSeismic s = ComputeSeismic(in, BuildGeo(in), 0);
  EXPECT_FALSE(s.passive);
  for (const TSeismicCase &c : s.cases)
    EXPECT_EQ(c.Rp, 0);
  TReportCapture cap;
  SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
  // In the default wall item 4 is the sliding paragraph. With neither key nor passive resistance
  // that paragraph is left out and the case table moves up into its place.
  EXPECT_EQ(cap.doc.Item(4).kind, dkTable);
  EXPECT_FALSE(cap.HasText("Pasivni otpor"));
}

TEST(SeismicSituation, AnnexFLimitsGiveNinetyNine) {
  // a_g / tan(phi'_d) = 0.5/0.4619 > 1/m: the soil inertia exceeds the limit of (F.2).
  const TWallInput in = Wall([](TWallInput &w) { w.agR = 0.5; });
  TReportCapture cap;
  SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
  // Starts after the header row and takes the text behind the last tab, the Phi column. The ratio
  // 0.5/0.4619 = 1.08 contains neither soil factor nor k_v, so the four cases reach the limit
  // together and the tie goes to the first one.
  for (const std::string &row :
       std::vector<std::string>(cap.TableRows().begin() + 1, cap.TableRows().end()))
    EXPECT_EQ(row.substr(row.rfind('\t') + 1), "99,000");
  ASSERT_EQ(cap.res.checks.size(), 3u);
  EXPECT_EQ(cap.res.checks[2].eta, 99);
  EXPECT_EQ(cap.res.checks[2].Ed, 99);
  EXPECT_EQ(cap.res.checks[2].combo, "G + A_{Ed} + \\psi_2 Q – spektar tipa 1, k_v dolje");
}

TEST(SeismicSituation, LiftedBaseFailsWithoutArithmeticFault) {
  // a_g = 2.5 g on ground type A: type 1 has k_v = 1.25, so the upward case has vf = -0.25;
  // with a_g = 2 g exactly vf = 0.
  for (double agR : {2.5, 2.0}) {
    SCOPED_TRACE(agR);
    const TWallInput in = Wall([&](TWallInput &w) { w.agR = agR, w.gt = 0; });
    // Floating-point exception flags are sticky, so they are cleared first to count just what the
    // next calls raise. FE_INEXACT is not tested below, because ordinary rounding sets it.
    std::feclearexcept(FE_ALL_EXCEPT);
    TReportCapture cap;
    SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));

    const TSeismic s = ComputeSeismic(in, BuildGeo(in), in.h);
    ASSERT_EQ(s.cases.size(), 4u);
    // Index 1 is type 1 upwards. For a_g = 2 g its k_v is 0.5·2 = 1 exactly, so vf is a true zero
    // and a plain k_h/vf would raise the divide-by-zero flag. Type 2 has k_v = 0.33·k_h, so its
    // upward case keeps a positive vf even at 2.5 g, 1 - 0.825 = 0.175.
    const TSeismicCase &up = s.cases[1];
    EXPECT_TRUE(up.lifted);
    EXPECT_LE(up.Vd, 0);
    EXPECT_EQ(up.etaSlide, 99);
    EXPECT_EQ(up.etaE, 99);
    EXPECT_EQ(up.Phi, 99);
    // Downwards theta = atan(k_h/(1 + k_v)) exceeds phi'_d: no passive resistance in front.
    EXPECT_FALSE(s.cases[0].lifted);
    // The angles here are atan(2.5/2.25) = 48° and atan(2/2) = 45°, both far above 24.79°.
    EXPECT_EQ(s.cases[0].Rp, 0);

    const std::string &row = cap.TableRows()[2];
    EXPECT_EQ(row.substr(0, row.find('\t')),
              "spektar tipa 1, k_v gore (V_d \\le 0: gubitak kontakta s tlom)");
    // The dash stands in the eccentricity column, since e = M/V has no meaning without a positive
    // V_d. The two values after it are eta sliding and Phi at their failure value of 99.
    EXPECT_NE(row.find("\t–\t99,000\t99,000"), std::string::npos);
    // Every check fails; a lifted case governs unless another one is even worse.
    ASSERT_EQ(cap.res.checks.size(), 3u);
    for (const TCheck &c : cap.res.checks)
      EXPECT_GE(c.eta, 99);
  }
}

TEST(SeismicSituation, NoThrustAndNoPassiveWedgeStayFinite) {
  {
    // A weightless backfill without surcharge gives no thrust at all: its line of action is
    // taken at H/3 instead of dividing 0 by 0, and only the wall's own inertia drives it.
    SCOPED_TRACE("gB = 0, q = 0");
    // Only the backfill loses its weight; the soil in front and below keeps gF = 19. W falls by
    // the 174.99 kN/m of backfill from 263.94 to 88.95, so the first case has V_d = 88.95·1.096 =
    // 97.49 and H_d = 0.192·88.95 = 17.08.
    const TWallInput in = Wall([](TWallInput &w) { w.gB = 0, w.qQ = 0; });
    std::feclearexcept(FE_ALL_EXCEPT);
    const TSeismic s = ComputeSeismic(in, BuildGeo(in), 0);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
    // V_d, H_d, e, eta sliding and Phi per case.
    const double ref[4][5] = {
        {97.4892, 17.0784, 0.613565536832114, 0.3047139697321613, 0.6799170223132533},
        {80.4108, 17.0784, 0.6520280028719194, 0.3718494746652584, 0.7858026610273905},
        {95.29035599999999, 19.2132, 0.6409034313328974, 0.35232896376185474, 0.7548696118092266},
        {82.60964399999999, 19.2132, 0.6728980763230663, 0.4087106805300498, 0.8444502336379311},
    };
    ASSERT_EQ(s.cases.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(s.cases[i].text);
      EXPECT_EQ(s.cases[i].EAE, 0);
      ExpectRel(s.cases[i].zAE, 1.5, "zAE");
      ExpectRel(s.cases[i].Vd, ref[i][0], "Vd");
      ExpectRel(s.cases[i].Hd, ref[i][1], "Hd");
      ExpectRel(s.cases[i].e, ref[i][2], "e");
      ExpectRel(s.cases[i].etaSlide, ref[i][3], "etaSlide");
      ExpectRel(s.cases[i].Phi, ref[i][4], "Phi");
    }
  }
  {
    // a_g = 0.4 g: in both upward cases theta (32.3 and 33.3 degrees) exceeds phi'_d = 24.8
    // degrees, (E.4) has no real root and no passive resistance is counted; the downward cases
    // keep theirs.
    SCOPED_TRACE("a_g = 0.4 g");
    // The second downward case lies just inside the limit: k_h = 0.54 and k_v = 0.178 give
    // atan(0.54/1.178) = 24.6° against 24.8°. It still counts passive resistance, so the test
    // covers both sides of the threshold closely.
    const TWallInput in = Wall([](TWallInput &w) { w.agR = 0.4; });
    std::feclearexcept(FE_ALL_EXCEPT);
    const TSeismic s = ComputeSeismic(in, BuildGeo(in), 0);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
    ASSERT_EQ(s.cases.size(), 4u);
    ExpectRel(s.cases[0].KpE, 1.6573116798965668, "KpE down 1");
    ExpectRel(s.cases[0].Rp, 12.909670763346302, "Rp down 1");
    ExpectRel(s.cases[2].Rp, 9.653015350146308, "Rp down 2");
    for (size_t i : {1u, 3u}) {
      EXPECT_EQ(s.cases[i].KpE, 0);
      EXPECT_EQ(s.cases[i].Rp, 0);
    }
    ExpectRel(s.cases[1].etaSlide, 3.769765014694193, "etaSlide up 1");
    ExpectRel(s.cases[3].etaSlide, 3.8690430071308457, "etaSlide up 2");
  }
}

TEST(SeismicSituation, WritesOnlyInTheReportPass) {
  const TWallInput in = Wall();
  {
    // The stem table asks for the forces alone: the same as the situation gives at that depth.
    TReportCapture cap;
    const TSeismicStem f = SeismicStemForces(in, 2.0);
    const TSeismicStem g = SeismicSituation(cap.pass, in, BuildGeo(in), 2.0);
    EXPECT_GT(f.ME, 0);
    // The comparison is exact, without tolerance: both entry points must reach the same stem
    // forces by the same arithmetic, otherwise the stem table and section 8 could disagree in the
    // last digits.
    EXPECT_EQ(f.ME, g.ME);
    EXPECT_EQ(f.VE, g.VE);
  }
  {
    // Without the seismic situation nothing runs.
    TReportCapture cap;
    const TWallInput off = Wall([](TWallInput &w) { w.eq = false; });
    const TSeismicStem f = SeismicSituation(cap.pass, off, BuildGeo(off), off.h);
    EXPECT_EQ(f.ME, 0);
    EXPECT_EQ(f.VE, 0);
    EXPECT_EQ(cap.doc.Count(), 0);
    EXPECT_TRUE(cap.res.checks.empty());
  }
  {
    // The pass without report records the same three rows.
    TSilentPass silent;
    // The check rows feed the results even when no report is written, so recording them must not
    // depend on whether the pass has a document.
    SeismicSituation(silent.pass, in, BuildGeo(in), in.h);
    TReportCapture cap;
    SeismicSituation(cap.pass, in, BuildGeo(in), in.h);
    ASSERT_EQ(silent.res.checks.size(), 3u);
    ASSERT_EQ(cap.res.checks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(silent.res.checks[i].combo, cap.res.checks[i].combo);
      EXPECT_EQ(silent.res.checks[i].eta, cap.res.checks[i].eta);
    }
  }
}

TEST(SeismicSituation, FullRecomputationOfTheDefaultWall) {
  TParamValues params;
  LoadDefaults(params);
  for (bool eq : {true, false}) {
    SCOPED_TRACE(eq ? "eq = 1" : "eq = 0");
    // Parameters are held by index, so the switch is found by its name and the signed result
    // converted for indexing. LoadDefaults has to come first, as the loop then changes this one
    // value and leaves the rest at their defaults.
    params[static_cast<size_t>(FindParam("eq"))] = eq ? 1 : 0;
    TDoc doc;
    TResults res;
    ComputeAll(params, &doc, res);
    ASSERT_TRUE(res.valid) << res.error;

    int heading = -1;
    for (int i = 0; i < doc.Count(); ++i)
      if (doc.Item(i).kind == dkHeading && doc.Item(i).text.rfind("8. Potresna", 0) == 0)
        heading = i;
    std::vector<std::string> names;
    for (const TCheck &c : res.checks)
      names.push_back(c.name);
    // The last ground check serves as the anchor for the row order. The iterator points into
    // names, which must not grow after this point.
    const auto geo = std::find(names.begin(), names.end(), "Nosivost tla (GEO)");
    ASSERT_NE(geo, names.end());
    if (!eq) {
      // The section keeps its number and says why it is empty.
      ASSERT_GE(heading, 0);
      EXPECT_EQ(doc.Item(heading).text, "8. Potresna proračunska situacija");
      EXPECT_EQ(doc.Item(heading + 1).text, "Potresna proračunska situacija nije zadana.");
      for (const std::string &n : names)
        EXPECT_EQ(n.find("(potres)"), std::string::npos) << n;
      ASSERT_NE(geo + 1, names.end());
      EXPECT_EQ(*(geo + 1), "Savijanje (STR)");
      continue;
    }
    // Section 8 with its four cases, between section 7 and section 9.
    ASSERT_GE(heading, 0);
    int next = heading + 1;
    // The search stops at the next heading, which bounds section 8. The assertion after it makes
    // sure that such a heading exists before its text is read.
    while (next < doc.Count() && doc.Item(next).kind != dkHeading)
      ++next;
    ASSERT_LT(next, doc.Count());
    EXPECT_EQ(doc.Item(next).text.rfind("9. ", 0), 0u);
    int table = -1;
    // Stops at the first table of the section, the one with the cases; the section also ends with
    // a table of member forces that has the same number of rows.
    for (int i = heading + 1; i < next && table < 0; ++i)
      if (doc.Item(i).kind == dkTable) table = i;
    ASSERT_GE(table, 0);
    EXPECT_EQ(doc.Item(table).rows->size(), 5u);
    EXPECT_EQ(doc.Item(table).rows->at(4).rfind("spektar tipa 2, k_v gore\t0,2160\t–0,0713\t", 0),
              0u);
    int seven = heading - 1;
    while (seven >= 0 && doc.Item(seven).kind != dkHeading)
      --seven;
    ASSERT_GE(seven, 0);
    EXPECT_EQ(doc.Item(seven).text.rfind("7. ", 0), 0u);

    // The three seismic rows right after the GEO rows and before the structural rows.
    ASSERT_GE(names.end() - geo, 5);
    EXPECT_EQ(*(geo + 1), "Klizanje (potres)");
    EXPECT_EQ(*(geo + 2), "Ekscentricitet (potres)");
    EXPECT_EQ(*(geo + 3), "Nosivost tla (potres)");
    EXPECT_EQ(*(geo + 4), "Savijanje (STR)");
    const TCheck &bearing = res.checks[static_cast<size_t>(geo + 3 - names.begin())];
    // This matches the Phi of the hand-filled default wall, so the parameter defaults and Wall()
    // have to describe the same wall. Changing one without the other breaks this comparison.
    EXPECT_NEAR(bearing.eta, 3.427749057010487, 1e-9);
    EXPECT_FALSE(res.allOk);
  }
}

} // namespace
