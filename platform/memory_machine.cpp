// The in-memory PC of the tests.
#include "platform/memory_machine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/graphics/graphics.h"
#include "platform/key_decoder.h"

namespace zel::pc {

// Keys typed by the test, each due at a time of the fake clock. A read that
// would wait for ever on an empty script, or a program that polls an empty
// script for an hour of fake time, ends the test with KeyScriptExhausted.
class MemoryMachine::ScriptKeys final : public KeySource {
 public:
  explicit ScriptKeys(FakeClock& clock) : clock_(clock) {}

  // Never really waits: it moves the fake clock to the moment the wait would have ended, either at
  // the key's due time or at the timeout.
  bool Ready(int timeoutMs) override {
    std::int64_t now = clock_.NowMs();
    if (script_.empty()) {
      // Idle time counts from the last key taken, or from fake time 0 before the first. A look
      // with timeout 0 does not move the clock, so a polling loop reaches the limit only if
      // something else advances it.
      if (timeoutMs < 0 || now - lastTakenMs_ > kIdleLimitMs) throw KeyScriptExhausted();
      clock_.Advance(timeoutMs);
      return false;
    }
    std::int64_t due = script_.front().dueMs;
    if (due <= now) return true;
    // With a key due at 500 and the clock at 0, a wait of 200 ends at 200 with false. A following
    // wait of 1000 reaches to 1200, so the clock moves just 300 and the key is ready at 500.
    if (timeoutMs < 0 || due <= now + timeoutMs) {
      clock_.Advance(due - now);
      return true;
    }
    clock_.Advance(timeoutMs);
    return false;
  }

  Key Take() override {
    // There is no check for an empty script here; Ready must have returned true first.
    Key k = script_.front().key;
    script_.pop_front();
    lastTakenMs_ = clock_.NowMs();
    return k;
  }

  void Add(Key key, int delayMs) {
    std::int64_t due = clock_.NowMs() + delayMs;
    // A key is never due before the one typed ahead of it, which keeps the script in order. After
    // TypeAfter(500, a) at time 0, Type(b) gets due time 500 rather than 0.
    if (!script_.empty()) due = std::max(due, script_.back().dueMs);
    script_.push_back({due, key});
  }

  std::size_t size() const { return script_.size(); }

 private:
  static constexpr std::int64_t kIdleLimitMs = 3'600'000;
  struct Scripted {
    std::int64_t dueMs;
    Key key;
  };
  FakeClock& clock_;
  std::deque<Scripted> script_;
  std::int64_t lastTakenMs_ = 0;
};

class MemoryMachine::CountingPresenter final : public Presenter {
 public:
  explicit CountingPresenter(MemoryMachine& machine) : machine_(machine) {}
  void Present(VideoMemory& video) override {
    ++count;
    cursors.push_back(video.cursor);
    // Marks the video memory as shown, which a presenter has to do itself.
    video.changed = false;
  }
  void RepaintWhole(VideoMemory& video) override {
    ++wholeRepaints;
    // A whole repaint therefore also adds to count and cursors.
    Present(video);
  }
  void PresentGraphics(const graphics::Framebuffer& frame, bool whole) override {
    ++graphicsFrames;
    // Keeps a copy, so later drawing into the caller's frame does not alter it. It is stored
    // before the hook runs, so the hook can already read it through LastGraphicsFrame.
    last = frame;
    if (machine_.onGraphicsFrame) machine_.onGraphicsFrame(frame, whole);
  }
  int count = 0, wholeRepaints = 0, graphicsFrames = 0;
  std::vector<CursorState> cursors;
  std::optional<graphics::Framebuffer> last;

