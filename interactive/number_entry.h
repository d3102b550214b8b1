// The keys of a number typed into a field: which keys end it, how Backspace
// takes up the offered text, which characters are taken and the width and
// decimals they are held to. Every number field of both interactive
// programs types through it; each screen draws its own field.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

// Where a sign may be typed: as the entry's first character, anywhere (the
// caller tests the entry), or not at all.
enum class Signs { kFirstOnly, kAnywhere, kNever };

// How `decimals` holds the entry: no key once that many characters follow
// the first point; no digit once that many follow it; no key once the point
// stands that many places from the entry's end.
enum class DecimalsLimit { kAfterPoint, kDigitsAfterPoint, kPointFromEnd };

// A point typed when the entry holds one: taken (the decimals limit still
// holds), ignored, or refused as a key of no number.
enum class SecondPoint { kTaken, kIgnored, kRefused };

// Why the entry is shown again: a character was added, or Backspace
// removed one.
enum class EntryChange { kTyped, kBackspace };

struct NumberEntryOptions {
  int width = 1;     // the most characters the entry holds
  int decimals = 1;  // the most digits after a point, as decimalsLimit counts
  DecimalsLimit decimalsLimit = DecimalsLimit::kAfterPoint;
  Signs signs = Signs::kFirstOnly;
  SecondPoint secondPoint = SecondPoint::kTaken;
  // A key of no number (and a sign or point refused) peeps; otherwise it is
  // ignored without a sound. Keys past the width or decimals never peep.
  bool peepOnRefused = true;
  // The first number key takes the offered text away even when it is
  // refused (a sign where none may stand).
  bool refusedKeyTakesOffer = false;
  // The text Backspace edits when nothing has been typed yet; none: a
  // Backspace before typing does nothing.
  std::optional<std::string> offered;
  std::function<bool(const std::string& key)> ends;  // the keys that end the field
  std::function<void(const std::string& entry, EntryChange change)> show;  // draws the entry
  // Called when the first number key takes the offered text away (before
  // the key is shown), for a field that clears the offer then; may be empty.
  std::function<void()> offerTaken = {};
};

struct NumberEntry {
  std::string text;    // the entry as typed
  bool typed = false;  // a number key or Backspace changed it; else the offer stands
  std::string key;     // the key that ended the field
};

// Reads keys until one that ends the field; the entry as it then stands.
NumberEntry EnterNumber(SharedItems& d, const NumberEntryOptions& options);

}  // namespace zel::interactive
