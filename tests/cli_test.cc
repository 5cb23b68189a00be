// The command-line program as a user runs it: options, exit status and the
// whole texts it prints.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "core/version.h"
#include "testing/files.h"

namespace quorlan {
namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: quorlan [-s|--string-functions] [--structured] [--proc-table FILE]\n"
    "               [-q|--quiet] PROJECT.vbp\n"
    "       quorlan --help | --version\n";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    std::string temporary =
        (fs::temp_directory_path() / "quorlan-cli-XXXXXX").string();
    EXPECT_NE(::mkdtemp(temporary.data()), nullptr);
    dir_ = temporary;
  }
  ~CliTest() override { fs::remove_all(dir_); }

  /// Runs build/quorlan with `arguments` (shell words) in the scratch
  /// folder.
  Outcome Quorlan(const std::string& arguments) {
    std::string command = "cd '" + dir_.string() + "' && '" +
                          QUORLAN_BINARY_DIR "/quorlan' " + arguments +
                          " >out.txt 2>err.txt";
    int status = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(dir_ / "out.txt");
    run.err = ReadAll(dir_ / "err.txt");
    return run;
  }

  fs::path dir_;
};

TEST_F(CliTest, UsageErrorsExitWithTwoAndTheUsage) {
  for (const char* arguments :
       {"", "-x", "--bogus P.vbp", "--proc-table", "a.vbp b.vbp"}) {
    SCOPED_TRACE(arguments);
    Outcome run = Quorlan(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kUsage);
  }
}

TEST_F(CliTest, HelpAndVersion) {
  Outcome help = Quorlan("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with(kUsage)) << help.out;
  EXPECT_NE(help.out.find("  --proc-table FILE "), std::string::npos);
  EXPECT_EQ(help.err, "");

  Outcome version = Quorlan("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("quorlan ") + kVersion + "\n");
}

TEST_F(CliTest, ConvertsWithTheNamedProcTable) {
  WriteAll(dir_ / "P.vbp", "Module=M; M.bas\r\n");
  WriteAll(dir_ / "M.bas", "Attribute VB_Name = \"M\"\r\nMsgBox \"hi\"\r\n");
  WriteAll(dir_ / "table.txt", "msgbox;ShowMessage\r\n");
  Outcome run = Quorlan("-q --proc-table table.txt P.vbp");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, (dir_ / "P.vbp").string() +
                         "\n-------------------\n0 forms.\n1 modules.\n"
                         "M.bas: 2 lines converted.\n");
  EXPECT_EQ(run.err, "Done!\n");
  std::string unit = ReadAll(dir_ / "M.pas");
  EXPECT_NE(unit.find("\r\nShowMessage 'hi'\r\n"), std::string::npos) << unit;
}

TEST_F(CliTest, AFileThatCannotBeReadExitsWithOne) {
  WriteAll(dir_ / "P.vbp", "Module=Gone; Gone.bas\r\n");
  WriteAll(dir_ / "proc.txt", "");
  Outcome run = Quorlan("-q --proc-table proc.txt P.vbp");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "error: A general conversion error occured!!\n" +
                         (dir_ / "Gone.bas").string() +
                         ": No such file or directory\nDone with errors.\n");
}

}  // namespace
}  // namespace quorlan
