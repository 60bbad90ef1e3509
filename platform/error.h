#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The one error type of the framework: conversions, files, pictures and JPEG
// decoding all raise it. Every dispatch from the toolkit catches it and shows
// the error box.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
