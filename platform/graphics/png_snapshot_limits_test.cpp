// The snapshot writer at the machine's limits: over the file-size limit a
// frame is not written, which is told, and nothing is left; a link standing
// at a frame's name is not written through.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/graphics/graphics.h"
#include "platform/graphics/test_scratch.h"

namespace zel::graphics {
namespace {

namespace fs = std::filesystem;

TEST(SnapshotLimits, OverTheSizeLimitNothingIsLeft) {
  ScratchDir scratch;
  SnapshotWriter writer(scratch.path().string());
  Framebuffer fb = *MakeFramebuffer(12);
  DrawLine(fb, 0, 0, 639, 479, 7);
  signal(SIGXFSZ, SIG_IGN);  // as the programs run
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  const bool written = writer.Write(fb, error);
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("frame-000001.png: File too large"), std::string::npos) << error;
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 0);
}

TEST(SnapshotLimits, NeverThroughALink) {
  ScratchDir scratch;
  const fs::path elsewhere = scratch.path() / "elsewhere.txt";
  std::ofstream(elsewhere) << "someone's own";
  const fs::path shots = scratch.path() / "shots";
  fs::create_directories(shots);
  fs::create_symlink(elsewhere, shots / "frame-000001.png");
  SnapshotWriter writer(shots.string());
  Framebuffer fb = *MakeFramebuffer(12);
  std::string error;
  // Refused, or written under another number; the link's file never changes.
  if (!writer.Write(fb, error)) {
    EXPECT_NE(error.find("not written through links"), std::string::npos) << error;
  }
  // The link's name counts as taken: the frame goes under the next number.
  EXPECT_TRUE(fs::is_regular_file(shots / "frame-000002.png"));
  EXPECT_TRUE(fs::is_symlink(shots / "frame-000001.png"));
  // One that appears at the next name while the program runs is skipped too.
  fs::create_symlink(elsewhere, shots / "frame-000003.png");
  std::ofstream(shots / "frame-000004.png") << "another program's";
  DrawPoint(fb, 1, 1, 7);
  EXPECT_TRUE(writer.Write(fb, error)) << error;
  EXPECT_TRUE(fs::is_symlink(shots / "frame-000003.png"));
  std::ifstream other(shots / "frame-000004.png");
  std::stringstream otherText;
  otherText << other.rdbuf();
  EXPECT_EQ(otherText.str(), "another program's");
  EXPECT_TRUE(fs::is_regular_file(shots / "frame-000005.png"));
  EXPECT_EQ(writer.Written(), 2);
  std::ifstream in(elsewhere);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "someone's own");
}

}  // namespace
}  // namespace zel::graphics
