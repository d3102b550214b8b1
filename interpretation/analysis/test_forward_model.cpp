// Exact travel times of planar layered earths, in double precision, for
// checking the interpretation against the truth.
#include "interpretation/analysis/test_forward_model.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace zel::testing {
namespace {

// Works out refraction first arrivals in layers bounded by parallel planes and lays a survey out
// as text holding them. Both writers take the same path: RecordXLocs turns true horizontal
// positions into recorded ones, then Recorded asks FirstArrival about each pair of SP and
// geophone. Times come from the true positions, so the recorded X-Locs never feed back into them.
// For a survey along the ground the geophones must be placed before the SPs, which are mapped onto
// them, and the X-shift comes off last. Nothing is kept between calls.
constexpr double kPi = 3.14159265358979323846;

double DipRadians(const PlanarEarth& earth) { return earth.dipDegrees * kPi / 180.0; }

// Coordinates in the frame of the bedding: u along the boundaries, w normal
// to them (up). Boundary b is the line w = elevAtZero[b] * cos(dip).
void ToBeddingFrame(const PlanarEarth& earth, double x, double z, double& u, double& w) {
  const double d = DipRadians(earth);
  // This is a pure rotation, so differences in u and w are true lengths; FirstArrival relies on
  // that for offsets and layer thicknesses.
  u = x * std::cos(d) - z * std::sin(d);
  w = x * std::sin(d) + z * std::cos(d);
}

// Text of a real in exactly `width` columns with as many decimals as fit.
std::string RealField(double value, int width) {
  // Tries the most decimals first and drops one at a time: in 5 columns 74.379 comes out as 74.38
  // and 110 as 110.0.
  for (int decimals = width - 2; decimals >= 0; --decimals) {
    char text[64];
    // The # flag keeps the decimal point even with no decimals, so a real needs a column for it:
    // 1234 does not fit 4 columns and ends in the throw.
    std::snprintf(text, sizeof text, "%#*.*f", width, decimals, value);
    std::string s = text;
    if (s.size() > static_cast<std::size_t>(width)) continue;
    return s;
  }
  throw std::runtime_error("value does not fit its field: " + std::to_string(value));
}

// Free-Field text of a real at full working precision.
std::string FreeReal(double value) {
  char text[64];
  // %g drops trailing zeros, so 100.0 is written as 100; nine significant digits are enough to
  // carry a single-precision value unchanged.
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string IntField(int value, int width) {
  char text[32];
  // The width given to printf is only a minimum, so a longer number would push the later columns
  // along; the check below turns that into an error.
  std::snprintf(text, sizeof text, "%*d", width, value);
  std::string s = text;
  if (s.size() > static_cast<std::size_t>(width)) throw std::runtime_error("integer too wide");
  return s;
}

}  // namespace

double BoundaryElevation(const PlanarEarth& earth, int b, double x) {
  return earth.elevAtZero[b] - std::tan(DipRadians(earth)) * x;
}

// Starts from the straight direct ray and lets each deeper layer replace it if its head wave
// exists at this offset and is earlier. Boundary elevations must fall as their index rises, or the
// thicknesses below turn negative.
Arrival FirstArrival(const PlanarEarth& earth, double xs, double zs, double xr, double zr) {
  if (zs <= BoundaryElevation(earth, 1, xs) || zr <= BoundaryElevation(earth, 1, xr))
    throw std::runtime_error("source and receiver must lie in layer 1");
  Arrival best;
  best.time = std::hypot(xr - xs, zr - zs) / earth.velocity[0];
  best.layer = 1;

  double us, ws, ur, wr;
  ToBeddingFrame(earth, xs, zs, us, ws);
  ToBeddingFrame(earth, xr, zr, ur, wr);
  const double c = std::cos(DipRadians(earth));
  // The offset is taken along the bedding, not horizontally, and without sign, so swapping source
  // and receiver gives the same time.
  const double along = std::fabs(ur - us);
  for (int n = 2; n <= earth.layers; ++n) {
    const double vn = earth.velocity[n - 1];
    double time = along / vn;
    double critical = 0;  // smallest distance at which the head wave exists
    bool exists = true;
    for (int k = 1; k < n; ++k) {
      const double vk = earth.velocity[k - 1];
      // A head wave along layer n needs every layer above it to be slower. Leaving here also keeps
      // sinI below 1, so cosI is not zero where it divides.
      if (vk >= vn) {
        exists = false;
        break;
      }
      // Thickness of layer k normal to the bedding, below source and receiver.
      double hs, hr;
      // In layer 1 the two ends differ, because source and receiver may stand at different heights
      // above the bedding; deeper layers have one thickness throughout.
      if (k == 1) {
        hs = ws - earth.elevAtZero[1] * c;
        hr = wr - earth.elevAtZero[1] * c;
      } else {
        hs = hr = (earth.elevAtZero[k - 1] - earth.elevAtZero[k]) * c;
      }
      const double sinI = vk / vn;
      const double cosI = std::sqrt(1 - sinI * sinI);
      // Each leg adds its delay time h * cos(i) / vk. With velocities 1 and 3 and 20 of layer 1
      // under both ends, an offset of 110 takes 36.67 + 37.71 = 74.38 ms, against 110 for the
      // direct wave.
      time += (hs + hr) * cosI / vk;
      // Each leg also uses up h * tan(i) of the offset; in the same example the head wave exists
      // only from 40 * 0.354 = 14.14 onwards.
      critical += (hs + hr) * sinI / cosI;
    }
    // The strict comparison leaves a tie with the shallower layer.
    if (exists && along >= critical && time < best.time) {
      best.time = time;
      best.layer = n;
    }
  }
  return best;
}

// Expects spX in ascending order, since only its first and last entries can be marked as end SPs.
// With 12 geophones 10 apart from 0, the line ends at 110, so SPs at -10 and 115 are marked 1 and
// 2.
SurveySpread FlatSpread(char symbol, double x0, double spacing, int count, double elev,
                        const std::vector<double>& spX) {
  SurveySpread spread;
  spread.symbol = symbol;
  for (int g = 0; g < count; ++g) {
    spread.geoX.push_back(x0 + spacing * g);
    spread.geoElev.push_back(elev);
  }
  const double xLast = x0 + spacing * (count - 1);
  char sym = 'A';
  for (std::size_t i = 0; i < spX.size(); ++i) {
    SurveySp sp;
    sp.symbol = sym++;
    sp.x = spX[i];
    sp.elev = elev;
    if (i == 0 && spX[i] <= x0) sp.endSp = 1;
    if (i + 1 == spX.size() && spX[i] >= xLast) sp.endSp = 2;
    spread.sps.push_back(sp);
  }
  return spread;
}

SurveySpread FlatSpread(char symbol, double x0, double spacing, int count, double elev,
                        const std::vector<double>& spX, std::size_t leftEnd,
                        std::size_t rightEnd) {
  SurveySpread spread = FlatSpread(symbol, x0, spacing, count, elev, spX);
  // Overwrites every mark the other overload set by position, including clearing it to 0; if both
  // indices are equal, the left mark wins.
  for (std::size_t i = 0; i < spread.sps.size(); ++i)
    spread.sps[i].endSp = i == leftEnd ? 1 : i == rightEnd ? 2 : 0;
  return spread;
}

namespace {

// Length along the ground of a horizontal step h with rise dElev.
double GroundLength(double h, double dElev) {
  const double length = std::sqrt(h * h + dElev * dElev);
  // Keeps the direction of the step in the sign, so geophones running backwards shorten the
  // running sum: h = -3 with a rise of 4 gives -5.
  return h < 0 ? -length : length;
}

// Along-ground X-Locs of the geophones: the running sum of ground lengths
// from geophone 1 of spread 1, an overlapping spread's first geophone placed
// where the program's interpolation between the earlier spread's geophones
// puts it back at its true position.
std::vector<std::vector<double>> GeophonesAlongGround(const Survey& survey) {
  // Needs at least one spread and a geophone in each, as the first entries are read without a
  // check.
  std::vector<std::vector<double>> u(survey.spreads.size());
  const SurveySpread& first = survey.spreads[0];
  // The last point reached: its along-ground position, elevation and horizontal X. It carries over
  // from spread to spread, so the gap between two separate spreads is measured along the ground
  // too.
  double u0 = first.geoX[0], e0 = first.geoElev[0], x0 = first.geoX[0];
  for (std::size_t s = 0; s < survey.spreads.size(); ++s) {
    const SurveySpread& spread = survey.spreads[s];
    u[s].assign(spread.geoX.size(), 0);
    std::size_t gFirst = 0;
    if (s == 0) {
      u[0][0] = first.geoX[0];
      gFirst = 1;
    } else {
      const SurveySpread& prev = survey.spreads[s - 1];
      const std::size_t last = prev.geoX.size() - 1;
      const double x1 = spread.geoX[0];
      // A spread starting exactly at the last geophone of the one before does not count as
      // overlapping; it continues the running sum.
      if (prev.geoX[last] > x1) {
        std::size_t g = 0;
        // Searches backwards from the last but one geophone, so that g + 1 is a valid index, for
        // the nearest one left of x1. If none lies to the left, g stays 0 and the first interval
        // is extended.
        for (std::size_t k = last; k-- > 0;)
          if (prev.geoX[k] < x1) {
            g = k;
            break;
          }
        const double dc = prev.geoX[g + 1] - prev.geoX[g];
        if (dc == 0) throw std::runtime_error("coincident geophones at an overlap");
        // For a spread starting at 75 over geophones at 70 and 80, this is midway between their
        // along-ground positions.
        u[s][0] = u[s - 1][g] + (x1 - prev.geoX[g]) * (u[s - 1][g + 1] - u[s - 1][g]) / dc;
        // Restarts the running sum here, so the rest of the spread is measured over its own
        // geophones and not from the end of the previous one.
        u0 = u[s][0];
        e0 = spread.geoElev[0];
        x0 = x1;
        gFirst = 1;
      }
    }
    for (std::size_t g = gFirst; g < spread.geoX.size(); ++g) {
      u[s][g] = u0 + GroundLength(spread.geoX[g] - x0, spread.geoElev[g] - e0);
      u0 = u[s][g];
      e0 = spread.geoElev[g];
      x0 = spread.geoX[g];
    }
  }
  return u;
}

// Along-ground X-Locs of the SPs: stepped out from the end geophones of the
// line before and beyond it, mapped between the geophones along it.
std::vector<std::vector<double>> SpsAlongGround(const Survey& survey,
                                                const std::vector<std::vector<double>>& geoU) {
  const SurveySpread& first = survey.spreads.front();
  const SurveySpread& last = survey.spreads.back();
  const double xStart = first.geoX.front(), xEnd = last.geoX.back();

  // Knots of the piecewise map along the line, in the program's walk order.
  std::vector<double> knotU{geoU[0][0]}, knotX{xStart};
  for (std::size_t s = 0; s < survey.spreads.size(); ++s)
    for (std::size_t g = 0; g < survey.spreads[s].geoX.size(); ++g)
      if (geoU[s][g] > knotU.back()) {
        knotU.push_back(geoU[s][g]);
        knotX.push_back(survey.spreads[s].geoX[g]);
      }

  std::vector<std::vector<double>> u(survey.spreads.size());
  for (std::size_t s = 0; s < survey.spreads.size(); ++s) {
    const std::vector<SurveySp>& sps = survey.spreads[s].sps;
    u[s].assign(sps.size(), 0);
    double u0 = geoU[0][0], e0 = first.geoElev.front(), x0 = xStart;
    // Walks outwards from the line, so the SPs must be in ascending X: with SPs at -60 and -10,
    // the one at -10 is measured from the first geophone and the one at -60 from it.
    for (std::size_t p = sps.size(); p-- > 0;) {
      if (!(sps[p].x < xStart)) continue;
      u[s][p] = u0 - GroundLength(x0 - sps[p].x, sps[p].elev - e0);
      u0 = u[s][p];
      e0 = sps[p].elev;
      x0 = sps[p].x;
    }
    u0 = geoU.back().back();
    e0 = last.geoElev.back();
    x0 = xEnd;
    // An SP level with the last geophone is handled here and not by the map, which stops short of
    // xEnd.
    for (std::size_t p = 0; p < sps.size(); ++p) {
      if (!(sps[p].x >= xEnd)) continue;
      u[s][p] = u0 + GroundLength(sps[p].x - x0, sps[p].elev - e0);
      u0 = u[s][p];
      e0 = sps[p].elev;
      x0 = sps[p].x;
    }
    for (std::size_t p = 0; p < sps.size(); ++p) {
      const double x = sps[p].x;
      if (x < xStart || x >= xEnd) continue;
      // Finds the first knot to the right of x. Knots cover all spreads, so an SP between two
      // spreads is placed the same whichever of them lists it.
      std::size_t k = 1;
      while (k + 1 < knotX.size() && !(x < knotX[k])) ++k;
      const double ratio = (knotX[k] - knotX[k - 1]) / (knotU[k] - knotU[k - 1]);
      // The SP's own elevation plays no part here. Between knots at X 50 and 60 with U 50 and 62,
      // an SP at 55 lands at 62 - 5 * 1.2 = 56.
      u[s][p] = knotU[k] - (knotX[k] - x) / ratio;
    }
  }
  return u;
}

// One recorded arrival: its time (0 = none) and layer number.
Arrival Recorded(const PlanarEarth& earth, const SurveySp& sp, double geoX, double geoElev) {
  // Only X is compared, so a buried shot under a geophone gives no arrival either. The result has
  // time 0 and layer 0, which matches no real layer number in CoverageOfLayer.
  if (std::fabs(geoX - sp.x) < 1e-9) return {};
  return FirstArrival(earth, sp.x, sp.elev - sp.depth, geoX, geoElev);
}

// The title line of a data file: the survey title, with the metric mark
// (character 254) after it for a survey in metres.
std::string TitleLine(const Survey& survey) {
  std::string title = survey.title;
  if (survey.metric) title += static_cast<char>(254);
  return title;
}

}  // namespace

RecordedXLocs RecordXLocs(const Survey& survey) {
  RecordedXLocs rec;
  if (survey.alongGround && !survey.spreads.empty()) {
    rec.geo = GeophonesAlongGround(survey);
    rec.sp = SpsAlongGround(survey, rec.geo);
  } else {
    for (const SurveySpread& spread : survey.spreads) {
      rec.geo.push_back(spread.geoX);
      std::vector<double> sps;
      for (const SurveySp& sp : spread.sps) sps.push_back(sp.x);
      rec.sp.push_back(sps);
    }
  }
  for (std::size_t s = 0; s < survey.spreads.size(); ++s) {
    // The shift is subtracted only now because SpsAlongGround needs all geophones in one common
    // coordinate along the line.
    for (double& x : rec.geo[s]) x -= survey.spreads[s].xShift;
    for (double& x : rec.sp[s]) x -= survey.spreads[s].xShift;
  }
  return rec;
}

double UpholeTime(const PlanarEarth& earth, const SurveySp& sp) {
  // Divides by the velocity of layer 1 alone, so the shot must lie in that layer: depth 5 at 1.25
  // gives 4 ms.
  return sp.uphole ? sp.depth / earth.velocity[0] : 0.0;
}

LayerCoverage CoverageOfLayer(const Survey& survey, const PlanarEarth& earth, int spread,
                              int layer) {
  LayerCoverage c;
  const SurveySpread& sv = survey.spreads[spread];
  for (const SurveySp& sp : sv.sps)
    for (std::size_t g = 0; g < sv.geoX.size(); ++g) {
      const Arrival a = Recorded(earth, sp, sv.geoX[g], sv.geoElev[g]);
      // Layers count from 1, while `spread` is an index from 0.
      if (a.layer != layer) continue;
      (sv.geoX[g] > sp.x ? c.fromLeft : c.fromRight)++;
    }
  return c;
}

std::string WriteConventionalFile(const Survey& survey, const PlanarEarth& earth) {
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  line(TitleLine(survey));

  const SurveyControl& c = survey.control;
  std::string control;
  // One column holds the number of spreads, so a tenth makes IntField throw. The whole control
  // record comes to 80 columns.
  control += IntField(static_cast<int>(survey.spreads.size()), 1);
  control += IntField(c.exitNumber, 2);
  control += " " + IntField(earth.layers, 1);
  control += " " + IntField(0, 1);
  control += " " + RealField(c.elevScale, 4);
  control += " " + RealField(c.horizScale, 4);
  control += " " + RealField(c.timeScale, 4);
  control += " " + RealField(c.datum1Elev, 7) + RealField(c.datum1X, 7) +
             RealField(c.datum2Elev, 7) + RealField(c.datum2X, 7);
  control += RealField(c.slope, 7) + RealField(c.intcpt, 7) + RealField(c.blim, 7);
  control += RealField(c.tlim, 4) + " ";
  control += IntField(c.trace, 1) + IntField(c.offSp, 1) + IntField(c.ldip, 1);
  line(control);

  const RecordedXLocs xlocs = RecordXLocs(survey);
  const std::string xTrue = survey.alongGround ? " 0" : " 1";
  for (std::size_t s = 0; s < survey.spreads.size(); ++s) {
    const SurveySpread& spread = survey.spreads[s];
    line(std::string(1, spread.symbol) + IntField(static_cast<int>(spread.sps.size()), 3) +
         IntField(static_cast<int>(spread.geoX.size()), 3) + RealField(spread.xShift, 11) +
         xTrue);
    for (std::size_t p = 0; p < spread.sps.size(); ++p) {
      const SurveySp& sp = spread.sps[p];
      std::string rec(1, spread.symbol);
      rec += "  ";
      rec += sp.symbol;
      // Neighbouring fields have no blank between them; a reader can part them only by column, so
      // no width may change on its own.
      rec += RealField(sp.elev, 7) + RealField(xlocs.sp[s][p], 7) + RealField(0, 7);
      rec += RealField(sp.depth, 5) + RealField(UpholeTime(earth, sp), 5) + RealField(0, 5);
      // An SP that is not an end SP leaves the column blank instead of writing 0.
      rec += sp.endSp == 0 ? std::string("  ") : " " + IntField(sp.endSp, 1);
      line(rec);
    }
    for (std::size_t g = 0; g < spread.geoX.size(); ++g) {
      std::string rec(1, spread.symbol);
      rec += IntField(static_cast<int>(g + 1), 3);
      rec += RealField(spread.geoElev[g], 7) + RealField(xlocs.geo[s][g], 7) + RealField(0, 7);
      // Each SP adds 7 columns in the order of the SP records above, which is what ties a time to
      // its SP.
      for (const SurveySp& sp : spread.sps) {
        const Arrival a = Recorded(earth, sp, spread.geoX[g], spread.geoElev[g]);
        rec += RealField(a.time, 5) + " " + IntField(a.layer, 1);
      }
      line(rec);
    }
  }
  // The last line holds only character 26; the Free-Field writer adds no such line.
  out += static_cast<char>(26);
  out += "\r\n";
  return out;
}

std::string WriteFreeFieldFile(const Survey& survey, const PlanarEarth& earth) {
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  line(TitleLine(survey));

  const SurveyControl& c = survey.control;
  std::string control = std::to_string(survey.spreads.size()) + " " +
                        std::to_string(c.exitNumber) + " " + std::to_string(earth.layers) + " 0";
  // Values are known only by their place, so this order must stay that of the Conventional control
  // record.
  for (double v : {c.elevScale, c.horizScale, c.timeScale, c.datum1Elev, c.datum1X, c.datum2Elev,
                   c.datum2X, c.slope, c.intcpt, c.blim, c.tlim})
    control += " " + FreeReal(v);
  control += " " + std::to_string(c.trace) + " " + std::to_string(c.offSp) + " " +
             std::to_string(c.ldip);
  line(control);

  const RecordedXLocs xlocs = RecordXLocs(survey);
  for (std::size_t s = 0; s < survey.spreads.size(); ++s) {
    const SurveySpread& spread = survey.spreads[s];
    line("'" + std::string(1, spread.symbol) + "' " + std::to_string(spread.sps.size()) + " " +
         std::to_string(spread.geoX.size()) + " " + FreeReal(spread.xShift) +
         (survey.alongGround ? " 0" : " 1"));
    for (std::size_t p = 0; p < spread.sps.size(); ++p) {
      const SurveySp& sp = spread.sps[p];
      line("'" + std::string(1, sp.symbol) + "' " + FreeReal(sp.elev) + " " +
           FreeReal(xlocs.sp[s][p]) + " 0 " + FreeReal(sp.depth) + " " +
           FreeReal(UpholeTime(earth, sp)) + " 0 " + std::to_string(sp.endSp));
    }
    // These records name neither the spread nor the SPs; both follow from the position under the
    // spread line and the order of the SP records.
    for (std::size_t g = 0; g < spread.geoX.size(); ++g) {
      std::string rec = std::to_string(g + 1) + " " + FreeReal(spread.geoElev[g]) + " " +
                        FreeReal(xlocs.geo[s][g]) + " 0";
      for (const SurveySp& sp : spread.sps) {
        const Arrival a = Recorded(earth, sp, spread.geoX[g], spread.geoElev[g]);
        rec += " " + FreeReal(a.time) + " " + std::to_string(a.layer);
      }
      line(rec);
    }
  }
  return out;
}

}  // namespace zel::testing
