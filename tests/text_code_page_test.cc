// The code page of a project's text, judged from its bytes: each sample is
// a form of our own whose caption, font, comment and message are in one
// page.
#include "driver/text_code_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/charset.h"

namespace quorlan {
namespace {

struct Sample {
  int page;
  const char* caption;  // UTF-8, written into the form in `page`
  const char* font;
  const char* comment;
  const char* message;
};

// A form as VB saves it, its text in `sample.page`.
std::string FormIn(const Sample& sample) {
  std::string utf8 =
      std::string(
          "VERSION 5.00\r\nBegin VB.Form frmMain\r\n"
          "   Caption         =   \"") +
      sample.caption +
      "\"\r\n   BeginProperty Font\r\n      Name            =   \"" +
      sample.font +
      "\"\r\n      Size            =   9\r\n   EndProperty\r\nEnd\r\n"
      "Attribute VB_Name = \"frmMain\"\r\nOption Explicit\r\n\r\n' " +
      sample.comment + "\r\nPrivate Sub cmdSave_Click()\r\n    MsgBox \"" +
      sample.message + "\", vbInformation\r\nEnd Sub\r\n";
  if (sample.page == kUtf8CodePage) return utf8;
  std::string bytes;
  EXPECT_TRUE(
      ConvertFromUtf8(utf8, "CP" + std::to_string(sample.page), &bytes));
  // Every character is in the page: none became a `?`.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'),
            std::count(utf8.begin(), utf8.end(), '?'))
      << sample.caption;
  return bytes;
}

TEST(TextCodePageTest, EachPageFromItsOwnText) {
  const Sample samples[] = {
      {936, "文件管理系统 - 主窗口", "宋体", "打开数据库连接，读取用户的设置",
       "保存成功！请重新启动程序。"},
      {950, "檔案管理系統 - 主視窗", "新細明體",
       "開啟資料庫連線，讀取使用者的設定", "儲存成功！請重新啟動程式。"},
      {932, "ファイルの管理", "ＭＳ Ｐゴシック",
       "データベースに接続して設定を読み込みます",
       "保存しました。プログラムを再起動してください。"},
      {949, "파일 관리 - 기본 창", "굴림",
       "데이터베이스에 연결하고 사용자 설정을 읽습니다",
       "저장되었습니다. 프로그램을 다시 시작하십시오."},
      {1251, "Управление файлами", "Arial",
       "Открываем соединение с базой данных и читаем настройки",
       "Сохранено. Перезапустите программу."},
      {1253, "Διαχείριση αρχείων", "Arial",
       "Άνοιγμα της σύνδεσης με τη βάση δεδομένων",
       "Η αποθήκευση ολοκληρώθηκε."},
      {1252, "¿Desea guardar los cambios?", "Tahoma",
       "Configuración de la conexión con la base de datos",
       "Año y número de la factura: no válidos"},
      {1252, "Configuração", "Verdana",
       "Não foi possível abrir o arquivo de configuração",
       "Atenção: operação concluída"},
      {1252, "Größe ändern", "MS Sans Serif",
       "Übernimmt die Einstellungen und schließt das Fenster",
       "Änderungen gespeichert"},
      {1250, "Błąd połączenia", "Tahoma",
       "Zapisuje ustawienia użytkownika i zamyka okno",
       "Nie można otworzyć pliku. Spróbuj ponownie później."},
      {1250, "Nastavení připojení", "Tahoma", "Uloží změny a zavře okno",
       "Soubor nelze otevřít, zkuste to znovu."},
      {1254, "Bağlantı ayarları", "Tahoma",
       "Kullanıcı ayarlarını kaydeder ve pencereyi kapatır",
       "Dosya açılamadı, lütfen tekrar deneyin."},
      {1255, "שמירת שינויים", "Arial", "פותח את החיבור למסד הנתונים",
       "הקובץ נשמר בהצלחה"},
      {874, "บันทึกข้อมูล", "Tahoma", "เปิดการเชื่อมต่อฐานข้อมูล", "บันทึกเรียบร้อยแล้ว"},
      {1256, "حفظ التغييرات", "Arial",
       "فتح الاتصال بقاعدة البيانات وقراءة الإعدادات", "تم الحفظ بنجاح"},
      // Windows writes a Vietnamese letter and its tone mark apart.
      {1258, "Lưu thay đổi", "Tahoma",
       "Mở kết nối tới cơ sở dữ liệu và đọc cài đặt",
       "Không thể mở tệp, vui lòng thử lại."},
      // Most Baltic letters are Western ones in 1252 (į is á, ą is à): it
      // takes a few lines to tell.
      {1257, "Išsaugoti pakeitimus ir uždaryti langą", "Tahoma",
       "Atidaro ryšį su duomenų baze, nuskaito vartotojo nustatymus ir "
       "parodo pagrindinį langą. Jei ryšio nėra, rodomas pranešimas.",
       "Failo nepavyko atidaryti, bandykite dar kartą vėliau."},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.caption);
    std::string form = FormIn(s);
    std::vector<std::string_view> files = {form};
    TextPage judged = JudgeCodePage(files);
    EXPECT_EQ(judged.page, s.page);
    EXPECT_EQ(judged.reason, TextPageReason::kScored);
  }
}

