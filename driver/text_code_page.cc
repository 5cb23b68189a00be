// Which Windows code page a project's text reads best in. The judgement is
// our own scoring rather than a general detector: VB files are mostly ASCII
// code with a few captions and comments, too little for the statistics of
// a general detector (libuchardet called Spanish forms Central European,
// ISO-8859-3 and VISCII, and Chinese ones Western), while we know the
// pages VB can have written and what VB text looks like. Each candidate
// page decodes the lines that hold bytes outside ASCII; every character
// scores by what a text in that page's language would hold: its common
// characters most, other letters of its script (inside words, for the
// single-byte pages) less, symbols and bytes the page cannot decode
// against it. The best total wins, Windows-1252 unless another page reads
// clearly better.
#include "driver/text_code_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_scan.h"
#include "base/charset.h"
#include "core/report.h"

namespace quorlan {
namespace {

// What the scoring keeps: enough lines with such bytes to tell the pages
// apart (a few hundred bytes of Chinese already do), and a bound on the
// decoding work whatever the project holds.
constexpr size_t kEnoughHighBytes = 2048;
constexpr size_t kMostKeptBytes = 16 * 1024;

// The most common characters of Chinese, simplified and traditional (the
// same words in both lists, with the words of VB captions: file, edit,
// OK, cancel, the default fonts), of Korean Hangul, and the Japanese kanji
// of VB captions that the Chinese lists lack.
constexpr std::u32string_view kSimplified =
    U"的一是不了在人有我他这个们中来上大为和国地到以说"
    U"时要就出会可也你对生能而子那得于着下自之年过发后"
    U"作里用道行所然家种事成方多经么去法学如都同现当没"
    U"动面起看定天分还进好小部其些主样理心她本前开但因"
    U"只从想实日军者意无力它与长把机十民第公此已工使情"
    U"明性知全三又关点正业外将两高间由问很最重并物手应"
    U"战向头文体政美相见被利什二等产或新己制身果加西斯"
    U"月话合回特代内信表化老给世位次度门任常先海通教儿"
    U"原东声提立及比员解水名真论处走义各入几口认条平系"
    U"气题活尔更别打女变四神总何电数安少报才结反受目太"
    U"量再感建务做接必场件计管期市直德资命山金指克许统"
    U"区保至队形社便空决治展马科司五基眼书非则听白却界"
    U"达光放强即像难且权思王象完设式色路记南品住告类求"
    U"据程北边死张该交规万取拉格望觉术领共确传师观清今"
    U"切院让识候带导争运笑飞风步改收根干造言联持组每济"
    U"车亲极林服快办议往元英士证近失转夫令准布始怎呢存"
    U"未远叫台单影具罗字爱击流备兵连调深商算质团集百需"
    U"价花党华城石级整府离况亚请技际约示复病息究线似官"
    U"火断精满支视消越器容照须九增研写称企八功吗包片史"
    U"委乎查轻易早曾除农找装广显吧阿李标谈吃图念六引历"
    U"首医局突专费号尽另周较注语仅考落青随选列武红响虽"
    U"推势参希古众构房半节土投某案黑维革划敌致陈律足态"
    U"护七兴派孩验责营星够章音跟志底站严巴例防族供效续"
    U"施留讲型料终答紧黄绝奇察母京段依批群项故按河米围"
    U"江织害斗双境客纪采举杀攻父苏密低朝友诉止细愿千值"
    U"仍男钱破网热助倒育属坐帝限船脸职速刻乐否刚威毛状"
    U"率甚独球般普怕弹校苦创假久错承印晚兰试股拿脑预谁"
    U"益阳若哪微尼继送急血惊伤素药适波夜省初喜卫源食险"
    U"待述陆习置居劳财环排福纳欢雷警获模充负云停木游龙"
    U"树疑层冷洲冲射略范竟句室异激汉村哈策演简卡罪判担"
    U"州静退既衣您宗积余痛检差富灵协角占配征修皮挥胜降"
    U"阶审沉坚善妈刘读啊超免压银买皇养伊怀执副乱抗犯追"
    U"帮宣佛岁航优怪香著田铁控税左右份穿艺背阵草脚概恶"
    U"块顿敢守酒岛托央户烈洋哥索胡款靠评版宝座释景顾弟"
    U"登货互付伯慢欧换闻危忙核暗姐介坏讨丽良序升监临亮"
    U"露永呼味野架域沙掉括舰鱼杂误湾吉减编楚肯测败屋跑"
    U"梦散温困剑渐封救贵枪缺楼县尚毫移娘朋画班智亦耳恩"
    U"短掌恐遗固席松秘谢鲁遇康虑幸均销钟诗藏赶剧票损忽"
    U"巨炮旧端探湖录叶春乡附吸予礼港雨呀板庭妇归睛饭额"
    U"含顺输摇招婚脱补谓督毒油疗旅泽材灭逐莫笔亡鲜词圣"
    U"择寻厂睡博勒烟授诺伦岸奥唐卖俄炸载洛健堂旁宫喝借"
    U"君禁阴园谋宋窗菜钮框楷仿码库闭删添询辑稍粘贴剪撤"
    U"浏览";
constexpr std::u32string_view kTraditional =
    U"的一是不了在人有我他這個們中來上大為和國地到以說"
    U"時要就出會可也你對生能而子那得於著下自之年過發後"
    U"作裡用道行所然家種事成方多經麼去法學如都同現當沒"
    U"動面起看定天分還進好小部其些主樣理心她本前開但因"
    U"只從想實日軍者意無力它與長把機十民第公此已工使情"
    U"明性知全三又關點正業外將兩高間由問很最重並物手應"
    U"戰向頭文體政美相見被利什二等產或新己制身果加西斯"
    U"月話合回特代內信表化老給世位次度門任常先海通教兒"
    U"原東聲提立及比員解水名真論處走義各入幾口認條平系"
    U"氣題活爾更別打女變四神總何電數安少報才結反受目太"
    U"量再感建務做接必場件計管期市直德資命山金指克許統"
    U"區保至隊形社便空決治展馬科司五基眼書非則聽白卻界"
    U"達光放強即像難且權思王象完設式色路記南品住告類求"
    U"據程北邊死張該交規萬取拉格望覺術領共確傳師觀清今"
    U"切院讓識候帶導爭運笑飛風步改收根乾造言聯持組每濟"
    U"車親極林服快辦議往元英士證近失轉夫令準布始怎呢存"
    U"未遠叫台單影具羅字愛擊流備兵連調深商算質團集百需"
    U"價花黨華城石級整府離況亞請技際約示復病息究線似官"
    U"火斷精滿支視消越器容照須九增研寫稱企八功嗎包片史"
    U"委乎查輕易早曾除農找裝廣顯吧阿李標談吃圖念六引歷"
    U"首醫局突專費號盡另周較注語僅考落青隨選列武紅響雖"
    U"推勢參希古眾構房半節土投某案黑維革劃敵致陳律足態"
    U"護七興派孩驗責營星夠章音跟志底站嚴巴例防族供效續"
    U"施留講型料終答緊黃絕奇察母京段依批群項故按河米圍"
    U"江織害鬥雙境客紀採舉殺攻父蘇密低朝友訴止細願千值"
    U"仍男錢破網熱助倒育屬坐帝限船臉職速刻樂否剛威毛狀"
    U"率甚獨球般普怕彈校苦創假久錯承印晚蘭試股拿腦預誰"
    U"益陽若哪微尼繼送急血驚傷素藥適波夜省初喜衛源食險"
    U"待述陸習置居勞財環排福納歡雷警獲模充負雲停木遊龍"
    U"樹疑層冷洲衝射略範竟句室異激漢村哈策演簡卡罪判擔"
    U"州靜退既衣您宗積餘痛檢差富靈協角佔配徵修皮揮勝降"
    U"階審沉堅善媽劉讀啊超免壓銀買皇養伊懷執副亂抗犯追"
    U"幫宣佛歲航優怪香田鐵控稅左右份穿藝背陣草腳概惡塊"
    U"頓敢守酒島托央戶烈洋哥索胡款靠評版寶座釋景顧弟登"
    U"貨互付伯慢歐換聞危忙核暗姐介壞討麗良序升監臨亮露"
    U"永呼味野架域沙掉括艦魚雜誤灣吉減編楚肯測敗屋跑夢"
    U"散溫困劍漸封救貴槍缺樓縣尚毫移娘朋畫班智亦耳恩短"
    U"掌恐遺固席松祕謝魯遇康慮幸均銷鐘詩藏趕劇票損忽巨"
    U"炮舊端探湖錄葉春鄉附吸予禮港雨呀板庭婦歸睛飯額含"
    U"順輸搖招婚脫補謂督毒油療旅澤材滅逐莫筆亡鮮詞聖擇"
    U"尋廠睡博勒煙授諾倫岸奧唐賣俄炸載洛健堂旁宮喝借君"
    U"禁陰園謀宋窗菜鈕框楷仿碼庫閉刪添詢輯稍複製貼剪撤"
    U"瀏覽";
constexpr std::u32string_view kHangul =
    U"이다는의에하고을를가서지기로한사자대리수아정시인"
    U"도어스일해보나게니요있들것그적과전주여제부성상국"
    U"라원만되와으오소구저내면중거동학위문장세무미마우"
    U"히없경생방발식신비화름선실업같연물러공모관합분후"
    U"재트때말및계개까터드파유출르운품할된않했본두잘영"
    U"금입호조양용확취열닫설류력밀번데베결창템버굴림돋"
    U"움바탕궁체새편집종료삭추검색회완패알예프램옵션블"
    U"필레코록쇄뉴태표줄";
constexpr std::u32string_view kKanji =
    U"日本語会社設定表示終了保存開閉削除変更追加検索入"
    U"力出確認画面選択登録名前情報番号文字列数値送信受"
    U"読込書接続失敗成功処理実行中止戻次印刷編集挿式図"
    U"形";

// The script of a page's letters.
enum class Script {
  kLatin,
  kCyrillic,
  kGreek,
  kHebrew,
  kArabic,
  kThai,
  kChinese,
  kJapanese,
  kKorean,
};

struct PageRow {
  int page;
  std::string_view iconv_name;
  std::string_view name;  // as the log gives it
  Script script;
  // Beside the lists above: the letters text in this page holds most.
  std::u32string_view common;
};

// The pages VB can have written, in the order that decides a tie; UTF-8
// is not scored, it is recognised.
constexpr PageRow kPages[] = {
    {1252, "CP1252", "Western European", Script::kLatin,
     U"áéíóúñüçàèêôâãõöäßëïîòÁÉÍÓÚÑÇÀÈÃÕÖÜÄ"},
    {936, "CP936", "GBK", Script::kChinese, U""},
    {950, "CP950", "Big5", Script::kChinese, U""},
    {932, "CP932", "Shift-JIS", Script::kJapanese, U""},
    {949, "CP949", "Korean", Script::kKorean, U""},
    {1250, "CP1250", "Central European", Script::kLatin,
     U"ąćęłńśźżčďěňřšťůžáéíóúýőűöüäôľĺŕĄĆĘŁŃŚŹŻČĎĚŇŘŠŤŮŽÁÉÍÓÚÝÖÜ"},
    {1251, "CP1251", "Cyrillic", Script::kCyrillic, U"оеаинтсрвлкмдпуяызьбгчі"},
    {1253, "CP1253", "Greek", Script::kGreek, U"αοιετσνηυρπκμλάέήίόύώςγδ"},
    {1254, "CP1254", "Turkish", Script::kLatin, U"çğıöşüÇĞİÖŞÜâî"},
    {1255, "CP1255", "Hebrew", Script::kHebrew, U"יוהלארמבתשנקעדכחפםן"},
    {1256, "CP1256", "Arabic", Script::kArabic, U"الينمرتوبهعدفقسكح"},
    {1257, "CP1257", "Baltic", Script::kLatin,
     U"ąčęėįšųūžāēģīķļņõäöüĄČĘĖĮŠŲŪŽĀĒĢĪĶĻŅÕÄÖÜ"},
    // Its letters and the five tone marks that follow them.
    {1258, "CP1258", "Vietnamese", Script::kLatin,
     U"ăâđêôơưĂÂĐÊÔƠƯàáãèéìíòóõùúý\u0300\u0301\u0303\u0309\u0323"},
    {874, "CP874", "Thai", Script::kThai, U"านรอกเงมยลดทสวะัิ่้ี"},
};

// Scores of one character.
constexpr int kCommon = 4;
constexpr int kCjkPunctuation = 3;
constexpr int kLetter = 1;
constexpr int kSymbol = -1;
constexpr int kUndecodable = -6;
// What another page must score, and lead Windows-1252 by, at least:
// about three common characters.
constexpr int kLead = 12;

bool IsAsciiLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsIdeograph(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// Letters of the single-byte pages' scripts, with the combining marks
// that Vietnamese, Hebrew and Arabic put on them.
bool IsScriptLetter(Script script, char32_t c) {
  switch (script) {
    case Script::kLatin:
      return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
             (c >= 0x300 && c <= 0x36F) || (c >= 0x1E00 && c <= 0x1EFF);
    case Script::kCyrillic:
      return c >= 0x400 && c <= 0x4FF;
    case Script::kGreek:
      return c >= 0x386 && c <= 0x3CE && c != 0x387;
    case Script::kHebrew:
      return c >= 0x5B0 && c <= 0x5EA;
    case Script::kArabic:
      return c >= 0x620 && c <= 0x6FF;
    case Script::kThai:
      return c >= 0xE01 && c <= 0xE5B;
    default:
      return false;
  }
}

// Upper case where the script has case: a capital after a small letter
// inside a word is not how words are written.
bool IsUpper(char32_t c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
  if (c >= 0x100 && c <= 0x17F) {
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
      return (c & 1) != 0;
    return c == 0x178 || (c & 1) == 0;
  }
  if (c >= 0x386 && c <= 0x3AB) return true;
  return c >= 0x400 && c <= 0x42F;
}

bool IsLower(char32_t c) {
  if (c >= 'a' && c <= 'z') return true;
  if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
  if (c >= 0x100 && c <= 0x17F) return !IsUpper(c);
  if (c >= 0x3AC && c <= 0x3CE) return true;
  return c >= 0x430 && c <= 0x45F;
}

// The punctuation that Western, Central European and the other
// single-byte texts put beside words.
bool IsTextPunctuation(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"¿¡«»°ºª€£©®·–—‘’‚“”„…§±\u00A0";
  return kMarks.find(c) != std::u32string_view::npos;
}

bool IsCjkPunctuation(char32_t c) {
  return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF5E) ||
         c == 0x2026 || c == 0x2014 || c == 0x201C || c == 0x201D ||
         c == 0x2018 || c == 0x2019 || c == 0x00B7;
}

// The code points of `utf8`, which iconv made (so it is valid).
std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + static_cast<size_t>(k) < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    out += c;
    i += static_cast<size_t>(n);
  }
  return out;
}

