// Why a sheet could not become a table: one line, for the designer to act on.
#pragma once

#include <stdexcept>
#include <string>

class SheetError : public std::runtime_error {
 public:
  explicit SheetError(const std::string& why) : std::runtime_error(why) {}
};
