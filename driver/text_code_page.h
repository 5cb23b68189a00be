// The code page of a project's text, judged from its bytes. VB6 saved every
// file in the ANSI code page of the Windows it ran on and wrote down none, so
// a project whose names are ASCII says its page only through its captions,
// font names and comments.
#ifndef QUORLAN_DRIVER_TEXT_CODE_PAGE_H_
#define QUORLAN_DRIVER_TEXT_CODE_PAGE_H_

#include <span>
#include <string>
#include <string_view>

namespace quorlan {

/// The code page VB's files are read in when they are UTF-8 (re-saved by
/// an editor: VB6 never wrote it).
inline constexpr int kUtf8CodePage = 65001;

/// How a page was found from the text.
enum class TextPageReason {
  kAscii,   // no byte outside ASCII: Windows-1252, as for any VB project
  kUtf8,    // every file with such bytes is valid UTF-8
  kScored,  // the candidate page the text reads best in
};

struct TextPage {
  int page = 1252;
  TextPageReason reason = TextPageReason::kAscii;
};

/// What the text of a project's files says about its code page, fed file
/// by file. Only the lines holding bytes outside ASCII are kept, and no
/// more of them than the judgement needs.
class CodePageEvidence {
 public:
  /// Adds the text of one file, or a prefix of it cut at a line end.
  void AddFile(std::string_view text);
  /// True once enough text in a Windows code page was kept to judge it:
  /// further files change nothing.
  bool Enough() const;
  /// The page of the text added so far.
  TextPage Judge() const;

 private:
  std::string lines_;      // of the files in a Windows page, one a line
  size_t high_bytes_ = 0;  // bytes from 0x80 up in `lines_`
  bool saw_utf8_ = false;  // a file with such bytes was valid UTF-8
};

/// The page of `files` (their texts, or prefixes of them cut at line
/// ends) taken together.
TextPage JudgeCodePage(std::span<const std::string_view> files);

/// The name the log gives a page ("GBK" for 936, "UTF-8" for 65001); ""
/// for a page the judgement does not know.
std::string_view CodePageName(int page);

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_TEXT_CODE_PAGE_H_
