// The columns of a table row as a spreadsheet sees them: one column per field,
// headed by the field's name, in declaration order.
//
//   struct LevelRefItem { bool Done = false; std::string Level; };
//   MEADOW_SHEET_ROW(LevelRefItem, Done, Level)   // after the struct, in its namespace
//
// A cell converts by the field's type: strings as they are; int and float
// from their whole decimal text ("12", "-3", "0.25", "1e3"; no spaces, no
// plus sign, floats finite); bools from "True"/"False" in any letter case
// (the service exports "TRUE"); enumerations from a member's exact name
// (numbers are refused: they hide typos). Written back, a cell is the value's
// own text: ints and floats in their shortest exact form, bools as
// "True"/"False", enumerations by name.
#pragma once

#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "board/board_enums.h"
#include "engine/json_record.h"
#include "level_screens/tutorial_state.h"

// The member names of an enumeration a sheet may name. Specialised for each
// enumeration a table row holds.
template <class E>
struct SheetEnum;

template <class E>
using SheetEnumMembers = std::vector<std::pair<std::string_view, E>>;

#define MEADOW_SHEET_ENUM(E)                \
  template <>                               \
  struct SheetEnum<E> {                     \
    static const char* TypeName();          \
    static const SheetEnumMembers<E>& Members(); \
  };
MEADOW_SHEET_ENUM(ITEM_TYPE)
MEADOW_SHEET_ENUM(TARGET_TYPE)
MEADOW_SHEET_ENUM(BOOSTER_TYPE)
MEADOW_SHEET_ENUM(TutorialState)
#undef MEADOW_SHEET_ENUM

namespace sheet_cell {

inline bool Parse(std::string_view text, std::string& out) {
  out.assign(text);
  return true;
}
bool Parse(std::string_view text, int& out);
bool Parse(std::string_view text, float& out);
bool Parse(std::string_view text, bool& out);
template <class E>
  requires std::is_enum_v<E>
bool Parse(std::string_view text, E& out) {
  for (const auto& [name, value] : SheetEnum<E>::Members()) {
    if (name == text) {
      out = value;
      return true;
    }
  }
  return false;
}

// False when the value has no cell text (a non-finite float, an enumeration
// value without a name).
inline bool Format(const std::string& value, std::string& out) {
  out = value;
  return true;
}
bool Format(int value, std::string& out);
bool Format(float value, std::string& out);
bool Format(bool value, std::string& out);
template <class E>
  requires std::is_enum_v<E>
bool Format(E value, std::string& out) {
  for (const auto& [name, member] : SheetEnum<E>::Members()) {
    if (member == value) {
      out.assign(name);
      return true;
    }
  }
  return false;
}

// What a cell of this type holds, for the comment row and error lines.
template <class F>
std::string Kind() {
  if constexpr (std::is_same_v<F, std::string>) return "text";
  else if constexpr (std::is_same_v<F, bool>) return "True or False";
  else if constexpr (std::is_same_v<F, int>) return "an integer";
  else if constexpr (std::is_same_v<F, float>) return "a number";
  else {
    const std::string type = SheetEnum<F>::TypeName();
    return (std::string_view("AEIOU").find(type.front()) == std::string_view::npos ? "a " : "an ") + type + " name";
  }
}

}  // namespace sheet_cell

template <class Row>
struct SheetColumn {
  const char* name;
  std::string (*kind)();
  bool (*parse)(std::string_view text, Row& row);  // false: the text does not convert
  bool (*format)(const Row& row, std::string& out);
};

template <class Row, class F, F Row::*Member>
SheetColumn<Row> MakeSheetColumn(const char* name) {
  return {name, &sheet_cell::Kind<F>,
          [](std::string_view text, Row& row) { return sheet_cell::Parse(text, row.*Member); },
          [](const Row& row, std::string& out) { return sheet_cell::Format(row.*Member, out); }};
}

#define MEADOW_SHEET_COLUMN(member) \
  ::MakeSheetColumn<SheetRow_, decltype(SheetRow_::member), &SheetRow_::member>(#member),

// Declares the row's columns: meadow_sheet_columns(static_cast<const Type*>(nullptr)).
#define MEADOW_SHEET_ROW(Type, ...)                                                       \
  inline std::span<const ::SheetColumn<Type>> meadow_sheet_columns(const Type*) {         \
    using SheetRow_ = Type;                                                               \
    static const std::vector<::SheetColumn<Type>> columns{                                \
        MEADOW_JSON_FOR_EACH(MEADOW_SHEET_COLUMN, __VA_ARGS__)};                          \
    return columns;                                                                       \
  }

template <class Row>
std::span<const SheetColumn<Row>> SheetColumnsOf() {
  return meadow_sheet_columns(static_cast<const Row*>(nullptr));
}
