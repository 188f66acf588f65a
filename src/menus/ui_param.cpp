/*
 * Holds the reading side of a screen parameter, where a wrong type ends in Mismatch, which names
 * both the held and the wanted type.
 */
#include "menus/ui_param.h"

#include <stdexcept>

namespace mProject {
namespace {

const char* HeldName(std::size_t index) {
  // The order must follow the alternatives of value_, since its index picks the name: 0 is the
  // empty state, 3 is float.
  static const char* const kNames[] = {"nothing", "bool", "int", "float", "string", "action", "a boxed value"};
  return index < std::size(kNames) ? kNames[index] : "?";
}

}  // namespace

float UIParam::AsFloat() const {
  if (const int* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
  return Get<float>("float");
}

const UIAction& UIParam::AsAction() const {
  // Static because the caller receives a reference, which must outlive this call.
  static const UIAction kNone;
  if (IsNull()) return kNone;
  return Get<UIAction>("action");
}

void UIParam::Invoke() const {
  if (const UIAction& action = AsAction()) action();
}

void UIParam::Mismatch(const char* wanted) const {
  throw std::invalid_argument(std::string("screen parameter holds ") + HeldName(value_.index()) + ", read as " +
                              wanted);
}

}  // namespace mProject
