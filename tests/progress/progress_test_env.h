// A clean world for progress tests: the in-memory preference store, a fresh
// data folder (removed afterwards), a hand-driven calendar clock and the
// menus' static flags at rest.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/data_folder.h"
#include "engine/player_prefs.h"
#include "menus/main_menu.h"
#include "menus/story_menu.h"
#include "progress/manual_wall_clock.h"
#include "progress/wall_clock.h"

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::Reset();
    std::string templ = (std::filesystem::temp_directory_path() / "meadow-progress-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    engine::DataFolder::SetPath(dir_);
    WallClock::Use(clock);
    StoryMenu::IsUnlockNewLevel = false;
    MainMenu::CharacterUnlockedIndex = -1;
  }
  void TearDown() override {
    WallClock::Reset();
    engine::DataFolder::SetPath("");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    engine::PlayerPrefs::Reset();
  }

  std::string FilePath(const std::string& name) const { return dir_ + "/" + name; }
  // Permission bits of a file in the data folder, or -1 when it is missing.
  int FileMode(const std::string& name) const {
    struct stat info {};
    if (stat(FilePath(name).c_str(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 0777);
  }

  ManualWallClock clock;

 private:
  std::string dir_;
};
