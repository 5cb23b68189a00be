// The line translator: turns the code text of one VB form or module into
// Delphi lines by fixed text rules, one line at a time.
#ifndef QUORLAN_LINES_CCODE_H_
#define QUORLAN_LINES_CCODE_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "core/feedback.h"
#include "core/messages.h"
#include "core/output_buffers.h"
#include "lines/continued_lines.h"
#include "lines/word_scan.h"

namespace quorlan {

class ProcTable;

/// How a rule ends once it has stored its result in the current line.
enum class Ending {
  // Every "_click()" becomes "Click(Sender:TObject)" and a comment held from
  // an earlier line is appended.
  kRewriteEventsAttachComment,
  // The line stays as stored; a held comment keeps waiting for a line that
  // takes it.
  kKeepAsStored,
};

/// One object translates one source file: set `Pass` and `CFilename`, then
/// call Run().
class CCode {
 public:
  /// `proc_table` may be null: call statements then keep their text.
  CCode(Feedback& feedback, OutputBuffers& buffers, ProcTable* proc_table);

  std::string Pass;       // the code text, lines ended by CR LF or LF
  std::string CFilename;  // the source path, shown in the log and reports

  /// Translates `Pass` and appends its lines and "end." to `UnitText`.
  /// Problems are reported with ShowMessage and translation goes on; the
  /// call always reaches the end of the text.
  void Run();

  /// After Run(): the lines that held code once continued lines were
  /// joined (not blank, not only a comment or an attribute).
  size_t statements() const { return statements_; }
  /// After Run(): the lines left for the user, each counted once: those
  /// given an error report and those kept as "// left unchanged ==> ".
  size_t untranslated() const { return untranslated_; }

 private:
  // Declaration conversion and type names.
  std::string ConvertDeclaration(std::string& text);
  // Procedure headers. Each returns false after reporting a failure, and
  // then leaves `*result` untouched.
  bool ConvertFunctionHead(std::string_view line, size_t keyword_length,
                           std::string* result);
  bool ConvertSubHead(std::string_view line, size_t keyword_length,
                      std::string* result);
  // What both headers share: appends the name, "(" and the converted
  // parameters to `*out` and sets `*close` to the index of the last ")".
  // Reports and returns false when there is no "(" after the keyword or no
  // ")" after the "(".
  bool ConvertHeadParts(std::string_view line, size_t keyword_length,
                        std::string* out, size_t* close);
  // Every "_click()" becomes "Click(Sender:TObject)".
  std::string ConvertEventName(std::string_view line);

  // The pipeline of one line.
  void TranslateLine();
  void PrepareLine();
  Ending Dispatch();
  void RewriteEventsAttachComment();

  // Simple statements and assignments. ReplacedByWholeLineTable() returns
  // true when the line was one of the table's whole lines and is finished,
  // false when it goes on to the dispatch. AssignmentFieldOrCall() decides
  // by the second word: "=" makes an assignment, "as" a record field, any
  // other a procedure call looked up in proc.txt.
  bool ReplacedByWholeLineTable();
  Ending OnStatement();
  Ending DollarUStatement();
  Ending OptionStatement();
  Ending PrintStatement();
  Ending AssignmentFieldOrCall();
  Ending LeftUnchanged();
  /// `equals` is the index of the assignment's "=".
  Ending Assignment(size_t equals);
  Ending ProcedureCallLookup();

  // Declarations.
  Ending DimRule();
  Ending ModuleLevelDeclaration();
  Ending TypeHeading();
  Ending FieldRule();

  // Control-flow blocks.
  Ending ForHeader();
  Ending NextWithCounter();
  Ending IfStatement();
  Ending SelectCaseHeader();
  Ending CaseLabel();
  Ending BlockEnd();

  /// The current line.
  std::string& line() { return line_; }
  /// The source line after the current one as the text has it, or null on
  /// the last line.
  const std::string_view* NextSourceLine() const {
    return index_ + 1 < source_lines_.size() ? &source_lines_[index_ + 1]
                                             : nullptr;
  }
  /// Makes the next source line part of the current one: it is not
  /// translated and gives an empty output line.
  void ConsumeNextLine() {
    ++index_;
    consumed_next_ = true;
  }
  /// Word `k` of the current line, or null when the line has fewer words.
  const std::string_view* Word(size_t k) const {
    return k < words_.size() ? &words_[k] : nullptr;
  }
  /// Word `k`, or null after showing the error report for the missing word.
  const std::string_view* WordOrReport(size_t k);
  /// Shows the error report for the current line with `description`.
  void ReportError(std::string_view description);
  /// Counts the current line as left for the user, once.
  void CountUntranslated();
  /// The index (from 0) in the text of the first source line of the
  /// current line.
  size_t SourceLineIndex() const {
    return joined_.first_source_line.empty()
               ? index_
               : joined_.first_source_line[index_];
  }

  /// The Delphi type for a VB type word; other words are returned unchanged.
  static std::string_view DelphiTypeName(std::string_view vb_type);
  /// Where word `k` starts in the current line; `k` must be a word.
  size_t WordOffset(size_t k) const;

  Feedback& feedback_;
  OutputBuffers& buffers_;
  ProcTable* proc_table_;

  // Working state of one call of Run(). The lines are translated one at a
  // time in `line_` and appended to the unit as soon as they are done.
  std::vector<std::string_view> source_lines_;  // views into Pass
  JoinedLines joined_;  // the lines after joining continued lines
  std::string line_;
  bool consumed_next_ = false;
  size_t index_ = 0;
  bool InString = false;
  std::string HeldComment;
  std::vector<std::string_view> words_;  // views into words_text_
  std::string words_text_;  // the line as it was split, kept while rules
                            // rewrite the line
  std::string status_;      // reused for the status line text
  // Kept by the declaration rules.
  std::string declaration_accumulator_;
  std::string bounds_text_;
  std::string held_private_word_;
  std::string held_public_word_;
  // Kept by the If rule.
  std::string last_if_condition_;
  size_t statements_ = 0;
  size_t untranslated_ = 0;
  size_t last_untranslated_ = static_cast<size_t>(-1);
};

/// Where the assignment target that begins a prepared line ends, when it
/// holds parentheses with spaces in them ("a(i, 2) = 1" gives 7): a name,
/// then "(...)" and ".member" parts, at least one "(...)", then " = ".
/// npos for any other line.
size_t SpacedAssignmentTarget(std::string_view text);

/// Translates `code` as the file `cfilename` and returns the Delphi lines,
/// each ended by CR LF, followed by "end." and CR LF.
std::string TranslateCode(std::string_view code, std::string_view cfilename,
                          Feedback& feedback, ProcTable* proc_table);

}  // namespace quorlan

#endif  // QUORLAN_LINES_CCODE_H_
