// The PC the programs run on, one per process: text video memory and cursor,
// the keyboard with its BIOS lock states, the emulated display adapter and
// its mode, the clock, the speaker, the drives and the environment. The
// services reach it through Current(), as the programs reached the
// hardware; the terminal backend installs the real one, a test installs an
// in-memory one (memory_machine.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/display_adapter.h"
#include "platform/drive_files.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/video_memory.h"

namespace zel::graphics {
struct Framebuffer;
}

namespace zel::pc {

// The BIOS keyboard flag byte's lock bits.
namespace lock {
inline constexpr std::uint8_t kInsert = 0x80, kCapsLock = 0x40, kNumLock = 0x20,
                              kScrollLock = 0x10;
}

// Where keys come from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Waits at most timeoutMs (< 0 for ever, 0 only looks) for a key; true
  // when one is ready to be taken.
  virtual bool Ready(int timeoutMs) = 0;
  // The next key; call only after Ready has said one is there.
  virtual Key Take() = 0;
};

// Where page 0 and the graphics frames are shown. Present shows what
// changed since last time; RepaintWhole redraws every cell (after a
// graphics frame, whatever the terminal still shows of it);
// PresentGraphics shows a graphics frame, `whole` for the first one after
// the text screen (the terminal holds nothing of the frames before).
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Present(VideoMemory& video) = 0;
  virtual void RepaintWhole(VideoMemory& video) = 0;
  virtual void PresentGraphics(const graphics::Framebuffer& frame, bool whole) = 0;
};

class Machine {
 public:
  Machine(DisplayAdapter adapter, std::unique_ptr<Clock> clock,
          std::unique_ptr<KeySource> keys, std::unique_ptr<Presenter> presenter,
          std::unique_ptr<ToneOutput> tones, SoundPlayer::Mode soundMode,
          std::unique_ptr<DriveFileSystem> files,
          std::map<std::string, std::string> environment);
  virtual ~Machine();

  // Text screen.
  VideoMemory video;
  // Shows page 0 now (the key reads do it themselves).
  void Present();
  void RepaintWhole();

  // Keyboard. ReadKey shows page 0, then waits for a key; ReadKeyWithin
  // waits at most ms milliseconds; KeyAvailable shows page 0 and only
  // looks. An Ins key toggles the Insert state, as the BIOS did.
  Key ReadKey();
  std::optional<Key> ReadKeyWithin(int ms);
  bool KeyAvailable();
  std::uint8_t keyboardFlags = 0;  // lock bits of the BIOS keyboard flag byte
  bool LockOn(std::uint8_t bit) const { return (keyboardFlags & bit) != 0; }

  // Display adapter and mode.
  const DisplayAdapter& Adapter() const { return adapter_; }
  // Switches to one of the programs' graphics modes; false (and nothing
  // changes) when the card does not offer it.
  bool SetGraphicsMode(int mode);
  // Back to the 80 x 25 text mode; the terminal is repainted whole.
  void SetTextMode();
  // Shows the graphics frame in graphics mode (nothing in text mode): the
  // first after the mode switch whole, later ones by what changed.
  void PresentGraphics(const graphics::Framebuffer& frame);
  int GraphicsMode() const { return graphicsMode_; }  // 0 in text mode
  int BiosVideoMode() const { return BiosModeOf(adapter_, graphicsMode_); }
  // The Hercules graphics driver's answer to video call AX = EF00h: with the
  // driver loaded DL becomes 0 (a plain Hercules card); without it DX stays.
  void QueryHerculesDriver(std::uint16_t& dx) const;

  // Clock and speaker.
  Clock& clock() { return *clock_; }
  void SleepMs(std::int64_t ms) { clock_->SleepMs(ms); }
  SoundPlayer& sound() { return *sound_; }
  const SoundPlayer& sound() const { return *sound_; }
  // One tone in the foreground: the caller waits while it sounds.
  void PlayTone(int hz, int ms) { sound_->Play({Tone{hz, ms}}); }

  // Drives and environment.
  DriveFileSystem& files() { return *files_; }
  // The variable of exactly this name, if set.
  std::optional<std::string> Environment(std::string_view name) const;
  void SetEnvironment(const std::string& name, const std::string& value);

 protected:
  // For backends whose keys or presenter need the machine's clock first.
  void SetBackends(std::unique_ptr<KeySource> keys, std::unique_ptr<Presenter> presenter);

 private:
  DisplayAdapter adapter_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<KeySource> keys_;
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<DriveFileSystem> files_;
  std::map<std::string, std::string> environment_;
  int graphicsMode_ = 0;
  bool graphicsShown_ = false;  // a frame was shown since the mode switch
};

// The machine of this process. Using it before one is installed is a
// programming error (it aborts with a message).
Machine& Current();
bool HasCurrent();
// Installs `machine` (or none); returns the one installed before.
Machine* InstallMachine(Machine* machine);

}  // namespace zel::pc
