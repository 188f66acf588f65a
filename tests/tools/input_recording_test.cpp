/*
 * Checks the text format of input recordings: a header line, then one JSON object per line for
 * each input event, closed by an end entry. Two tests send recordings through Parse, HeaderLine
 * and EntryLine and back, so that what is written can be read again without loss. Another covers a
 * recording that breaks off, which is still accepted and given an end. The last feeds broken texts
 * to Parse, which returns nothing and puts a one-line message into the problem string.
 */
#include "tools/input_recording.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A valid header that the other tests build on. It has no line break, so users add one before the
// first entry, and its last character is the closing brace, which one case below cuts off to add a
// field.
const std::string kHeader =
    R"({"format":"meadow-recording","version":1,"seed":7,"wallClock":"2026-03-01T10:00:00Z","level":2})";

// Writes a recording out the way Parse reads it, header first and a line break after each line.
std::string Lines(const InputRecording& r) {
  std::string text = r.HeaderLine() + "\n";
  for (const InputRecording::Entry& e : r.entries) text += InputRecording::EntryLine(e) + "\n";
  return text;
}

TEST(InputRecording, EveryEventWritesBackToTheSameLines) {
  const std::string text = kHeader + "\n" +
                           R"({"frame":1,"event":"down","pointer":0,"x":270.5,"y":480.25})"
                           "\n"
                           R"({"frame":1,"event":"move","pointer":3,"x":-2,"y":1e3})"
                           "\n"
                           R"({"frame":2,"event":"up","pointer":0,"x":271,"y":481})"
                           "\n"
                           R"({"frame":2,"event":"scroll","x":1,"y":2,"dx":0,"dy":-1.5})"
                           "\n"
                           R"({"frame":3,"event":"keyDown","key":1})"
                           "\n"
                           R"({"frame":4,"event":"keyUp","key":1})"
                           "\n"
                           R"({"frame":4,"event":"focus","focused":false})"
                           "\n"
                           R"({"frame":5,"event":"pause"})"
                           "\n"
                           R"({"frame":5,"event":"resume","away":30})"
                           "\n"
                           R"({"frame":6,"event":"close"})"
                           "\n"
                           R"({"frame":6,"event":"reopen","seconds":600})"
                           "\n"
                           R"({"frame":2,"event":"down","pointer":1,"x":5,"y":6})"
                           "\n"
                           R"({"frame":9,"event":"end"})"
                           "\n";
  // Receives the reason when Parse returns nothing, and is printed by the assertions that need a
  // result.
  std::string problem;
  const auto r = InputRecording::Parse(text, "play.jsonl", problem);
  ASSERT_TRUE(r) << problem;
  EXPECT_EQ(r->seed, 7u);
  EXPECT_EQ(r->level, 2);
  EXPECT_EQ(InputRecording::FormatWallClock(r->wallClock), "2026-03-01T10:00:00Z");
  // One entry for each of the 13 event lines; the header is not counted.
  ASSERT_EQ(r->entries.size(), 13u);
  EXPECT_FALSE(r->cutShort);
  EXPECT_EQ(r->entries[1].input.id, 3);
  // A coordinate may be written with an exponent: 1e3 is read as 1000.
  EXPECT_EQ(r->entries[1].input.position.y, 1000.0f);
  // The away time of a resume and the seconds of a reopen are separate names in the text; entry 8
  // is the resume, with 30.
  EXPECT_EQ(r->entries[8].seconds, 30);
  // Frame 2 after frame 6 would otherwise be refused as going back.
  EXPECT_EQ(r->entries[11].frame, 2) << "frames start again after a reopen";
  const std::string written = Lines(*r);
  const auto again = InputRecording::Parse(written, "again.jsonl", problem);
  ASSERT_TRUE(again) << problem;
  // Compares the first writing with the second, not with the input, because one number can be
  // spelled in several ways, such as 1e3 and 1000.
  EXPECT_EQ(Lines(*again), written);
}

