// File-system faults injected under a whole conversion: each is reported once
// with the file's path and the system's text, the conversion goes on, no
// output is left half-written and no temporary file remains.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "driver/project_convert.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

enum class Operation { kRead, kCreate, kRename, kList, kMakeFolder };

/// One injected failure.
struct Fault {
  Operation operation;
  /// The fault hits calls whose path (for a rename: its target) contains
  /// this text; "" hits any path.
  std::string path_part;
  /// Hits only the n-th matching call, counted from 1; 0 hits every one.
  int call = 0;
  /// The system's text for the failure.
  std::string error;
  /// For kCreate: how many bytes of the content a full disk let through
  /// into the new file before the failure; -1 creates nothing.
  int partial = -1;
};

/// A MemoryFileSystem whose operations fail where the faults say.
class FaultyFileSystem : public FileSystem {
 public:
  explicit FaultyFileSystem(MemoryFileSystem& base) : base_(base) {}

  std::vector<Fault> faults;
  /// Every call that a fault hit, as operation and path.
  std::vector<std::pair<Operation, std::string>> hits;
  /// Every call, in order, as operation and path (a rename: its target).
  std::vector<std::pair<Operation, std::string>> calls;
  /// For every temporary file renamed onto a target: the target.
  std::map<std::string, std::string> renamed_to;

  bool ReadFile(const std::string& path, std::string* content,
                std::string* error) override {
    if (Hit(Operation::kRead, path, error)) return false;
    return base_.ReadFile(path, content, error);
  }
  bool CreateNewFile(const std::string& path, std::string_view content,
                     std::string* error) override {
    int partial = -1;
    if (Hit(Operation::kCreate, path, error, &partial)) {
      if (partial >= 0) {
        std::string ignored;
        base_.CreateNewFile(
            path, content.substr(0, static_cast<size_t>(partial)), &ignored);
      }
      return false;
    }
    return base_.CreateNewFile(path, content, error);
  }
  bool Rename(const std::string& from, const std::string& to,
              std::string* error) override {
    if (Hit(Operation::kRename, to, error)) return false;
    renamed_to[from] = to;
    return base_.Rename(from, to, error);
  }
  void Remove(const std::string& path) override { base_.Remove(path); }
  bool ListFolder(const std::string& path, std::vector<std::string>* names,
                  std::string* error) override {
    if (Hit(Operation::kList, path, error)) return false;
    return base_.ListFolder(path, names, error);
  }
  FileStamp Stat(const std::string& path) override { return base_.Stat(path); }
  bool MakeFolder(const std::string& path, std::string* error) override {
    if (Hit(Operation::kMakeFolder, path, error)) return false;
    return base_.MakeFolder(path, error);
  }

 private:
  bool Hit(Operation operation, const std::string& path, std::string* error,
           int* partial = nullptr) {
    calls.emplace_back(operation, path);
    for (size_t i = 0; i < faults.size(); ++i) {
      const Fault& f = faults[i];
      if (f.operation != operation ||
          path.find(f.path_part) == std::string::npos)
        continue;
      int seen = ++matches_[i];
      if (f.call != 0 && f.call != seen) continue;
      hits.emplace_back(operation, path);
      *error = f.error;
      if (partial != nullptr) *partial = f.partial;
      return true;
    }
    return false;
  }

  MemoryFileSystem& base_;
  std::map<size_t, int> matches_;
};

constexpr char kProcTable[] = "/opt/quorlan/proc.txt";
constexpr char kGeneralError[] = "A general conversion error occured!!\r\n";
constexpr char kNoSpace[] = "No space left on device";

class FaultInjectionTest : public ::testing::Test {
 protected:
  FaultInjectionTest() : fs_(memory_) {
    memory_.AddFile(kProcTable, "msgbox;showmessage\r\n");
    memory_.AddFile("/work/Project1.vbp",
                    "Form=Form1.frm\r\n"
                    "Module=Module1; Module1.bas\r\n"
                    "Module=Module2; Module2.bas\r\n");
    memory_.AddFile("/work/Form1.frm",
                    "VERSION 5.00\r\nBegin VB.Form Form1\r\n"
                    "   Caption = \"Form1\"\r\n"
                    "   Begin VB.CommandButton Command1\r\n"
                    "      Caption = \"OK\"\r\n   End\r\nEnd\r\n"
                    "Attribute VB_Name = \"Form1\"\r\n"
                    "Private Sub Command1_Click()\r\n  MsgBox \"Hi\"\r\n"
                    "End Sub\r\n");
    memory_.AddFile("/work/Module1.bas",
                    "Attribute VB_Name = \"Module1\"\r\nSub Main()\r\n"
                    "  MsgBox \"one\"\r\nEnd Sub\r\n");
    memory_.AddFile(
        "/work/Module2.bas",
        "Attribute VB_Name = \"Module2\"\r\nPublic N As Integer\r\n");
  }

