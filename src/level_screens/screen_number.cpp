/*
 * Formats an int into a stack buffer and assigns it; a formatting error gives empty text.
 */
#include "level_screens/screen_number.h"

#include <cstdio>
#include <string>

#include "engine/text.h"

void ShowNumber(engine::Text& text, int value) {
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  text.text.assign(digits, static_cast<std::size_t>(length > 0 ? length : 0));
}