// A sorted copy of the characters, for lookups.
std::u32string Sorted(std::initializer_list<std::u32string_view> lists) {
  std::u32string all;
  for (std::u32string_view l : lists) all += l;
  std::sort(all.begin(), all.end());
  return all;
}

bool Holds(const std::u32string& sorted, char32_t c) {
  return std::binary_search(sorted.begin(), sorted.end(), c);
}

// The score of a text in a double-byte page.
int ScoreDoubleByte(const PageRow& row, const std::u32string& text) {
  std::u32string common;
  switch (row.script) {
    case Script::kKorean:
      common = Sorted({kHangul});
      break;
    case Script::kJapanese:
      common = Sorted({kSimplified, kTraditional, kKanji});
      break;
    default:
      common = Sorted({row.page == 950 ? kTraditional : kSimplified});
      break;
  }
  int score = 0;
  for (char32_t c : text) {
    if (c < 0x80) continue;
    if (c == 0xFFFD) {
      score += kUndecodable;
    } else if (Holds(common, c)) {
      score += kCommon;
    } else if (row.script == Script::kJapanese && c >= 0x3041 && c <= 0x30FF) {
      score += kCommon;  // kana: most of any Japanese text
    } else if (row.script == Script::kKorean && c >= 0xAC00 && c <= 0xD7A3) {
      score += kLetter;  // a rarer syllable
    } else if (IsIdeograph(c) && row.script != Script::kKorean) {
      score += kLetter;
    } else if (IsCjkPunctuation(c)) {
      score += kCjkPunctuation;
    } else if (!IsIdeograph(c)) {
      score += kSymbol;
    }
  }
  return score;
}

