// A fixture for the rule tests of the line translator: tables of VB source
// and the Delphi lines it must give, with the reports it must show.
#ifndef QUORLAN_TESTS_TRANSLATOR_RULES_H_
#define QUORLAN_TESTS_TRANSLATOR_RULES_H_

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "testing/line_translation_test.h"

namespace quorlan {

inline void PrintTo(const RecordedMessage& m, std::ostream* os) {
  *os << ::testing::PrintToString(m.text) << " icon "
      << static_cast<int>(m.icon);
}

/// One row: a source line (or text) and the lines before "end.".
struct LineCase {
  std::string vb;
  std::vector<std::string> delphi;
};

/// One row of a failure table: how many error reports the line gives, and
/// whether it ends with the event-name rewrite and so takes a held comment.
struct FailureCase {
  std::string vb;
  std::vector<std::string> delphi;
  int reports;
  bool takes_held_comment;
  int variable_errors = 0;
};

class RuleTest : public LineTranslationTest {
 protected:
  /// The whole output for `code`.
  std::string Translate(std::string_view code) { return TranslateWhole(code); }

  /// `lines`, each ended by CR LF, then "end.".
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out + "end.\r\n";
  }

  int Count(Icon icon) const {
    int n = 0;
    for (const RecordedMessage& m : feedback_.messages) n += m.icon == icon;
    return n;
  }

  /// Each row must give its lines and no message.
  void ExpectLines(const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
      feedback_.messages.clear();
      EXPECT_EQ(Translate(c.vb), Joined(c.delphi)) << c.vb;
      EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{}) << c.vb;
    }
  }

  /// Each row's line is translated between a comment-only line and
  /// «x = 1»: the held comment (the row's own, if it has one) lands on the
  /// row's last line when it ends with the event-name rewrite, and on
  /// «x := 1;» when it does not.
  void ExpectFailures(const std::vector<FailureCase>& cases) {
    for (const FailureCase& c : cases) {
      feedback_.messages.clear();
      std::string held = "// held";
      if (size_t quote = c.vb.find('\''); quote != std::string::npos) {
        held = "//" + c.vb.substr(quote + 1);
        for (char& ch : held) ch = static_cast<char>(std::tolower(ch));
      }
      std::vector<std::string> lines = {""};
      lines.insert(lines.end(), c.delphi.begin(), c.delphi.end());
      if (c.takes_held_comment) lines.back() += held;
      lines.push_back(c.takes_held_comment ? "x := 1;" : "x := 1;" + held);
      EXPECT_EQ(Translate("' held\r\n" + c.vb + "\r\nx = 1"), Joined(lines))
          << c.vb;
      EXPECT_EQ(Count(Icon::kWarning), c.reports) << c.vb;
      EXPECT_EQ(Count(Icon::kNone), c.variable_errors) << c.vb;
      EXPECT_EQ(Count(Icon::kError), 0) << c.vb;
    }
  }

  /// The error report for line `index` holding `text`.
  static RecordedMessage Report(
      int index, std::string_view text,
      std::string_view description = kSubscriptOutOfRange) {
    return {"Error Occured in [" + std::string(kFile) + "]\rLine [" +
                std::to_string(index) + "]\r" + std::string(text) + "\r" +
                std::string(description),
            Icon::kWarning};
  }
};

}  // namespace quorlan

#endif  // QUORLAN_TESTS_TRANSLATOR_RULES_H_