// A caption or two is all some projects hold outside ASCII.
TEST(TextCodePageTest, ShortCaptions) {
  const Sample samples[] = {
      {936, "确定", "宋体", "", "取消"},
      {950, "確定", "新細明體", "", "取消"},
      {932, "ファイル", "ＭＳ ゴシック", "", "終了"},
      {949, "확인", "굴림", "", "취소"},
      {1252, "Café", "Arial", "", "Olá"},
      {1251, "Файл", "Arial", "", "Выход"},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.caption);
    std::string form = FormIn(s);
    std::vector<std::string_view> files = {form};
    EXPECT_EQ(JudgeCodePage(files).page, s.page);
  }
}

// Western code whose only bytes outside ASCII are symbols, an accent used
// as an apostrophe or the byte-order marks a program looks for: each reads
// as a word or two in some other page, none is text in it.
TEST(TextCodePageTest, SymbolsInWesternCodeStayWestern) {
  const char* lines[] = {
      "Case \"!\", \"x\xb2\", \"X^3\"\r\n    List1.AddItem \"x\xb2\"\r\n",
      "' Loop thru the data XOR\xb4ing it with the key\r\n",
      "If Left(s, 2) = \"\xff\xfe\" Or Left(s, 2) = \"\xfe\xff\" Then\r\n",
      "VersionLegalCopyright=\"Copyright \xa9 2014\"\r\n",
      "Const Degrees = \"\xb0\" ' \xbd and \xbc of a turn\r\n",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    std::vector<std::string_view> files = {line};
    EXPECT_EQ(JudgeCodePage(files).page, 1252);
  }
}

TEST(TextCodePageTest, AsciiAndUtf8) {
  const std::string ascii = FormIn({1252, "Main", "Arial", "Saves", "Done"});
  const std::string utf8 =
      FormIn({kUtf8CodePage, "Configuración", "Arial", "Größe", "确定"});
  const std::string western =
      FormIn({1252, "Configuración", "Arial", "Año", "Número"});
  struct Case {
    std::vector<std::string_view> files;
    TextPage judged;
  } cases[] = {
      {{}, {1252, TextPageReason::kAscii}},
      {{ascii}, {1252, TextPageReason::kAscii}},
      {{ascii, utf8}, {kUtf8CodePage, TextPageReason::kUtf8}},
      // Files re-saved as UTF-8 beside files in a Windows page: the page
      // is the other files'.
      {{utf8, western, ascii}, {1252, TextPageReason::kScored}},
  };
  for (const Case& c : cases) {
    TextPage judged = JudgeCodePage(c.files);
    EXPECT_EQ(judged.page, c.judged.page);
    EXPECT_EQ(judged.reason, c.judged.reason);
  }
}

TEST(TextCodePageTest, NamesForTheLog) {
  EXPECT_EQ(CodePageName(936), "GBK");
  EXPECT_EQ(CodePageName(kUtf8CodePage), "UTF-8");
  EXPECT_EQ(CodePageName(437), "");
}

}  // namespace
}  // namespace quorlan
