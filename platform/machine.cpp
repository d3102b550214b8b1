// The current machine and what every backend shares.
#include "platform/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zel::pc {
namespace {

// Not owned: InstallMachine sets this pointer without taking ownership, and whoever created the
// machine destroys it.
Machine* g_current = nullptr;

}  // namespace

Machine::Machine(DisplayAdapter adapter, std::unique_ptr<Clock> clock,
                 std::unique_ptr<KeySource> keys, std::unique_ptr<Presenter> presenter,
                 std::unique_ptr<ToneOutput> tones, SoundPlayer::Mode soundMode,
                 std::unique_ptr<DriveFileSystem> files,
                 std::map<std::string, std::string> environment)
    : adapter_(std::move(adapter)),
      clock_(std::move(clock)),
      keys_(std::move(keys)),
      presenter_(std::move(presenter)),
      files_(std::move(files)),
      environment_(std::move(environment)) {
  // The player keeps a reference to this clock, so the clock has to exist first and outlive it.
  sound_ = std::make_unique<SoundPlayer>(std::move(tones), *clock_, soundMode);
}

Machine::~Machine() {
  sound_.reset();  // lets queued tunes end while the clock still lives
  // Only the installed machine clears the pointer; destroying one that was already replaced leaves
  // its successor installed.
  if (g_current == this) g_current = nullptr;
}

// Until this runs, a machine constructed with null backends must not read keys or present, since
// those methods dereference both pointers unchecked.
void Machine::SetBackends(std::unique_ptr<KeySource> keys,
                          std::unique_ptr<Presenter> presenter) {
  keys_ = std::move(keys);
  presenter_ = std::move(presenter);
}

void Machine::Present() {
  // Key reads call this in either mode, so the check keeps the text page from being drawn over a
  // graphics frame.
  if (graphicsMode_ == 0) presenter_->Present(video);
}

void Machine::RepaintWhole() { presenter_->RepaintWhole(video); }

namespace {

void NoteInsertKey(Machine& m, const Key& k) {
  // The ch test separates the extended key from a character that shares its scan code. Flags go
  // 0x00, 0x80, 0x00 over two presses.
  if (k.ch == 0 && k.scan == scan::kIns) m.keyboardFlags ^= lock::kInsert;
}

}  // namespace

Key Machine::ReadKey() {
  Present();
  while (!keys_->Ready(-1)) {
  }
  Key k = keys_->Take();
  NoteInsertKey(*this, k);
  return k;
}

std::optional<Key> Machine::ReadKeyWithin(int ms) {
  Present();
  // A negative wait would mean "for ever" to the key source, so it is clamped to 0, a mere look.
  if (!keys_->Ready(std::max(ms, 0))) return std::nullopt;
  Key k = keys_->Take();
  NoteInsertKey(*this, k);
  return k;
}

bool Machine::KeyAvailable() {
  Present();  // a program that polls may be blinking the cursor
  return keys_->Ready(0);
}

bool Machine::SetGraphicsMode(int mode) {
  const auto& modes = adapter_.graphicsModes;
  if (std::find(modes.begin(), modes.end(), mode) == modes.end()) return false;
  graphicsMode_ = mode;
  // Cleared even when going from one graphics mode to another, so the next frame is again passed
  // as whole.
  graphicsShown_ = false;
  return true;
}

void Machine::SetTextMode() {
  graphicsMode_ = 0;
  RepaintWhole();
}

void Machine::PresentGraphics(const graphics::Framebuffer& frame) {
  if (graphicsMode_ == 0) return;
  presenter_->PresentGraphics(frame, !graphicsShown_);
  graphicsShown_ = true;
}

void Machine::QueryHerculesDriver(std::uint16_t& dx) const {
  // Clears DL and keeps DH: 0x1234 becomes 0x1200.
  if (adapter_.herculesDriver) dx &= 0xFF00;
}

std::optional<std::string> Machine::Environment(std::string_view name) const {
  auto it = environment_.find(std::string(name));
  if (it == environment_.end()) return std::nullopt;
  return it->second;
}

void Machine::SetEnvironment(const std::string& name, const std::string& value) {
  environment_[name] = value;
}

Machine& Current() {
  if (!g_current) {
    std::fputs("no PC installed (platform/machine.h)\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool HasCurrent() { return g_current != nullptr; }

// Handing back the former pointer lets a caller restore it later; null leaves no machine
// installed.
Machine* InstallMachine(Machine* machine) {
  Machine* before = g_current;
  g_current = machine;
  return before;
}

}  // namespace zel::pc
