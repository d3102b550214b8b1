// Exact travel times of planar layered earths, in double precision, for
// checking the interpretation against the truth.
#include "interpretation/analysis/test_forward_model.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace zel::testing {
namespace {

constexpr double kPi = 3.14159265358979323846;

double DipRadians(const PlanarEarth& earth) { return earth.dipDegrees * kPi / 180.0; }

// Coordinates in the frame of the bedding: u along the boundaries, w normal
// to them (up). Boundary b is the line w = elevAtZero[b] * cos(dip).
void ToBeddingFrame(const PlanarEarth& earth, double x, double z, double& u, double& w) {
  const double d = DipRadians(earth);
  u = x * std::cos(d) - z * std::sin(d);
  w = x * std::sin(d) + z * std::cos(d);
}

// Text of a real in exactly `width` columns with as many decimals as fit.
std::string RealField(double value, int width) {
  for (int decimals = width - 2; decimals >= 0; --decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%#*.*f", width, decimals, value);
    std::string s = text;
    if (s.size() > static_cast<std::size_t>(width)) continue;
    return s;
  }
  throw std::runtime_error("value does not fit its field: " + std::to_string(value));
}

std::string IntField(int value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*d", width, value);
  std::string s = text;
  if (s.size() > static_cast<std::size_t>(width)) throw std::runtime_error("integer too wide");
  return s;
}

}  // namespace

double BoundaryElevation(const PlanarEarth& earth, int b, double x) {
  return earth.elevAtZero[b] - std::tan(DipRadians(earth)) * x;
}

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
  const double along = std::fabs(ur - us);
  for (int n = 2; n <= earth.layers; ++n) {
    const double vn = earth.velocity[n - 1];
    double time = along / vn;
    double critical = 0;  // smallest distance at which the head wave exists
    bool exists = true;
    for (int k = 1; k < n; ++k) {
      const double vk = earth.velocity[k - 1];
      if (vk >= vn) {
        exists = false;
        break;
      }
      // Thickness of layer k normal to the bedding, below source and receiver.
      double hs, hr;
      if (k == 1) {
        hs = ws - earth.elevAtZero[1] * c;
        hr = wr - earth.elevAtZero[1] * c;
      } else {
        hs = hr = (earth.elevAtZero[k - 1] - earth.elevAtZero[k]) * c;
      }
      const double sinI = vk / vn;
      const double cosI = std::sqrt(1 - sinI * sinI);
      time += (hs + hr) * cosI / vk;
      critical += (hs + hr) * sinI / cosI;
    }
    if (exists && along >= critical && time < best.time) {
      best.time = time;
      best.layer = n;
    }
  }
  return best;
}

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

std::string WriteConventionalFile(const Survey& survey, const PlanarEarth& earth) {
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  std::string title = survey.title;
  if (survey.metric) title += static_cast<char>(254);
  line(title);

  const SurveyControl& c = survey.control;
  std::string control;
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

  for (const SurveySpread& spread : survey.spreads) {
    line(std::string(1, spread.symbol) + IntField(static_cast<int>(spread.sps.size()), 3) +
         IntField(static_cast<int>(spread.geoX.size()), 3) + RealField(0, 11) + " 1");
    for (const SurveySp& sp : spread.sps) {
      std::string rec(1, spread.symbol);
      rec += "  ";
      rec += sp.symbol;
      rec += RealField(sp.elev, 7) + RealField(sp.x, 7) + RealField(0, 7);
      rec += RealField(sp.depth, 5) + RealField(0, 5) + RealField(0, 5);
      rec += sp.endSp == 0 ? std::string("  ") : " " + IntField(sp.endSp, 1);
      line(rec);
    }
    for (std::size_t g = 0; g < spread.geoX.size(); ++g) {
      std::string rec(1, spread.symbol);
      rec += IntField(static_cast<int>(g + 1), 3);
      rec += RealField(spread.geoElev[g], 7) + RealField(spread.geoX[g], 7) + RealField(0, 7);
      for (const SurveySp& sp : spread.sps) {
        const Arrival a =
            FirstArrival(earth, sp.x, sp.elev - sp.depth, spread.geoX[g], spread.geoElev[g]);
        const bool atShot = std::fabs(spread.geoX[g] - sp.x) < 1e-9;
        rec += atShot ? RealField(0, 5) + " 0" : RealField(a.time, 5) + " " + IntField(a.layer, 1);
      }
      line(rec);
    }
  }
  out += static_cast<char>(26);
  out += "\r\n";
  return out;
}

}  // namespace zel::testing
