// Plain records to and from JSON, member by member.
//
//   struct Level { int stars = 0; float best = 0; };
//   MEADOW_JSON_RECORD(Level, stars, best)            // after the struct, in its namespace
//   struct Progress { std::string name; Mode mode = Mode::Easy; std::vector<Level> levels; };
//   MEADOW_JSON_RECORD(Progress, name, mode, levels)
//
// The macro defines to_json/from_json for nlohmann::ordered_json and
// nlohmann::json, so records nest, load through Resources::Load and convert
// with j.get<T>(). from_json throws json::type_error on bad input and may leave
// the record partly read.
//
// Writing: members in the order listed (ordered_json; plain json sorts keys),
// ints, bools and strings as themselves, floats in their shortest form (0.1f
// writes 0.1), non-finite floats as null, enums as their underlying numbers,
// nested records as objects, vectors as arrays.
//
// Reading: members missing from the text keep the value they had (a fresh
// record's defaults); unknown members are ignored. A member of the wrong type
// fails, naming its path ("levels[2].stars: expected integer, got string"):
// bools only from true/false, integers from numbers without a fraction that
// fit the member's type, floats from any number in range, strings from
// strings, records from objects, vectors from arrays (the text replaces the
// whole vector, so new elements start from their defaults). null is the
// wrong type for every member.
//
// JsonRecord::ToJson gives compact text without spaces; invalid UTF-8 in a
// string is written as U+FFFD rather than failing. AppendJson writes the same
// compact text onto the end of a string without building a tree, so a caller
// that keeps its buffer (the saved game) writes without allocating. FromJsonOverwrite is all or
// nothing: on text that does not parse or does not fit the record it returns
// false, leaves the record untouched and puts the reason in *error. It does
// not throw. Text nested deeper than JsonRecord::kMaxDepth does not parse.
// FromJsonLenient keeps what fits and names what it skipped, for rescuing a
// damaged save.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace json_record_detail {

template <class J>
concept JsonValue = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Where and why a read failed; the path is built from the inside out, and only on failure.
struct ReadFailure {
  std::string path;
  std::string reason;
  // Lenient reading only: where each member that did not fit went, and the
  // path of the value being read (kept only while skipped is set).
  std::vector<std::string>* skipped = nullptr;
  std::string at;

  void PrefixMember(std::string_view name);
  void PrefixIndex(std::size_t index);
  std::string Message() const;
  // Notes the failure under at and clears it, so reading goes on.
  void Skip();
};

// Extends at for the duration of a lenient read of a member or an element.
class LenientStep {
 public:
  LenientStep(ReadFailure& failure, std::string_view member);
  LenientStep(ReadFailure& failure, std::size_t index);
  ~LenientStep() { failure_.at.resize(outer_); }
  LenientStep(const LenientStep&) = delete;
  LenientStep& operator=(const LenientStep&) = delete;

 private:
  ReadFailure& failure_;
  std::size_t outer_;
};

bool Expected(ReadFailure& failure, std::string_view what, std::string_view got);
bool OutOfRange(ReadFailure& failure, std::string_view what, std::string_view got);
double ShortestFloat(float value);

template <class Json, class T>
void Write(Json& json, const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    if (std::isfinite(value)) {
      json = ShortestFloat(value);
    } else {
      json = nullptr;
    }
  } else if constexpr (std::is_enum_v<T>) {
    json = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    json = Json::array();
    for (const auto& item : value) Write(json.emplace_back(), item);
  } else if constexpr (requires { meadow_json_record_write(json, value); }) {
    meadow_json_record_write(json, value);
  } else {
    json = value;
  }
}

// The compact text of one value, appended: the same bytes as dumping Write's tree.
bool AppendString(std::string& out, std::string_view text);  // false: not valid UTF-8, nothing appended
void AppendViaTree(std::string& out, const nlohmann::ordered_json& json);

template <class T>
void Append(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    Append(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!AppendString(out, value)) AppendViaTree(out, nlohmann::ordered_json(value));
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) out += ',';
      first = false;
      Append(out, item);
    }
    out += ']';
  } else if constexpr (requires { meadow_json_record_append(out, value); }) {
    meadow_json_record_append(out, value);
  } else {
    // Floats and types with their own to_json: through a tree (these allocate).
    nlohmann::ordered_json json;
    Write(json, value);
    AppendViaTree(out, json);
  }
}

inline void AppendMemberName(std::string& out, bool& first, std::string_view name) {
  out += first ? '{' : ',';
  first = false;
  out += '"';
  out += name;
  out += "\":";
}

