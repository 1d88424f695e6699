/*
 * Splits source lines into tokens and converts tokens into numbers and colours. Whatever cannot be
 * read ends in fail, which throws an ArtError and never returns, so the code after a failed check
 * can assume valid data.
 */
#include "SourceText.hpp"

#include <cctype>
#include <charconv>

namespace lumbre::pixelart {

void fail(const SourceLine& line, const std::string& message) {
  throw ArtError(line.file + ":" + std::to_string(line.number) + ": " + message);
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  // Blank-only text has no first character to cut from, so it yields an empty string. Stripping \r
  // also removes what Windows line ends leave behind.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> tokenize(const SourceLine& line) {
  std::vector<std::string> tokens;
  const std::string& s = line.text;
  std::size_t i = 0;
  while (i < s.size()) {
    if (std::isspace(static_cast<unsigned char>(s[i]))) {
      ++i;
      continue;
    }
    // Quotes count only at the start of a token: a "b c" gives a and b c, while x"y z" splits at
    // the blank and keeps its quotes. An empty pair gives an empty token.
    if (s[i] == '"') {
      const auto close = s.find('"', i + 1);
      if (close == std::string::npos) fail(line, "unclosed quote");
      tokens.push_back(s.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    tokens.push_back(s.substr(i, j - i));
    i = j;
  }
  return tokens;
}

int toInt(const SourceLine& line, const std::string& token) {
  int value = 0;
  const auto* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  // from_chars stops at the first character it cannot use, so the ptr test rejects "12px"; ec
  // covers empty, non-numeric and overflowing tokens. A leading '+' or blank is refused as well.
  if (ec != std::errc{} || ptr != end) fail(line, "expected a whole number, got '" + token + "'");
  return value;
}

double toDouble(const SourceLine& line, const std::string& token) {
  double value = 0;
  const auto* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  if (ec != std::errc{} || ptr != end) fail(line, "expected a number, got '" + token + "'");
  return value;
}

std::uint32_t toSeed(const SourceLine& line, const std::string& token) {
  // Going through toInt limits seeds to the positive int range, up to 2147483647 where int has 32
  // bits.
  const int v = toInt(line, token);
  if (v < 0) fail(line, "a seed must not be negative");
  return static_cast<std::uint32_t>(v);
}

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

Rgba toColour(const SourceLine& line, const std::string& token,
              const std::map<char, Rgba>& palette) {
  if (token == "none" || token == "transparent") return Rgba{};
  // Tested before the hex form, so a lone '#' is looked up as a palette character.
  if (token.size() == 1) {
    const auto it = palette.find(token[0]);
    if (it == palette.end()) fail(line, "no palette entry '" + token + "'");
    return it->second;
  }
  if (token[0] == '#' && (token.size() == 7 || token.size() == 9)) {
    std::uint8_t v[4] = {0, 0, 0, 255};
    // i steps over digit pairs that sit after the '#'. "#FF8000" fills v with 255, 128, 0 and
    // stops at i = 6, leaving the preset alpha of 255; nine characters run one more round and
    // replace it.
    for (std::size_t i = 0; i + 1 < token.size(); i += 2) {
      const int hi = hexDigit(token[i + 1]);
      const int lo = i + 2 < token.size() ? hexDigit(token[i + 2]) : -1;
      if (hi < 0 || lo < 0) fail(line, "bad colour '" + token + "'");
      v[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba{v[0], v[1], v[2], v[3]};
  }
  fail(line, "expected a colour (#RRGGBB, #RRGGBBAA, none or a palette character), got '" +
                 token + "'");
}

}  // namespace lumbre::pixelart
