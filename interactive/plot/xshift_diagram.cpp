// The X-shift diagram both programs draw: the scale that holds every
// spread, each spread's bar on it with the off-scale notes, the ruler's
// tick labels and the overlap warning.
#include "interactive/plot/xshift_diagram.h"

#include <algorithm>
#include <cmath>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_text.h"

namespace zel::interactive {

namespace {

constexpr std::size_t kBarLineColumns = 75;  // columns 3..77, inside the frame
// The diagram's characters (code page 437): the bar's ends and line, the arrows of the notes.
constexpr char kBarLeftEnd = '\x11', kBarRightEnd = '\x10', kBarLine = '\xC4';
constexpr char kArrowLeft = '\x1B', kArrowRight = '\x1A';

}  // namespace

XShiftScale ScaleOf(real xMin, real xMax) {
  const real span = (xMax - xMin) * 1.02f;
  const real target = std::trunc(span / 7 + 0.5f);
  real c1 = 1, c2 = 2, c5 = 5;
  do {
    c1 *= 10;
    c2 *= 10;
    c5 *= 10;
  } while (c5 < target);
  XShiftScale sc;
  sc.step = target <= c1 ? c1 : target <= c2 ? c2 : c5;
  auto ends = [&](real& axisEnd) {
    sc.unit = std::trunc(sc.step / 10 + 0.5f);
    axisEnd = std::trunc(xMax / sc.step + 0.9f) * sc.step;
    sc.axisStart = std::trunc(xMin / sc.step) * sc.step;
    if (sc.axisStart > xMin) sc.axisStart -= sc.step;
  };
  real axisEnd = 0;
  ends(axisEnd);
  if (axisEnd < xMax) {
    sc.step *= 2;
    ends(axisEnd);
  }
  return sc;
}

std::string XShiftBarLine(const std::string& label, real x1, real length, const XShiftScale& sc) {
  const std::string left = std::string(1, kArrowLeft) + " Off scale to the left";
  const std::string right = "Off scale to the right " + std::string(1, kArrowRight);
  const int inner = std::max(1, static_cast<int>(std::trunc(length / sc.unit + 0.5f)) - 2);
  const std::string bar =
      std::string(1, kBarLeftEnd) + std::string(static_cast<std::size_t>(inner), kBarLine) + kBarRightEnd;
  const int start = static_cast<int>(std::trunc((x1 - sc.axisStart) / sc.unit + 1.5f));
  if (start < 1) {
    const int visible = inner + start + 3;
    if (visible <= 0) return label + " " + left;
    std::string line = label + " " + bar.substr(bar.size() - static_cast<std::size_t>(std::min<int>(visible, bar.size())));
    if (line.size() < 46) line += " " + left;
    return line;
  }
  if (start > 74) return label + std::string(48, ' ') + right;
  std::string line = label + std::string(static_cast<std::size_t>(start), ' ') + bar;
  // Only a bar cut at the right edge gets the note, in the blanks before it.
  if (line.size() > kBarLineColumns) {
    line.resize(kBarLineColumns);
    if (start > 25) line.replace(static_cast<std::size_t>(start - 24 - 1), right.size(), right);
  }
  return line;
}

std::string XShiftTickLabels(const XShiftScale& sc) {
  std::string line;
  for (int k = 0; k <= 7; ++k) {
    std::string text = SignedNumberText(sc.axisStart + static_cast<real>(k) * sc.step);
    const int m = static_cast<int>(text.size());
    if (m < 10) text = std::string(static_cast<std::size_t>(5 - (m + 1) / 2), ' ') + text +
                       std::string(static_cast<std::size_t>(5 - m / 2), ' ');
    else text = TrimText(text).substr(0, 10);
    if (k == 0 && text.size() > 9) text = text.substr(text.size() - 9);
    line += text;
  }
  if (line.size() > 77) line.resize(77);
  return line;
}

void WarnOfOverlap(const SharedItems& d) {
  ClearLine(d, 24);
  PrintAlert(24, 11, " Change X-Shift to reduce overlap, or press Esc again to leave. ");
  WarningSound(d);
}

}  // namespace zel::interactive
