#pragma once
// Lines of `.art` text with their origin, and the small readers shared by the parser and the
// canvas commands. Every error names the file and line.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Image.hpp"

namespace lumbre::pixelart {

/// An error in a source, already formatted as "file:line: message".
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  std::string text;
  std::string file;
  int number = 0;
};

[[noreturn]] void fail(const SourceLine& line, const std::string& message);

/// Splits on blanks; "double quoted" text is one token (quotes removed).
std::vector<std::string> tokenize(const SourceLine& line);
/// The line without leading and trailing blanks.
std::string trimmed(const std::string& text);

int toInt(const SourceLine& line, const std::string& token);
double toDouble(const SourceLine& line, const std::string& token);
std::uint32_t toSeed(const SourceLine& line, const std::string& token);

/// `#RRGGBB`, `#RRGGBBAA`, `none`, or a one-character palette entry.
Rgba toColour(const SourceLine& line, const std::string& token,
              const std::map<char, Rgba>& palette);

}  // namespace lumbre::pixelart