// The score of a text in a single-byte page. A letter counts inside a
// word: for the Latin pages one that holds an ASCII letter too (VB text
// in these languages is ASCII with some accents, while a Chinese caption
// read as Latin is runs of accented letters alone), for the other scripts
// two letters of the script in a row without ASCII letters.
int ScoreSingleByte(const PageRow& row, const std::u32string& text) {
  const std::u32string common = Sorted({row.common});
  const bool latin = row.script == Script::kLatin;
  auto in_word = [&](char32_t c) {
    return IsScriptLetter(row.script, c) || (latin && IsAsciiLetter(c));
  };
  int score = 0;
  for (size_t i = 0; i < text.size();) {
    if (!in_word(text[i])) {
      char32_t c = text[i];
      if (c >= 0x80) {
        bool beside_ascii = (i > 0 && text[i - 1] < 0x80) ||
                            (i + 1 < text.size() && text[i + 1] < 0x80);
        if (c == 0xFFFD) {
          score += kUndecodable;
        } else if (IsTextPunctuation(c) && beside_ascii) {
          score += 0;
        } else {
          score += kSymbol;
        }
      }
      ++i;
      continue;
    }
    size_t end = i;
    bool ascii = false;
    while (end < text.size() &&
           (in_word(text[end]) || IsAsciiLetter(text[end]))) {
      ascii = ascii || IsAsciiLetter(text[end]);
      ++end;
    }
    const bool word = latin ? ascii : !ascii && end - i >= 2;
    for (size_t k = i; k < end; ++k) {
      char32_t c = text[k];
      if (c < 0x80) continue;
      if (!word) continue;
      bool upper_after_lower = k > i && IsUpper(c) && IsLower(text[k - 1]);
      bool lower_before_upper = k + 1 < end && IsLower(c) &&
                                IsUpper(text[k + 1]) && text[k + 1] < 0x80;
      if (upper_after_lower || lower_before_upper) {
        score += kSymbol;
      } else {
        score += Holds(common, c) ? kCommon : kLetter;
      }
    }
    i = end;
  }
  return score;
}