template <class Json, class T>
bool ReadInteger(const Json& json, T& out, ReadFailure& failure) {
  if (json.is_number_unsigned()) {
    const auto v = json.template get<std::uint64_t>();
    if (!std::in_range<T>(v)) return OutOfRange(failure, "integer", json.dump());
    out = static_cast<T>(v);
  } else if (json.is_number_integer()) {
    const auto v = json.template get<std::int64_t>();
    if (!std::in_range<T>(v)) return OutOfRange(failure, "integer", json.dump());
    out = static_cast<T>(v);
  } else if (json.is_number_float()) {
    // 3.0 is an integer written loosely; 3.5 is not.
    const auto v = json.template get<double>();
    if (std::trunc(v) != v) return Expected(failure, "integer", json.dump());
    if (!(v >= -0x1p63 && v < 0x1p63) || !std::in_range<T>(static_cast<std::int64_t>(v))) {
      return OutOfRange(failure, "integer", json.dump());
    }
    out = static_cast<T>(static_cast<std::int64_t>(v));
  } else {
    return Expected(failure, "integer", json.type_name());
  }
  return true;
}

template <class Json, class T>
bool Read(const Json& json, T& out, ReadFailure& failure) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return Expected(failure, "boolean", json.type_name());
    out = json.template get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!ReadInteger(json, number, failure)) return false;
    out = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(json, out, failure);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return Expected(failure, "number", json.type_name());
    const auto v = json.template get<double>();
    if (std::abs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
      return OutOfRange(failure, "number", json.dump());
    }
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return Expected(failure, "string", json.type_name());
    out = json.template get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return Expected(failure, "array", json.type_name());
    T items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      bool read = false;
      if (failure.skipped != nullptr) {
        const LenientStep step(failure, i);
        read = Read(json[i], item, failure);
      } else {
        read = Read(json[i], item, failure);
      }
      if (!read) {
        failure.PrefixIndex(i);
        return false;
      }
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (requires { meadow_json_record_read(json, out, failure); }) {
    return meadow_json_record_read(json, out, failure);
  } else {
    // Types with their own from_json.
    try {
      json.get_to(out);
    } catch (const nlohmann::json::exception& e) {
      failure.reason = e.what();
      return false;
    }
  }
  return true;
}

template <class Json, class T>
bool ReadMember(const Json& json, std::string_view name, T& member, ReadFailure& failure) {
  const auto it = json.find(name);
  if (it == json.end()) return true;
  if (failure.skipped != nullptr) {
    // Read into a copy: a member that fails halfway keeps its whole old value.
    const LenientStep step(failure, name);
    T value = member;
    if (Read(*it, value, failure)) {
      member = std::move(value);
    } else {
      failure.Skip();
    }
    return true;
  }
  if (Read(*it, member, failure)) return true;
  failure.PrefixMember(name);
  return false;
}

template <class Json, class T>
void ReadOrThrow(const Json& json, T& record) {
  ReadFailure failure;
  if (!Read(json, record, failure)) throw nlohmann::json::type_error::create(302, failure.Message(), &json);
}

}  // namespace json_record_detail

class JsonRecord {
 public:
  // Arrays and objects nest at most this deep in any text we read. No file of
  // ours comes near it; deeper text is refused before the parser sees it.
  static constexpr int kMaxDepth = 64;
  // Whether the arrays and objects of text nest at most kMaxDepth deep
  // (brackets inside strings do not count). A single pass with no allocation;
  // text that is not JSON may pass, for the parser to refuse.
  static bool NestsWithinLimit(std::string_view text);
  // The reason a read gives for text that nests too deep.
  static std::string TooDeepMessage();

  template <class T>
  static std::string ToJson(const T& record, bool pretty = false) {
    if (!pretty) {
      std::string out;
      AppendJson(record, out);
      return out;
    }
    nlohmann::ordered_json json;
    json_record_detail::Write(json, record);
    return json.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }

  template <class T>
  static void AppendJson(const T& record, std::string& out) {
    json_record_detail::Append(out, record);
  }

