#include "vb6/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorlan::vb6 {
namespace {

// Each token as a short word: names with their suffix, literals with value
// and type, punctuation by kind.
std::string Describe(const Token& t) {
  auto suffix = [&] {
    return t.suffix == TypeSuffix::kNone
               ? std::string()
               : std::string(1, static_cast<char>(t.suffix));
  };
  auto type = [&] {
    switch (t.literal_type) {
      case VbType::kInteger:
        return "Integer";
      case VbType::kLong:
        return "Long";
      case VbType::kSingle:
        return "Single";
      case VbType::kDouble:
        return "Double";
      case VbType::kCurrency:
        return "Currency";
      default:
        return "?";
    }
  };
  switch (t.kind) {
    case TokenKind::kEnd:
      return "End";
    case TokenKind::kNewline:
      return "NL";
    case TokenKind::kIdentifier:
      return "id:" + std::string(t.text) + suffix();
    case TokenKind::kKeyword:
      return "kw:" + std::string(t.text);
    case TokenKind::kInteger:
      return "int:" + std::to_string(t.int_value) + ":" + type();
    case TokenKind::kFloat: {
      char buffer[40];
      std::snprintf(buffer, sizeof buffer, "%g", t.float_value);
      return std::string("float:") + buffer + ":" + type();
    }
    case TokenKind::kString:
      return "str:" + StringValue(t);
    case TokenKind::kDate:
      return "date:" + std::string(t.value);
    case TokenKind::kComment:
      return std::string(t.is_rem ? "rem:" : "comment:") + CommentText(t);
    case TokenKind::kLabel:
      return "label:" + std::string(t.text);
    case TokenKind::kLineNumber:
      return "line:" + std::string(t.text);
    case TokenKind::kDirective:
      return "directive:" + std::string(t.text);
    case TokenKind::kInvalid:
      return "invalid:" + std::string(t.text);
    default:
      return std::string(t.text);
  }
}

std::string Lex(std::string_view source,
                std::vector<Diagnostic>* diagnostics = nullptr) {
  std::vector<Diagnostic> local;
  std::string out;
  for (const Token& t :
       Tokenize(source, "t.bas", diagnostics ? diagnostics : &local)) {
    if (t.kind == TokenKind::kEnd) break;
    if (!out.empty()) out += " ";
    out += Describe(t);
  }
  return out;
}

struct LexCase {
  const char* source;
  const char* tokens;
};

TEST(LexerTest, TokenKindsAndValues) {
  const LexCase cases[] = {
      {.source = "x% = 5", .tokens = "id:x% = int:5:Integer"},
      {.source = "DIM a As String", .tokens = "kw:DIM id:a kw:As kw:String"},
      {.source = "s$ = Mid$(t$, 2)",
       .tokens = "id:s$ = id:Mid$ ( id:t$ , int:2:Integer )"},
      // the suffix is never followed by a letter: rs!Name is a bang
      {.source = "rs!Name", .tokens = "id:rs ! id:Name"},
      {.source = "a&b", .tokens = "id:a & id:b"},
      {.source = "x 32767 32768 2147483648",
       .tokens =
           "id:x int:32767:Integer int:32768:Long float:2.14748e+09:Double"},
      {.source = "x 1& 2% 3! 4# 5@",
       .tokens = "id:x int:1:Long int:2:Integer float:3:Single "
                 "float:4:Double float:5:Currency"},
      {.source = "x 1.5E3 .5 1. 2D2 1e-2",
       .tokens = "id:x float:1500:Double float:0.5:Double float:1:Double "
                 "float:200:Double "
                 "float:0.01:Double"},
      // &H/&O: Integer while 16 bits hold the value (read as signed)
      {.source = "x &HFFFF &HFFFF& &H10000 &HFFFFFFFF &O17 &O177777",
       .tokens = "id:x int:-1:Integer int:65535:Long int:65536:Long "
                 "int:-1:Long int:15:Integer "
                 "int:-1:Integer"},
      {.source = "x = \"He said \"\"hi\"\"\"",
       .tokens = "id:x = str:He said \"hi\""},
      {.source = "\"\"", .tokens = "str:"},
      {.source = "d = #1/2/2000# + #12:30 PM#",
       .tokens = "id:d = date:1/2/2000 + date:12:30 PM"},
      // # after Print/Get/... and in lists that are no dates is a file number
      {.source = "Print #1, #2/3/2001#",
       .tokens = "id:Print # int:1:Integer , date:2/3/2001"},
      {.source = "Debug.Print #12/25/2020#",
       .tokens = "id:Debug . id:Print date:12/25/2020"},
      {.source = "Close #1, #2",
       .tokens = "id:Close # int:1:Integer , # int:2:Integer"},
      {.source = "a <> b <= c >= d", .tokens = "id:a <> id:b <= id:c >= id:d"},
      {.source = "f x:=1", .tokens = "id:f id:x := int:1:Integer"},
      {.source = "x = 1 ' note: here",
       .tokens = "id:x = int:1:Integer comment: note: here"},
      {.source = "Rem a comment\nx.Rem = 1",
       .tokens = "rem:a comment NL id:x . kw:Rem = int:1:Integer"},
      {.source = "a: b", .tokens = "label:a id:b"},
      {.source = "Else: b", .tokens = "kw:Else : id:b"},
      {.source = "f a:=1", .tokens = "id:f id:a := int:1:Integer"},
      {.source = "100 x = 1\n  200: y",
       .tokens = "line:100 id:x = int:1:Integer NL line:200 : id:y"},
      {.source = "x = [Select]", .tokens = "id:x = id:Select"},
      {.source = "#If Win32 Then\nx",
       .tokens = "directive:#If Win32 Then NL id:x"},
      {.source = "a ? b", .tokens = "id:a invalid:? id:b"},
  };
  for (const LexCase& c : cases) {
    EXPECT_EQ(Lex(c.source), c.tokens) << c.source;
  }
}

TEST(LexerTest, LineContinuationJoinsLinesAndKeepsPositions) {
  std::vector<Token> tokens =
      Tokenize("x = 1 + _\r\n    2\r\ny", "t.bas", nullptr);
  ASSERT_EQ(Lex("x = 1 + _\r\n    2\r\ny"),
            "id:x = int:1:Integer + int:2:Integer NL id:y");
  // "2" is on line 2, column 5; y on line 3
  EXPECT_EQ(tokens[4].line, 2);
  EXPECT_EQ(tokens[4].column, 5);
  EXPECT_EQ(tokens[6].line, 3);
  EXPECT_EQ(tokens[6].column, 1);
  // an underscore without the blank before it is part of nothing: no join
  EXPECT_EQ(Lex("a_\nb"), "id:a_ NL id:b");
}

TEST(LexerTest, CommentEndingInContinuationTakesTheNextLine) {
  EXPECT_EQ(Lex("' one _\n  two\nx"), "comment: one _\n  two NL id:x");
  std::vector<Token> tokens = Tokenize("' one _\n  two\nx", "t.bas", nullptr);
  EXPECT_EQ(tokens[2].line, 3);
}

TEST(LexerTest, CrLfAndLfGiveTheSameTokens) {
  const char* lf = "Sub A()\n  x = \"a\" ' c\nEnd Sub\n";
  const char* crlf = "Sub A()\r\n  x = \"a\" ' c\r\nEnd Sub\r\n";
  EXPECT_EQ(Lex(lf), Lex(crlf));
  std::vector<Token> a = Tokenize(lf, "t.bas", nullptr);
  std::vector<Token> b = Tokenize(crlf, "t.bas", nullptr);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].line, b[i].line);
    EXPECT_EQ(a[i].column, b[i].column);
  }
}