bool IsDoubleByte(const PageRow& row) {
  return row.script == Script::kChinese || row.script == Script::kJapanese ||
         row.script == Script::kKorean;
}

// `bytes` in `row`'s page as code points. A single-byte page gives one
// for each byte: iconv would join Vietnamese letters and their tone marks,
// and the scores must count the same bytes in every page.
bool Decode(std::string_view bytes, const PageRow& row, std::u32string* text) {
  const std::string from(row.iconv_name);
  std::string utf8;
  if (IsDoubleByte(row)) {
    if (!ConvertToUtf8(bytes, from, /*replace_invalid=*/true, &utf8)) {
      return false;
    }
    *text = CodePoints(utf8);
    return true;
  }
  // The upper half of the page, each byte on a line of its own.
  std::string half;
  for (int b = 0x80; b < 0x100; ++b) {
    half += static_cast<char>(b);
    half += '\n';
  }
  if (!ConvertToUtf8(half, from, /*replace_invalid=*/true, &utf8)) {
    return false;
  }
  std::u32string decoded = CodePoints(utf8);
  char32_t table[0x80];
  size_t n = 0;
  for (size_t i = 0; i < decoded.size() && n < 0x80; ++i) {
    if (decoded[i] == '\n') continue;
    table[n++] = decoded[i];
    // A byte that does not decode may leave nothing before its line end.
    if (i + 1 >= decoded.size() || decoded[i + 1] != '\n') return false;
    ++i;
  }
  if (n != 0x80) return false;
  text->clear();
  text->reserve(bytes.size());
  for (char c : bytes) {
    unsigned char b = static_cast<unsigned char>(c);
    text->push_back(b < 0x80 ? b : table[b - 0x80]);
  }
  return true;
}