  // Converts /work/Project1.vbp; returns whether an error was shown.
  bool Convert(bool structured = false) {
    ProjectConvert conversion(feedback_, fs_, Options(structured));
    conversion.VBPConvert("/work/Project1.vbp");
    return conversion.had_errors();
  }

  static ConvertOptions Options(bool structured) {
    ConvertOptions options;
    options.proc_table_path = kProcTable;
    options.structured = structured;
    return options;
  }

  // Makes each read, create and rename of a conversion fail in turn.
  void SweepEveryFault(bool structured);

  const std::string& File(const std::string& path) {
    static const std::string missing = "<missing>";
    auto it = memory_.files().find(path);
    return it == memory_.files().end() ? missing : it->second;
  }

  // The files whose names are not among `expected`, such as a temporary
  // file left behind.
  std::vector<std::string> UnexpectedFiles(
      const std::vector<std::string>& expected) {
    std::vector<std::string> extra;
    for (const auto& [path, content] : memory_.files()) {
      if (std::find(expected.begin(), expected.end(), path) == expected.end())
        extra.push_back(path);
    }
    return extra;
  }

  MemoryFileSystem memory_;
  FaultyFileSystem fs_;
  RecordingFeedback feedback_;
};

TEST_F(FaultInjectionTest, UnreadableProjectFileEndsTheConversionAtOnce) {
  memory_.AddFile("/work/Module1.pas", "earlier unit");
  const auto before = memory_.files();
  fs_.faults = {{Operation::kRead, "Project1.vbp", 0, "Input/output error"}};
  EXPECT_TRUE(Convert());
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {std::string(kGeneralError) +
                     "/work/Project1.vbp: Input/output error",
                 Icon::kError}}));
  EXPECT_EQ(feedback_.log, (std::vector<std::string>{"/work/Project1.vbp",
                                                     "-------------------"}));
  EXPECT_EQ(memory_.files(), before);
  EXPECT_EQ(feedback_.status, "Done with errors.");
}

TEST_F(FaultInjectionTest, UnreadableFormIsSkippedAndTheRestConverted) {
  fs_.faults = {{Operation::kRead, "Form1.frm", 0, "Permission denied"}};
  EXPECT_TRUE(Convert());
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {"An error occured during Form Form1.frm's conversion.\r\n"
                 "/work/Form1.frm: Permission denied",
                 Icon::kError}}));
  EXPECT_EQ(File("/work/Form1.dfm"), "<missing>");
  EXPECT_EQ(File("/work/Form1.pas"), "<missing>");
  EXPECT_TRUE(File("/work/Module1.pas").starts_with("unit Module1;\r\n"));
  EXPECT_TRUE(File("/work/Project1prj.dpr").starts_with("program Projprj;"));
}

TEST_F(FaultInjectionTest, UnreadableModuleIsSkippedAndTheNextConverted) {
  memory_.AddFile("/work/Module1.pas", "earlier unit");
  fs_.faults = {{Operation::kRead, "Module1.bas", 0, "Permission denied"}};
  EXPECT_TRUE(Convert());
  EXPECT_EQ(
      feedback_.messages,
      (std::vector<RecordedMessage>{
          {std::string(kGeneralError) + "/work/Module1.bas: Permission denied",
           Icon::kError}}));
  EXPECT_EQ(File("/work/Module1.pas"), "earlier unit");
  EXPECT_TRUE(File("/work/Module2.pas").starts_with("unit Module2;\r\n"));
  EXPECT_TRUE(File("/work/Form1.pas").starts_with("unit Form1;\r\n"));
  EXPECT_TRUE(File("/work/Project1prj.dpr").starts_with("program Projprj;"));
  EXPECT_EQ(feedback_.status, "Done with errors.");
}

