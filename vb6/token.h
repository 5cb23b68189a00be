// Tokens of VB 5/6 source text.
#ifndef QUORLAN_VB6_TOKEN_H_
#define QUORLAN_VB6_TOKEN_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vb6/syntax_tree.h"

namespace quorlan::vb6 {

enum class TokenKind {
  kEnd,         // end of the source
  kNewline,     // CR LF, LF or CR ending a line
  kIdentifier,  // a word that may name something (contextual keywords too)
  kKeyword,     // a reserved word (see IsReserved)
  kInteger,     // value in int_value, type in literal_type
  kFloat,       // value in float_value, type in literal_type
  kString,      // bytes between the quotes, "" made ", in value
  kDate,        // text between the #s in value
  kComment,     // ' or Rem comment; its text in value (is_rem for Rem)
  kLabel,       // "Name:" at the start of a line; the name in text
  kLineNumber,  // a number at the start of a line; digits in text
  kDirective,   // #If/#ElseIf/#Else/#End If/#Const line; whole line in text
                // (the parser sees those of kept #If blocks, see parser.cc)
  kLParen,
  kRParen,
  kComma,
  kColon,    // statement separator
  kColonEq,  // := of a named argument
  kSemicolon,
  kDot,
  kBang,  // ! between names: rs!Field
  kHash,  // # before a file number
  kEq,
  kNe,
  kLt,
  kGt,
  kLe,
  kGe,
  kPlus,
  kMinus,
  kStar,
  kSlash,
  kBackslash,
  kCaret,
  kAmp,      // & as the concatenation operator
  kInvalid,  // a byte that starts no token
};

/// Words the lexer recognises. Reserved ones come as kKeyword tokens; the
/// others (Access, Binary, Print, Open, Name, ...) as kIdentifier tokens with
/// their keyword set, since VB lets them name things too.
enum class Keyword : uint8_t {
  kNone,
  // reserved
  kAddressOf,
  kAnd,
  kAs,
  kBoolean,
  kByRef,
  kByte,
  kByVal,
  kCall,
  kCase,
  kConst,
  kCurrency,
  kDate,
  kDeclare,
  kDim,
  kDo,
  kDouble,
  kEach,
  kElse,
  kElseIf,
  kEmpty,
  kEnd,
  kEnum,
  kEqv,
  kErase,
  kEvent,
  kExit,
  kFalse,
  kFor,
  kFriend,
  kFunction,
  kGet,
  kGlobal,
  kGoSub,
  kGoTo,
  kIf,
  kImp,
  kImplements,
  kIn,
  kInteger,
  kIs,
  kLet,
  kLike,
  kLong,
  kLoop,
  kLSet,
  kMe,
  kMod,
  kNew,
  kNext,
  kNot,
  kNothing,
  kNull,
  kOn,
  kOptional,
  kOr,
  kParamArray,
  kPreserve,
  kPrivate,
  kPublic,
  kRaiseEvent,
  kReDim,
  kRem,
  kResume,
  kReturn,
  kRSet,
  kSelect,
  kSet,
  kSingle,
  kStatic,
  kStop,
  kString,
  kSub,
  kThen,
  kTo,
  kTrue,
  kType,
  kTypeOf,
  kUntil,
  kVariant,
  kWend,
  kWhile,
  kWith,
  kWithEvents,
  kXor,
  // contextual
  kAccess,
  kAlias,
  kAny,
  kAppend,
  kAttribute,
  kBase,
  kBinary,
  kClose,
  kCompare,
  kDatabase,
  kDebug,
  kDecimal,
  kDefBool,
  kDefByte,
  kDefCur,
  kDefDate,
  kDefDbl,
  kDefDec,
  kDefInt,
  kDefLng,
  kDefObj,
  kDefSng,
  kDefStr,
  kDefVar,
  kError,
  kExplicit,
  kInput,
  kLen,
  kLib,
  kLine,
  kLocal,
  kLock,
  kMid,
  kModule,
  kName,
  kObject,
  kOpen,
  kOption,
  kOutput,
  kPrint,
  kProperty,
  kPut,
  kRandom,
  kRead,
  kSeek,
  kShared,
  kSpc,
  kStep,
  kTab,
  kText,
  kWrite,
};

/// Whether `keyword` is reserved (cannot name a variable or procedure).
bool IsReserved(Keyword keyword);

/// The keyword spelled `word` (any case), or kNone.
Keyword LookupKeyword(std::string_view word);

struct Token {
  TokenKind kind = TokenKind::kEnd;
  Keyword keyword = Keyword::kNone;
  TypeSuffix suffix = TypeSuffix::kNone;  // of identifiers and numbers
  VbType literal_type = VbType::kNone;    // of kInteger / kFloat
  bool space_before = false;  // blank (or a line continuation) before it
  bool is_rem = false;        // a kComment written with Rem
  int line = 0;
  int column = 0;
  size_t offset = 0;  // byte offset of the token in the source
  size_t length = 0;  // bytes the token covers (suffix included)
  /// As written: an identifier without its suffix (without [] for [x]),
  /// a number with its suffix, an operator, a label's name.
  std::string_view text;
  int64_t int_value = 0;
  double float_value = 0;
  /// Views the source: kString, the bytes between the quotes as written
  /// (a doubled quote still doubled, see StringValue); kDate, the text
  /// between the #s; kComment, the text after ' or Rem up to the line end,
  /// continued lines included as written (see CommentText).
  std::string_view value;
};

/// The value of a kString token: its bytes with each "" made ".
std::string StringValue(const Token& token);

/// The text of a kComment token, with the line breaks of continued
/// comment lines as LF.
std::string CommentText(const Token& token);

}  // namespace quorlan::vb6

#endif  // QUORLAN_VB6_TOKEN_H_