  template <class T>
  static bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
    T copy = record;
    if (!ReadInto(text, copy, error)) return false;
    record = std::move(copy);
    return true;
  }

  // Reads what fits, member by member and at every depth: a member whose value
  // does not fit keeps the record's value, and its path and reason are added
  // to skipped ("Levels[2].Star: expected integer, got string"). Records in
  // an array are read the same way; an array with an element of the wrong
  // kind (a number where a record belongs, a string among integers) is
  // skipped whole, so elements never shift. False, with the record untouched
  // and the reason in *error, only when the text is not JSON or not an
  // object. Does not throw.
  template <class T>
  static bool FromJsonLenient(std::string_view text, T& record, std::vector<std::string>& skipped,
                              std::string* error = nullptr) {
    nlohmann::ordered_json json;
    if (!Parse(text, json, error)) return false;
    T copy = record;
    std::vector<std::string> notes;
    json_record_detail::ReadFailure failure;
    failure.skipped = &notes;
    if (!json_record_detail::Read(json, copy, failure)) {
      if (error != nullptr) *error = failure.Message();
      return false;
    }
    record = std::move(copy);
    for (std::string& note : notes) skipped.push_back(std::move(note));
    return true;
  }

  // A fresh record read from text, or nothing (with the reason in *error).
  template <class T>
  static std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    std::optional<T> record(std::in_place);
    if (!ReadInto(text, *record, error)) record.reset();
    return record;
  }

 private:
  // The text as a tree; false, with "not JSON: ..." in *error, when it does
  // not parse or nests deeper than kMaxDepth.
  static bool Parse(std::string_view text, nlohmann::ordered_json& json, std::string* error) {
    if (!NestsWithinLimit(text)) {
      if (error != nullptr) *error = "not JSON: " + TooDeepMessage();
      return false;
    }
    try {
      json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      if (error != nullptr) *error = std::string("not JSON: ") + e.what();
      return false;
    }
    return true;
  }

  template <class T>
  static bool ReadInto(std::string_view text, T& record, std::string* error) {
    nlohmann::ordered_json json;
    if (!Parse(text, json, error)) return false;
    json_record_detail::ReadFailure failure;
    if (json_record_detail::Read(json, record, failure)) return true;
    if (error != nullptr) *error = failure.Message();
    return false;
  }
};

}  // namespace engine

// Up to 256 members: each EXPAND level rescans four times.
#define MEADOW_JSON_PARENS ()
#define MEADOW_JSON_EXPAND(...) \
  MEADOW_JSON_EXPAND3(MEADOW_JSON_EXPAND3(MEADOW_JSON_EXPAND3(MEADOW_JSON_EXPAND3(__VA_ARGS__))))
#define MEADOW_JSON_EXPAND3(...) \
  MEADOW_JSON_EXPAND2(MEADOW_JSON_EXPAND2(MEADOW_JSON_EXPAND2(MEADOW_JSON_EXPAND2(__VA_ARGS__))))
#define MEADOW_JSON_EXPAND2(...) \
  MEADOW_JSON_EXPAND1(MEADOW_JSON_EXPAND1(MEADOW_JSON_EXPAND1(MEADOW_JSON_EXPAND1(__VA_ARGS__))))
#define MEADOW_JSON_EXPAND1(...) __VA_ARGS__
#define MEADOW_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(MEADOW_JSON_EXPAND(MEADOW_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define MEADOW_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(MEADOW_JSON_FOR_EACH_AGAIN MEADOW_JSON_PARENS(macro, __VA_ARGS__))
#define MEADOW_JSON_FOR_EACH_AGAIN() MEADOW_JSON_FOR_EACH_STEP

#define MEADOW_JSON_WRITE_MEMBER(member) ::engine::json_record_detail::Write(json_[#member], record_.member);
#define MEADOW_JSON_READ_MEMBER(member) \
  &&::engine::json_record_detail::ReadMember(json_, #member, record_.member, failure_)

#define MEADOW_JSON_APPEND_MEMBER(member)                                 \
  ::engine::json_record_detail::AppendMemberName(out_, first_, #member); \
  ::engine::json_record_detail::Append(out_, record_.member);

#define MEADOW_JSON_RECORD(Type, ...)                                                       \
  inline void meadow_json_record_append(std::string& out_, const Type& record_) {           \
    bool first_ = true;                                                                     \
    static_cast<void>(record_);                                                             \
    MEADOW_JSON_FOR_EACH(MEADOW_JSON_APPEND_MEMBER, __VA_ARGS__)                            \
    out_ += first_ ? "{}" : "}";                                                            \
  }                                                                                         \
  template <::engine::json_record_detail::JsonValue Json_>                                  \
  void meadow_json_record_write(Json_& json_, const Type& record_) {                        \
    json_ = Json_::object();                                                                \
    static_cast<void>(record_);                                                             \
    MEADOW_JSON_FOR_EACH(MEADOW_JSON_WRITE_MEMBER, __VA_ARGS__)                             \
  }                                                                                         \
  template <::engine::json_record_detail::JsonValue Json_>                                  \
  bool meadow_json_record_read(const Json_& json_, Type& record_,                           \
                               ::engine::json_record_detail::ReadFailure& failure_) {       \
    if (!json_.is_object())                                                                 \
      return ::engine::json_record_detail::Expected(failure_, "object", json_.type_name()); \
    static_cast<void>(record_);                                                             \
    return true MEADOW_JSON_FOR_EACH(MEADOW_JSON_READ_MEMBER, __VA_ARGS__);                 \
  }                                                                                         \
  template <::engine::json_record_detail::JsonValue Json_>                                  \
  void to_json(Json_& json_, const Type& record_) {                                         \
    meadow_json_record_write(json_, record_);                                               \
  }                                                                                         \
  template <::engine::json_record_detail::JsonValue Json_>                                  \
  void from_json(const Json_& json_, Type& record_) {                                       \
    ::engine::json_record_detail::ReadOrThrow(json_, record_);                              \
  }