TEST(LexerTest, CodePageBytesPassThroughUnchanged) {
  // Windows-1252: "Größe" in a name, "é" and "€" in a string and a comment.
  std::string source =
      "Gr\xf6\xdf"
      "e = \"caf\xe9 \x80\" ' \xe9t\xe9";
  std::vector<Token> tokens = Tokenize(source, "t.bas", nullptr);
  ASSERT_GE(tokens.size(), 4u);
  EXPECT_EQ(tokens[0].kind, TokenKind::kIdentifier);
  EXPECT_EQ(tokens[0].text,
            "Gr\xf6\xdf"
            "e");
  EXPECT_EQ(tokens[2].value, "caf\xe9 \x80");
  EXPECT_EQ(tokens[3].value, " \xe9t\xe9");
}

TEST(LexerTest, ProblemsBecomeDiagnostics) {
  std::vector<Diagnostic> diagnostics;
  EXPECT_EQ(Lex("x = \"open\ny", &diagnostics), "id:x = str:open NL id:y");
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].text, "string has no closing quote");
  EXPECT_EQ(diagnostics[0].line, 1);
  EXPECT_EQ(diagnostics[0].column, 5);
  diagnostics.clear();
  Lex("x = 40000%", &diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].text, "number too large: 40000%");
}

TEST(LexerTest, FindCodeStartSkipsFormAndClassDescriptions) {
  const char* form =
      "VERSION 5.00\r\n"
      "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; "
      "\"MSCOMCTL.OCX\"\r\n"
      "Begin VB.Form Form1\r\n"
      "   Caption         =   \"End\"\r\n"
      "   Begin VB.CommandButton Command1\r\n"
      "      BeginProperty Font\r\n"
      "         Name            =   \"Arial\"\r\n"
      "      EndProperty\r\n"
      "   End\r\n"
      "End\r\n"
      "Attribute VB_Name = \"Form1\"\r\n"
      "Option Explicit\r\n";
  CodeStart start = FindCodeStart(form);
  EXPECT_EQ(start.line, 11);
  EXPECT_EQ(std::string_view(form).substr(start.offset, 9), "Attribute");

  const char* cls =
      "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1  'True\nEND\nAttribute "
      "VB_Name = \"C\"\n";
  EXPECT_EQ(FindCodeStart(cls).line, 5);
  // lone CRs end lines for the lexer, so they do here
  EXPECT_EQ(
      FindCodeStart("VERSION 1.0 CLASS\rBEGIN\r\nEND\nAttribute x = 1").line,
      4);
  // a .bas starts at its first byte
  EXPECT_EQ(FindCodeStart("Attribute VB_Name = \"M\"\n").offset, 0u);
  EXPECT_EQ(FindCodeStart(
                "\xEF\xBB\xBFVERSION 1.0 CLASS\nBEGIN\nEND\nAttribute x = 1")
                .line,
            4);
  EXPECT_EQ(FindCodeStart("\xEF\xBB\xBF"
                          "Sub A()")
                .offset,
            3u);
  // a description that never ends leaves no code
  std::string_view open = "VERSION 5.00\nBegin VB.Form F\n";
  EXPECT_EQ(FindCodeStart(open).offset, open.size());
}

}  // namespace
}  // namespace quorlan::vb6
