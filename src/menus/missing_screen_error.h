// Raised to the caller when a screen cannot be loaded: no template under the
// path, or a template without a BaseUIMenu. A programming error; nothing is
// shown.
#pragma once

#include <stdexcept>

namespace mProject {

class MissingScreenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mProject