 private:
  MemoryMachine& machine_;
};

namespace {

// A fresh host folder to be drive C:.
std::string MakeTempRoot() {
  std::string base = std::filesystem::temp_directory_path().string() + "/zel-pc-XXXXXX";
  // mkdtemp replaces the X characters in place, so base holds the real folder name afterwards.
  if (!mkdtemp(base.data())) throw std::runtime_error("cannot make a folder for drive C:");
  return base;
}

// The card of that ZEL_DISPLAY name; a test that names none fails at once.
DisplayAdapter AdapterOrThrow(const std::string& name) {
  auto a = AdapterNamed(name);
  if (!a) throw std::invalid_argument("unknown display " + name);
  return *a;
}

}  // namespace

// The folder is made before delegating because the base class needs its path, and bases are
// initialised before root_.
MemoryMachine::MemoryMachine(const MemoryMachineOptions& options)
    : MemoryMachine(options, MakeTempRoot()) {}

// The base copies what it needs from root before root_ takes the string by move. Keys and
// presenter start as null because they need the clock and the machine itself.
MemoryMachine::MemoryMachine(const MemoryMachineOptions& options, std::string root)
    : Machine(AdapterOrThrow(options.display), std::make_unique<FakeClock>(), nullptr,
              nullptr, std::make_unique<SilentOutput>(), SoundPlayer::Mode::kSynchronous,
              std::make_unique<DriveFileSystem>(root, root), options.environment),
      root_(std::move(root)) {
  auto keys = std::make_unique<ScriptKeys>(fakeClock());
  // The machine takes ownership below; this raw pointer and presenter_ stay valid as long as
  // SetBackends is not called again.
  script_ = keys.get();
  auto presenter = std::make_unique<CountingPresenter>(*this);
  presenter_ = presenter.get();
  SetBackends(std::move(keys), std::move(presenter));
}

MemoryMachine::~MemoryMachine() {
  std::error_code ignored;
  // The error_code form reports a failed removal without throwing, which matters in a destructor.
  std::filesystem::remove_all(root_, ignored);
}

void MemoryMachine::Type(Key key) { script_->Add(key, 0); }

void MemoryMachine::TypeText(std::string_view cp437) {
  for (unsigned char c : cp437) Type(KeyForChar(c));
}

void MemoryMachine::TypeAfter(int ms, Key key) { script_->Add(key, ms); }

void MemoryMachine::TypeTerminalBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    DecodedKey d = DecodeKey(bytes, true);
    if (d.status == DecodedKey::kKey) Type(d.key);
    // Dropping at least one byte guarantees that the loop ends even if the decoder reports none
    // consumed. Sequences that yield no key are skipped.
    bytes.remove_prefix(std::max<std::size_t>(d.consumed, 1));
  }
}

std::size_t MemoryMachine::KeysLeft() const { return script_->size(); }

int MemoryMachine::presentCount() const { return presenter_->count; }

const std::vector<CursorState>& MemoryMachine::CursorsShown() const {
  return presenter_->cursors;
}

int MemoryMachine::wholeRepaintCount() const { return presenter_->wholeRepaints; }

int MemoryMachine::graphicsFrameCount() const { return presenter_->graphicsFrames; }

const graphics::Framebuffer* MemoryMachine::LastGraphicsFrame() const {
  // Points into the presenter's own copy, which the next frame overwrites.
  return presenter_->last ? &*presenter_->last : nullptr;
}

void MemoryMachine::StartIn(const std::string& relative) {
  std::filesystem::create_directories(std::filesystem::path(root_) / relative);
  // "surveys/a" becomes "C:\surveys/a", and the loop then turns it into "C:\surveys\a".
  std::string dos = "C:\\" + relative;
  for (char& c : dos)
    if (c == '/') c = '\\';
  files().ChangeDirectory(dos);
}

void MemoryMachine::WriteHostFile(const std::string& relative, std::string_view contents) {
  std::filesystem::path p = std::filesystem::path(root_) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << contents;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string MemoryMachine::ReadHostFile(const std::string& relative) const {
  std::ifstream in(std::filesystem::path(root_) / relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Relies on machine_ being declared before previous_, so the machine exists when it is installed.
MemoryMachineScope::MemoryMachineScope(const MemoryMachineOptions& options)
    : machine_(std::make_unique<MemoryMachine>(options)),
      previous_(InstallMachine(machine_.get())) {}

MemoryMachineScope::~MemoryMachineScope() {
  // Runs before machine_ is destroyed, so the machine's destructor finds another one installed and
  // leaves it alone. Nested scopes must end in reverse order.
  InstallMachine(previous_);
}

}  // namespace zel::pc