// A form file, unit or program file whose save fails at any step: the
// earlier file stays as it was, no temporary file remains, the rest of the
// project is still written.
TEST_F(FaultInjectionTest, FailedSavesKeepTheEarlierFileAndLeaveNoTemporary) {
  const std::string form_error =
      "An error occured during Form Form1.frm's conversion.\r\n";
  struct Case {
    const char* name;
    Fault fault;
    std::string target;
    std::string message_head;
  } cases[] = {
      {"form file, create",
       {Operation::kCreate, "Form1.dfm", 0, kNoSpace},
       "/work/Form1.dfm",
       form_error},
      {"form file, write (part of the file on disk)",
       {Operation::kCreate, "Form1.dfm", 0, kNoSpace, 20},
       "/work/Form1.dfm",
       form_error},
      {"form file, rename",
       {Operation::kRename, "Form1.dfm", 0, "Permission denied"},
       "/work/Form1.dfm",
       form_error},
      {"form unit, create",
       {Operation::kCreate, "Form1.pas", 0, "Disk quota exceeded"},
       "/work/Form1.pas",
       form_error},
      {"form unit, write (part of the file on disk)",
       {Operation::kCreate, "Form1.pas", 0, kNoSpace, 7},
       "/work/Form1.pas",
       form_error},
      {"form unit, rename",
       {Operation::kRename, "Form1.pas", 0, "Read-only file system"},
       "/work/Form1.pas",
       form_error},
      {"module unit, create",
       {Operation::kCreate, "Module1.pas", 0, kNoSpace},
       "/work/Module1.pas",
       kGeneralError},
      {"module unit, write (part of the file on disk)",
       {Operation::kCreate, "Module1.pas", 0, kNoSpace, 12},
       "/work/Module1.pas",
       kGeneralError},
      {"module unit, rename",
       {Operation::kRename, "Module1.pas", 0, "Read-only file system"},
       "/work/Module1.pas",
       kGeneralError},
      {"program file, create",
       {Operation::kCreate, "Project1prj.dpr", 0, "Permission denied"},
       "/work/Project1prj.dpr",
       kGeneralError},
      {"program file, write (part of the file on disk)",
       {Operation::kCreate, "Project1prj.dpr", 0, kNoSpace, 30},
       "/work/Project1prj.dpr",
       kGeneralError},
      {"program file, rename",
       {Operation::kRename, "Project1prj.dpr", 0, "Device or resource busy"},
       "/work/Project1prj.dpr",
       kGeneralError},
  };
  const std::vector<std::string> outputs = {
      "/work/Form1.dfm", "/work/Form1.pas", "/work/Module1.pas",
      "/work/Module2.pas", "/work/Project1prj.dpr"};
  std::vector<std::string> all_files = {kProcTable, "/work/Project1.vbp",
                                        "/work/Form1.frm", "/work/Module1.bas",
                                        "/work/Module2.bas"};
  all_files.insert(all_files.end(), outputs.begin(), outputs.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& path : outputs) memory_.AddFile(path, "earlier");
    feedback_ = RecordingFeedback();
    fs_.faults = {c.fault};
    fs_.hits.clear();

    EXPECT_TRUE(Convert());
    EXPECT_EQ(fs_.hits.size(), 1u);
    EXPECT_EQ(
        feedback_.messages,
        (std::vector<RecordedMessage>{
            {c.message_head + c.target + ": " + c.fault.error, Icon::kError}}));
    EXPECT_EQ(UnexpectedFiles(all_files), std::vector<std::string>{});
    EXPECT_EQ(File(c.target), "earlier");
    // Every other output was written anew; a form whose form file failed
    // gets no unit.
    for (const std::string& path : outputs) {
      if (path == c.target) continue;
      bool kept = c.target == "/work/Form1.dfm" && path == "/work/Form1.pas";
      EXPECT_EQ(File(path) == "earlier", kept) << path;
    }
    EXPECT_EQ(feedback_.status, "Done with errors.");
  }
}