TEST(InputRecording, StoreAndLevelFileComeBack) {
  InputRecording r;
  r.by = "meadow";
  // The largest 64-bit unsigned value. A double cannot hold it exactly, so a seed read as a
  // floating-point number would come back changed.
  r.seed = 18446744073709551615u;
  r.wallClock = 1'767'225'600;
  r.levelFile = "/levels/x.json";
  // The quotes and the line break inside the level text must be escaped, or the header would no
  // longer be a single line.
  r.levelText = "{\"NumRow\": 1}\n";
  // One entry of each kind: the first holds text and no integer, the second the integer -3.
  r.store = {{"GameData", std::nullopt, R"({"Coin":5})"}, {"sound", -3, ""}};
  InputRecording::Entry end;
  end.frame = 4;
  r.entries.push_back(end);
  std::string problem;
  const auto back = InputRecording::Parse(Lines(r), "x.jsonl", problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->seed, r.seed);
  EXPECT_EQ(back->levelText, r.levelText);
  ASSERT_EQ(back->store.size(), 2u);
  EXPECT_EQ(back->store[0].text, R"({"Coin":5})");
  EXPECT_EQ(back->store[1].integer, -3);
}

TEST(InputRecording, ARecordingCutShortEndsOneFrameAfterItsLastEntry) {
  std::string problem;
  // The text stops after a key press without an end entry, as when the game dies while recording.
  const auto r = InputRecording::Parse(kHeader + "\n" + R"({"frame":40,"event":"keyDown","key":1})" "\n",
                                       "crash.jsonl", problem);
  ASSERT_TRUE(r) << problem;
  EXPECT_TRUE(r->cutShort);
  // Parse adds the missing end itself, one frame later, so a key pressed in frame 40 still gets
  // its frame before the replay stops at 41.
  ASSERT_EQ(r->entries.size(), 2u);
  EXPECT_EQ(r->entries.back().kind, InputRecording::Entry::Kind::End);
  EXPECT_EQ(r->entries.back().frame, 41);
}

TEST(InputRecording, ABrokenFileIsOneLineNamingTheFileAndTheLine) {
  // The fields are a name for the failure output, the text to parse and a part of the message
  // expected for it.
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  const std::string end = R"({"frame":1,"event":"end"})";
  const Case cases[] = {
      {"empty", "", "line 0: empty"},
      {"not JSON", "{\n", "line 1: not a JSON object"},
      {"another format", R"({"format":"other","version":1})", "not a recording"},
      {"a later version", R"({"format":"meadow-recording","version":2})", "version 2 is not one this game reads"},
      {"no seed", R"({"format":"meadow-recording","version":1,"wallClock":"2026-01-01T00:00:00Z","level":0})",
       "\"seed\""},
      {"a bad calendar", R"({"format":"meadow-recording","version":1,"seed":1,"wallClock":"soon","level":0})",
       "\"wallClock\""},
      {"a level file without its text",
       R"({"format":"meadow-recording","version":1,"seed":1,"wallClock":"2026-01-01T00:00:00Z","level":0,)"
       R"("levelFile":"x.json"})",
       "come together"},
      {"a store value of another kind", kHeader.substr(0, kHeader.size() - 1) + R"(,"store":[{"key":"k","integer":1.5}]})",
       "\"k\" is neither text nor"},
      {"an unknown event", kHeader + "\n" + R"({"frame":1,"event":"jump"})", "line 2: \"event\""},
      {"a negative frame", kHeader + "\n" + R"({"frame":-1,"event":"end"})", "line 2: \"frame\""},
      {"frames going back", kHeader + "\n" + R"({"frame":5,"event":"pause"})" + "\n" + end,
       "line 3: frame 1 comes after frame 5"},
      {"a pointer past the last", kHeader + "\n" + R"({"frame":1,"event":"down","pointer":10,"x":0,"y":0})",
       "\"pointer\" is out of 0..9"},
      {"a position that is no number", kHeader + "\n" + R"({"frame":1,"event":"up","pointer":0,"x":"a","y":0})",
       "\"x\" is not a screen coordinate"},
      {"a key that is none", kHeader + "\n" + R"({"frame":1,"event":"keyDown","key":0})", "\"key\" is out of"},
      {"lines after the end", kHeader + "\n" + end + "\n" + end, "line 3: nothing may follow the end"},
      {"nested too deep", kHeader + "\n" + std::string(100, '[') + std::string(100, ']'), "line 2: "},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(InputRecording::Parse(c.text, "bug.jsonl", problem)) << c.name;
    // Position 0 makes this a prefix test: the message has to open with the file name and a line
    // number, so the fault can be found from it alone.
    EXPECT_EQ(problem.rfind("bug.jsonl: line ", 0), 0u) << c.name << ": " << problem;
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
    // Holds for the JSON faults as well, so text from the input or the parser must not bring a
    // line break into the message.
    EXPECT_EQ(problem.find('\n'), std::string::npos) << c.name << ": " << problem;
  }
}

}  // namespace
