// The small text helpers shared by the project conversion and the
// translators. Text is 8-bit: one byte is one character.
#ifndef QUORLAN_BASE_TEXT_H_
#define QUORLAN_BASE_TEXT_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace quorlan {

inline constexpr std::string_view kCrLf = "\r\n";

/// Writes `buffer` followed by one more CR LF to `path`, replacing the file.
/// On failure returns false with `*error` naming the path and the reason; an
/// earlier file at `path` is left intact.
bool SaveBuffer(FileSystem& fs, const std::string& path,
                std::string_view buffer, std::string* error);

/// Turns VB string literals into Delphi ones: the delimiting double quotes
/// become apostrophes, an apostrophe inside a literal is doubled and a
/// doubled double quote inside one becomes a single double quote. Text
/// outside literals is unchanged; an unterminated literal runs to the end.
std::string ConvertQuotes(std::string_view text);

/// The text after the first "=", without leading and trailing spaces; the
/// whole text trimmed when it holds no "=".
std::string_view ValueAfterEquals(std::string_view text);

/// The part of `path` after its last backslash or slash.
std::string_view GetFileName(std::string_view path);

/// The part of `name` before its last "."; empty when it holds no ".".
std::string_view StripExtension(std::string_view name);

/// `text` without leading and trailing spaces (character 32 only).
std::string_view TrimSpaces(std::string_view text);

/// Splits `text` into lines. A line ends at LF; a CR right before the LF
/// belongs to the line end, a lone CR stays inside the line. An empty text
/// gives no lines; a text that ends with a line end has an empty last line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Splits `text` at every single space, empty pieces kept. The words are
/// views into `text`.
void SplitWords(std::string_view text, std::vector<std::string_view>* words);

/// `path` with every backslash turned into "/", the host's separator.
std::string ToHostPath(std::string_view path);

/// `c` lower-cased when it is an ASCII letter; every other byte unchanged.
inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/// True when `a` and `b` are equal but for the letter case of ASCII
/// letters, as VB compares its names.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

/// True for the characters of a VB name: ASCII letters, digits, "_" and the
/// bytes from 128 up (letters of the code page).
inline bool IsWordChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
         (u >= '0' && u <= '9') || u == '_' || u >= 128;
}

}  // namespace quorlan

#endif  // QUORLAN_BASE_TEXT_H_