TEST_F(FaultInjectionTest, FailedListingDuringTheLetterCaseLookupIsReported) {
  // The project names MODULE1.bas; only the folder listing could find
  // Module1.bas under that name.
  memory_.AddFile(
      "/work/Project1.vbp",
      "Module=Module1; MODULE1.bas\r\nModule=Module2; Module2.bas\r\n");
  fs_.faults = {{Operation::kList, "/work", 0, "Permission denied"}};
  EXPECT_TRUE(Convert());
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {std::string(kGeneralError) +
                     "/work/MODULE1.bas: No such file or directory "
                     "(listing /work: Permission denied)",
                 Icon::kError}}));
  EXPECT_EQ(File("/work/MODULE1.pas"), "<missing>");
  EXPECT_EQ(File("/work/Module1.pas"), "<missing>");
  // Names that exist as written need no listing and still convert.
  EXPECT_TRUE(File("/work/Module2.pas").starts_with("unit Module2;\r\n"));
  EXPECT_TRUE(File("/work/Project1prj.dpr").starts_with("program "));
}

// Each read, create and rename of a conversion made to fail in turn: one
// report naming the file and the system's text, and every file afterwards
// either as it was before or as a clean run writes it, never anything else.
// The structured translator reads every module twice: a module that cannot
// be read in either pass is reported once and not translated.
void FaultInjectionTest::SweepEveryFault(bool structured) {
  memory_.AddFile("/work/Module2.pas", "earlier unit 2");
  const std::map<std::string, std::string> before = memory_.files();
  ASSERT_FALSE(Convert(structured));
  const std::map<std::string, std::string> clean = memory_.files();
  const auto clean_calls = fs_.calls;
  const auto clean_renames = fs_.renamed_to;
  ASSERT_EQ(feedback_.messages, std::vector<RecordedMessage>{});

  int count[5] = {};
  for (const auto& [operation, path] : clean_calls) {
    if (operation == Operation::kList) continue;
    int n = ++count[static_cast<int>(operation)];
    // The file named in the report: a temporary file stands for its target.
    std::string named = path;
    if (operation == Operation::kCreate) named = clean_renames.at(path);
    SCOPED_TRACE(path + ", call " + std::to_string(n));

    memory_ = MemoryFileSystem();
    for (const auto& [p, content] : before) memory_.AddFile(p, content);
    FaultyFileSystem fs(memory_);
    fs.faults = {{operation, "", n, "Input/output error", 5}};
    feedback_ = RecordingFeedback();
    ProjectConvert conversion(feedback_, fs, Options(structured));
    conversion.VBPConvert("/work/Project1.vbp");

    ASSERT_EQ(fs.hits.size(), 1u);
    ASSERT_EQ(feedback_.messages.size(), 1u);
    EXPECT_TRUE(
        feedback_.messages[0].text.ends_with(named + ": Input/output error"))
        << feedback_.messages[0].text;
    EXPECT_NE(feedback_.status, "");
    // Without the procedure-call table the calls keep their VB text, so
    // the units differ from the clean run's but are still whole.
    bool table_lost = operation == Operation::kRead && path == kProcTable;
    for (const auto& [p, content] : memory_.files()) {
      bool as_before = before.count(p) && before.at(p) == content;
      bool as_clean = clean.count(p) && clean.at(p) == content;
      bool whole_unit = table_lost && clean.count(p) && p.ends_with(".pas") &&
                        content.ends_with("end.\r\n\r\n");
      // The structured translator's program file and Lazarus project file
      // name only the units it wrote, so that they build.
      bool whole_program =
          structured &&
          ((p.ends_with("prj.dpr") && content.ends_with("end.\r\n")) ||
           (p.ends_with("prj.lpi") && content.ends_with("</CONFIG>\r\n")));
      EXPECT_TRUE(as_before || as_clean || whole_unit || whole_program)
          << p << " holds: " << content;
    }
  }
  EXPECT_GT(count[static_cast<int>(Operation::kRead)], 2);
  EXPECT_GT(count[static_cast<int>(Operation::kCreate)], 2);
}

TEST_F(FaultInjectionTest, EveryReadCreateAndRenameFailingInTurn) {
  SweepEveryFault(/*structured=*/false);
}

TEST_F(FaultInjectionTest, EveryFaultInTurnWithTheStructuredTranslator) {
  SweepEveryFault(/*structured=*/true);
}

}  // namespace
}  // namespace quorlan
