// Replacing host files: the suite's temporary-file pattern, a stale one of
// the same target removed while one still being written is left alone,
// links refused or written through, and the file-size limit a failure that
// leaves the old file whole.
#include "platform/host/replace_host_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace zel::host {
namespace {

namespace fs = std::filesystem;

class HostFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string base = fs::temp_directory_path().string() + "/zel-host-XXXXXX";
    dir_ = mkdtemp(base.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  fs::path dir_;
};

TEST(TemporaryNames, OnePatternOfTheSuite) {
  for (const char* name : {"LINE2.ZEL.zeltmp-a1B2c3", "ZEL.PRM.zeltmp-XXXXXX", "frame-000001.png.zeltmp-Qw3rty"})
    EXPECT_TRUE(IsTemporaryName(name)) << name;
  for (const char* name : {"LINE2.ZEL", ".LINE2.ZEL.a1B2c3", ".zeltmp-a1B2c3", "A.zeltmp-abc", "A.zeltmp-abcdefg"})
    EXPECT_FALSE(IsTemporaryName(name)) << name;
}

TEST_F(HostFiles, AStaleTemporaryFileOfTheTargetGoesAtTheNextWrite) {
  Put("LINE2.ZEL", "old");
  Put("LINE2.ZEL.zeltmp-k1ll3d", "half a file of a killed write");
  Put("LINE3.ZEL.zeltmp-0ther1", "another file's");
  // One that another writer holds right now stays.
  Put("LINE2.ZEL.zeltmp-busy01", "being written");
  const int busy = open(Path("LINE2.ZEL.zeltmp-busy01").c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  ASSERT_EQ(flock(busy, LOCK_EX), 0);
  EXPECT_EQ(ReplaceHostFile(Path("LINE2.ZEL"), "new", Links::kWriteThrough), 0);
  close(busy);
  EXPECT_EQ(Get("LINE2.ZEL"), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"LINE2.ZEL", "LINE2.ZEL.zeltmp-busy01", "LINE3.ZEL.zeltmp-0ther1"}));
}

TEST_F(HostFiles, LinksRefusedOrWrittenThrough) {
  Put("victim.rc", "the victim's own");
  fs::create_symlink("victim.rc", Path("ZEL.PRM"));
  EXPECT_EQ(ReplaceHostFile(Path("ZEL.PRM"), "parameters", Links::kRefuse), ELOOP);
  EXPECT_EQ(Get("victim.rc"), "the victim's own");
  EXPECT_TRUE(fs::is_symlink(Path("ZEL.PRM")));
  EXPECT_EQ(ReplaceHostFile(Path("ZEL.PRM"), "parameters", Links::kWriteThrough), 0);
  EXPECT_EQ(Get("victim.rc"), "parameters");
  EXPECT_TRUE(fs::is_symlink(Path("ZEL.PRM")));
  EXPECT_EQ(Names(), (std::set<std::string>{"ZEL.PRM", "victim.rc"}));
}

TEST_F(HostFiles, KeepingAFileThereWritesOnlyANewOne) {
  // Kept: a file, a link to one and a link to none are all left as they
  // are, and no temporary file stays; a free name is written.
  Put("frame-1.png", "the first picture");
  Put("precious", "someone's own");
  fs::create_symlink("precious", Path("frame-2.png"));
  fs::create_symlink("nowhere", Path("frame-3.png"));
  const struct {
    const char* name;
    Links links;
    int error;
  } cases[] = {{"frame-1.png", Links::kRefuse, EEXIST},
               {"frame-1.png", Links::kWriteThrough, EEXIST},
               {"frame-2.png", Links::kRefuse, ELOOP},
               {"frame-2.png", Links::kWriteThrough, EEXIST},
               {"frame-3.png", Links::kRefuse, ELOOP},
               {"frame-4.png", Links::kRefuse, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplaceHostFile(Path(c.name), "new", c.links, Existing::kKeep), c.error);
  }
  EXPECT_EQ(Get("frame-1.png"), "the first picture");
  EXPECT_EQ(Get("precious"), "someone's own");
  EXPECT_EQ(Get("frame-4.png"), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"frame-1.png", "frame-2.png", "frame-3.png", "frame-4.png", "precious"}));
}

TEST_F(HostFiles, OverTheFileSizeLimitTheOldFileStaysWhole) {
  Put("BIG.DAT", "the survey as it was");
  signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  const int error = ReplaceHostFile(Path("BIG.DAT"), std::string(1000, 'x'), Links::kWriteThrough);
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Get("BIG.DAT"), "the survey as it was");
  EXPECT_EQ(Names(), (std::set<std::string>{"BIG.DAT"}));
}

}  // namespace
}  // namespace zel::host
