// One initialisation parameter of a screen. Screens hand each other ints,
// bools, floats, strings and actions (close, confirm, on-success callbacks);
// a list of these (UIParams) travels unchanged from Push to the screen's Init,
// and each screen documents what it expects at which position. An empty list
// stands for "no parameters".
//
//   CanvasManager::Push(GlobalInfo::UIStartPopup, {level, true, [this] { OnClosed(); }});
//   void StartPopup::Init(const UIParams& p) { level_ = p.at(0).AsInt(); onClose_ = p.at(2).AsAction(); }
//
// Conversions: integers and enums are stored as int, double as float, any
// text as std::string, anything callable with no arguments as a UIAction.
// Other values go in with UIParam::Box and come back with As<T>() of exactly
// that type. Reading a parameter as a type it does not hold is a programming
// error and throws std::invalid_argument; a null parameter (nullptr or
// default) reads as an empty action, so optional callbacks may be left out.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace mProject {

using UIAction = std::function<void()>;

class UIParam {
 public:
  UIParam() = default;
  UIParam(std::nullptr_t) {}
  UIParam(bool value) : value_(value) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  UIParam(T value) : value_(static_cast<int>(value)) {}
  template <class E>
    requires std::is_enum_v<E>
  UIParam(E value) : value_(static_cast<int>(value)) {}
  UIParam(float value) : value_(value) {}
  UIParam(double value) : value_(static_cast<float>(value)) {}
  UIParam(const char* value) : value_(std::string(value)) {}
  UIParam(std::string value) : value_(std::move(value)) {}
  UIParam(std::string_view value) : value_(std::string(value)) {}
  template <class F>
    requires(std::is_invocable_v<F&> && !std::is_convertible_v<F, std::string_view> &&
             !std::is_same_v<std::decay_t<F>, UIParam>)
  UIParam(F action) : value_(UIAction(std::move(action))) {}

  template <class T>
  static UIParam Box(T value) {
    UIParam p;
    p.value_ = std::any(std::move(value));
    return p;
  }

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsAction() const { return std::holds_alternative<UIAction>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool AsBool() const { return Get<bool>("bool"); }
  int AsInt() const { return Get<int>("int"); }
  float AsFloat() const;  // an int reads as float too
  const std::string& AsString() const { return Get<std::string>("string"); }
  const UIAction& AsAction() const;
  // Calls the action if there is one.
  void Invoke() const;
  template <class E>
  E AsEnum() const {
    return static_cast<E>(AsInt());
  }
  template <class T>
  const T& As() const {
    const std::any* boxed = std::get_if<std::any>(&value_);
    const T* value = boxed != nullptr ? std::any_cast<T>(boxed) : nullptr;
    if (value == nullptr) Mismatch("the boxed type asked for");
    return *value;
  }

 private:
  template <class T>
  const T& Get(const char* wanted) const {
    const T* value = std::get_if<T>(&value_);
    if (value == nullptr) Mismatch(wanted);
    return *value;
  }
  [[noreturn]] void Mismatch(const char* wanted) const;

  std::variant<std::monostate, bool, int, float, std::string, UIAction, std::any> value_;
};

using UIParams = std::vector<UIParam>;

}  // namespace mProject
