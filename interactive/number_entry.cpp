// The keys of a number typed into a field.
#include "interactive/number_entry.h"

#include "interactive/helpers.h"
#include "interactive/screen_io.h"

namespace zel::interactive {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a sign may be added to the entry.
bool SignFits(Signs signs, const std::string& entry) {
  return signs == Signs::kAnywhere || (signs == Signs::kFirstOnly && entry.empty());
}

// Whether the entry already holds the decimals the key would pass.
bool DecimalsFull(const NumberEntryOptions& o, const std::string& entry, char key) {
  const int length = static_cast<int>(entry.size());
  if (o.decimalsLimit == DecimalsLimit::kPointFromEnd) {
    const int at = length - 1 - o.decimals;
    return at >= 0 && entry[static_cast<std::size_t>(at)] == '.';
  }
  const std::size_t point = entry.find('.');
  if (point == std::string::npos) return false;
  if (o.decimalsLimit == DecimalsLimit::kDigitsAfterPoint && !IsDigit(key)) return false;
  return length - static_cast<int>(point) - 1 >= o.decimals;
}

}  // namespace

NumberEntry EnterNumber(SharedItems& d, const NumberEntryOptions& o) {
  NumberEntry e;
  std::string& entry = e.text;
  auto refuse = [&] {
    if (o.peepOnRefused) Peep(d);
  };
  auto takeOffer = [&] {
    e.typed = true;
    entry.clear();
    if (o.offerTaken) o.offerTaken();
  };
  for (;;) {
    const std::string key = ReadKeyText();
    if (o.ends(key)) {
      e.key = key;
      return e;
    }
    if (key == d.keys.KeyBksp) {
      if (!e.typed) {
        if (!o.offered) continue;
        entry = *o.offered;
        e.typed = true;
      }
      if (!entry.empty()) entry.pop_back();
      o.show(entry, EntryChange::kBackspace);
      continue;
    }
    const char c = key.size() == 1 ? key[0] : 0;
    const bool sign = c == '+' || c == '-';
    if (!(IsDigit(c) || c == '.' || sign)) {
      refuse();
      continue;
    }
    if (!e.typed && o.refusedKeyTakesOffer) takeOffer();
    if (sign && !SignFits(o.signs, entry)) {
      refuse();
      continue;
    }
    if (c == '.' && o.secondPoint != SecondPoint::kTaken && entry.find('.') != std::string::npos) {
      if (o.secondPoint == SecondPoint::kRefused) refuse();
      continue;
    }
    if (static_cast<int>(entry.size()) >= o.width || DecimalsFull(o, entry, c)) continue;
    if (!e.typed) takeOffer();
    entry += c;
    o.show(entry, EntryChange::kTyped);
  }
}

}  // namespace zel::interactive