bool HasHighByte(std::string_view text) {
  return !AllAscii(text.data(), text.size());
}

}  // namespace

void CodePageEvidence::AddFile(std::string_view text) {
  if (!HasHighByte(text)) return;
  if (IsValidUtf8(text)) {
    saw_utf8_ = true;
    return;
  }
  size_t start = 0;
  while (start < text.size() && lines_.size() < kMostKeptBytes) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!HasHighByte(line)) continue;
    line = line.substr(0, kMostKeptBytes - lines_.size());
    lines_.append(line);
    lines_ += '\n';
    high_bytes_ +=
        static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) {
          return static_cast<unsigned char>(c) >= 0x80;
        }));
  }
}

bool CodePageEvidence::Enough() const {
  return high_bytes_ >= kEnoughHighBytes || lines_.size() >= kMostKeptBytes;
}

TextPage CodePageEvidence::Judge() const {
  if (lines_.empty()) {
    return saw_utf8_ ? TextPage{kUtf8CodePage, TextPageReason::kUtf8}
                     : TextPage{};
  }
  int western = 0;
  int best_page = 1252;
  int best = 0;
  bool first = true;
  for (const PageRow& row : kPages) {
    std::u32string text;
    if (!Decode(lines_, row, &text)) continue;
    int score = IsDoubleByte(row) ? ScoreDoubleByte(row, text)
                                  : ScoreSingleByte(row, text);
    if (row.page == 1252) western = score;
    if (first || score > best) {
      best = score;
      best_page = row.page;
      first = false;
    }
  }
  // Western European is what VB projects are in unless the text clearly
  // says otherwise: another page must read better by a margin, and well
  // on its own (a `²` or a stray accent is no Cyrillic or Korean text).
  const int margin = std::max(kLead, std::abs(western) / 8);
  if (best_page != 1252 && (best < kLead || best < western + margin)) {
    best_page = 1252;
  }
  return {best_page, TextPageReason::kScored};
}

TextPage JudgeCodePage(std::span<const std::string_view> files) {
  CodePageEvidence evidence;
  for (std::string_view f : files) evidence.AddFile(f);
  return evidence.Judge();
}

std::string_view CodePageName(int page) {
  if (page == kUtf8CodePage) return "UTF-8";
  for (const PageRow& row : kPages) {
    if (row.page == page) return row.name;
  }
  return "";
}

}  // namespace quorlan
