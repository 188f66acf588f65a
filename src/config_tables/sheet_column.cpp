/*
 * Converts cell text to and from ints, floats and bools, and lists the names four enumerations go
 * by in a sheet. The parse and format functions of a SheetColumn reach these overloads by the
 * field's type; for enumerations, the header's templates search Members() instead. The parsers
 * here set out only on success, so a refused cell leaves the field as it was.
 */
#include "config_tables/sheet_column.h"

#include <cctype>

#include "board/board_enum_names.h"

namespace {

// Asks nameOf for the name of each value from 0 to count - 1, so the enumeration must have no gaps
// in that range. The list keeps views, not copies: nameOf must return non-null text that outlives
// the list.
template <class E>
SheetEnumMembers<E> Numbered(int count, const char* (*nameOf)(E)) {
  SheetEnumMembers<E> members;
  for (int k = 0; k < count; ++k) {
    const auto value = static_cast<E>(k);
    members.emplace_back(nameOf(value), value);
  }
  return members;
}

// The sizes are compared first, so the loop can index b by a's length. The casts matter because
// tolower is undefined for a negative char.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

const char* SheetEnum<ITEM_TYPE>::TypeName() { return "ITEM_TYPE"; }
const SheetEnumMembers<ITEM_TYPE>& SheetEnum<ITEM_TYPE>::Members() {
  static const auto members = Numbered<ITEM_TYPE>(kItemTypeCount, &ItemTypeName);
  return members;
}

const char* SheetEnum<TARGET_TYPE>::TypeName() { return "TARGET_TYPE"; }
const SheetEnumMembers<TARGET_TYPE>& SheetEnum<TARGET_TYPE>::Members() {
  // The last value plus one is the count, so Item_Candle itself is included. A member declared
  // after it would be missing here: its name would be refused and its value would not format.
  static const auto members = Numbered<TARGET_TYPE>(static_cast<int>(TARGET_TYPE::Item_Candle) + 1, &TargetTypeName);
  return members;
}

const char* SheetEnum<BOOSTER_TYPE>::TypeName() { return "BOOSTER_TYPE"; }
const SheetEnumMembers<BOOSTER_TYPE>& SheetEnum<BOOSTER_TYPE>::Members() {
  using B = BOOSTER_TYPE;
  // Kept by hand: a new member needs an entry here before a cell can name it or an export can
  // write it.
  static const SheetEnumMembers<B> members = {
      {"NONE", B::NONE},
      {"BEGIN_ROCKET", B::BEGIN_ROCKET},
      {"SINGLE_BREAKER", B::SINGLE_BREAKER},
      {"COLUMN_BREAKER", B::COLUMN_BREAKER},
      {"ROW_BREAKER", B::ROW_BREAKER},
      {"RESET_BREAKER", B::RESET_BREAKER},
      {"BEGIN_FIVE_MOVES", B::BEGIN_FIVE_MOVES},
      {"BEGIN_RAINBOW_BREAKER", B::BEGIN_RAINBOW_BREAKER},
      {"BEGIN_BOMB_BREAKER", B::BEGIN_BOMB_BREAKER},
  };
  return members;
}

const char* SheetEnum<TutorialState>::TypeName() { return "TutorialState"; }
// Listed by hand because Numbered would also ask for a name for the reserved value.
const SheetEnumMembers<TutorialState>& SheetEnum<TutorialState>::Members() {
  using S = TutorialState;
  // 1 is reserved and has no name.
  static const SheetEnumMembers<S> members = {
      {"Welcome", S::Welcome},
      {"PrizeWheel", S::PrizeWheel},
      {"Leaderboard", S::Leaderboard},
      {"Pom", S::Pom},
      {"Live", S::Live},
      {"Coins", S::Coins},
      {"FirstTimePlay", S::FirstTimePlay},
      {"Level1", S::Level1},
      {"Level1Goal", S::Level1Goal},
      {"Level2", S::Level2},
      {"Level2UseRocket", S::Level2UseRocket},
      {"Level3", S::Level3},
      {"Level4", S::Level4},
      {"Level5", S::Level5},
      {"Level6", S::Level6},
      {"Level11", S::Level11},
      {"Level11Step2", S::Level11Step2},
      {"Level21", S::Level21},
      {"Level31", S::Level31},
      {"Level31Step2", S::Level31Step2},
      {"Level31Step3", S::Level31Step3},
      {"Level41", S::Level41},
      {"Level51", S::Level51},
      {"Level61", S::Level61},
      {"Level81", S::Level81},
      {"None", S::None},
  };
  return members;
}

namespace sheet_cell {

bool Parse(std::string_view text, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" converts to 12 with end at the
  // x; the end test refuses it. Empty text and values beyond int fail through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool Parse(std::string_view text, float& out) {
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan" without an error, hence the isfinite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool Parse(std::string_view text, bool& out) {
  if (SameLetters(text, "True")) {
    out = true;
  } else if (SameLetters(text, "False")) {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool Format(int value, std::string& out) {
  // Room enough: the longest int, -2147483648, takes 11 characters. to_chars adds no terminator,
  // so end marks the length.
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.assign(digits, end);
  return ec == std::errc();
}

bool Format(float value, std::string& out) {
  if (!std::isfinite(value)) return false;
  char digits[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same float: 0.1f
  // becomes "0.1", not its longer decimal expansion.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.assign(digits, end);
  return ec == std::errc();
}

bool Format(bool value, std::string& out) {
  out = value ? "True" : "False";
  return true;
}

}  // namespace sheet_cell
