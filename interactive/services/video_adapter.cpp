// What display adapter is there, the keyboard's lock states, and the field
// editor's error beep.
#include "interactive/services/screen_services.h"
#include "platform/machine.h"

namespace zel {
namespace {

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;
constexpr int kMonoTextMode = 7;

// The error beep: about 896 Hz (timer divisor 533h), then about 752 Hz
// (633h), each about as long as the PC's busy loops lasted.
constexpr int kBeepHighHz = 896, kBeepHighMs = 40;
constexpr int kBeepLowHz = 752, kBeepLowMs = 58;

// 0 off, 1 on, 2 toggle, other values leave the bit.
void SetLock(std::uint8_t& flags, std::uint8_t bit, int how) {
  if (how == 0) flags &= static_cast<std::uint8_t>(~bit);
  else if (how == 1) flags |= bit;
  else if (how == 2) flags ^= bit;
}

}  // namespace

void DetectVideoAdapter(int& mode, int& columns, int& rows, int& egaMemory, int& adapters) {
  pc::Machine& pc = pc::Current();
  const pc::DisplayAdapter& card = pc.Adapter();
  adapters = card.colourEquipment ? kAdapterColourEquipment : 0;
  if (card.displayCombination == 7 || card.displayCombination == 8)
    adapters += kAdapterVgaColour;
  rows = 0;
  if (card.egaAnswers) {
    if (card.egaMonochrome) adapters += card.vgaBit ? kAdapterVgaColour : kAdapterEgaMono;
    else if (!card.vgaBit) adapters += kAdapterEgaColour;
    egaMemory = card.egaMemoryKB;
    rows = kTextRows;  // the font information's last row + 1
  }
  const bool monoCard = adapters & (kAdapterEgaMono | kAdapterVgaMono);
  const bool colourCard = adapters & (kAdapterEgaColour | kAdapterVgaColour);
  if (!monoCard && card.monoMemory) adapters += kAdapterMonoMemory;
  if (!colourCard && card.colourMemory) adapters += kAdapterColourMemory;
  mode = pc.BiosVideoMode();
  columns = kTextColumns;
  if (!monoCard && card.herculesCard) adapters += kAdapterHercules;
  if (rows == 0) rows = (mode < 4 || mode == kMonoTextMode) ? kTextRows : 0;
}

void SetKeyboardLocks(int insert, int capsLock, int numLock, int scrollLock) {
  std::uint8_t& flags = pc::Current().keyboardFlags;
  SetLock(flags, pc::lock::kInsert, insert);
  SetLock(flags, pc::lock::kCapsLock, capsLock);
  SetLock(flags, pc::lock::kNumLock, numLock);
  SetLock(flags, pc::lock::kScrollLock, scrollLock);
}

void ErrorBeep() {
  pc::Current().sound().Play({{kBeepHighHz, kBeepHighMs}, {kBeepLowHz, kBeepLowMs}});
}

}  // namespace zel
