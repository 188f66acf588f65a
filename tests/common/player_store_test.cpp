/*
 * Checks that installing the player store puts a lasting, owner-only file behind PlayerPrefs, and
 * that a failed install leaves the memory store in use. Each test works in its own temporary
 * folder and resets the preferences before and after.
 */
#include "common/player_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"

namespace {

class PlayerStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::Reset();
    // mkdtemp replaces the six X characters in place, so it needs a writable string that is read
    // back afterwards.
    std::string templ = (std::filesystem::temp_directory_path() / "meadow-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    root_ = templ;
    engine::DataFolder::SetPath(root_ + "/data");
  }
  void TearDown() override {
    engine::PlayerPrefs::Reset();
    engine::DataFolder::SetPath("");
    // With an error code remove_all reports failure instead of throwing, so cleaning up cannot
    // fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string File(const std::string& name) const { return root_ + "/data/" + name; }

  std::string root_;
};

TEST_F(PlayerStoreTest, InstallsAnOwnerOnlyStoreThatKeepsWhatItWasGiven) {
  // Under this mask a new file would normally get mode 0644, so finding 0600 shows that the store
  // narrows the rights itself.
  const mode_t oldMask = umask(022);
  std::string error;
  ASSERT_TRUE(PlayerStore::Install(&error)) << error;
  EXPECT_TRUE(engine::PlayerPrefs::Store().IsPersistent());
  ASSERT_TRUE(engine::PlayerPrefs::SetString("PlayerName", "Bea"));
  for (const char* suffix : {"", "-wal", "-shm"}) {
    struct stat info {};
    ASSERT_EQ(stat(File(std::string(PlayerStore::kFileName) + suffix).c_str(), &info), 0) << suffix;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << PlayerStore::kFileName << suffix;
  }
  umask(oldMask);

  // Dropping the store and installing it again means the name can only come from the file.
  engine::PlayerPrefs::Reset();
  ASSERT_TRUE(PlayerStore::Install(&error)) << error;
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), "Bea");
}

TEST_F(PlayerStoreTest, AStoreThatCannotOpenLeavesMemoryInPlaceAndSaysWhy) {
  std::filesystem::create_directories(File(PlayerStore::kFileName));  // a folder where the file goes
  engine::LogCapture log;
  std::string error;
  EXPECT_FALSE(PlayerStore::Install(&error));
  EXPECT_NE(error.find(PlayerStore::kFileName), std::string::npos) << error;
  EXPECT_FALSE(engine::PlayerPrefs::Store().IsPersistent());
}

}  // namespace
