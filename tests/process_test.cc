// The host's process runner: arguments passed as they are, the output of
// both streams, the exit status, the folder and the time limit.
#include "base/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace quorlan {
namespace {

TEST(PosixProcessRunnerTest, RunsWithArgumentsAsTheyStandInTheFolder) {
  PosixProcessRunner runner;
  std::string sh = runner.FindProgram("sh");
  ASSERT_FALSE(sh.empty());
  ProcessRequest request;
  request.program = sh;
  // The quote and the "$(...)" reach the shell as one argument: nothing
  // in between reads them.
  request.args = {"-c", "pwd; echo \"$1\"; echo oops >&2; read x; exit 3", "sh",
                  "it's $(not run)"};
  request.folder = "/tmp";
  ProcessResult result = runner.Run(request);
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.timed_out);
  // stdin is closed: read finds its end at once.
  EXPECT_EQ(result.exit_status, 3);
  EXPECT_EQ(result.output, "/tmp\nit's $(not run)\noops\n");
}

TEST(PosixProcessRunnerTest, TheTimeLimitEndsTheProgramAndItsChildren) {
  PosixProcessRunner runner;
  ProcessRequest request;
  request.program = runner.FindProgram("sh");
  // The child keeps the output open: only the whole group's end closes it.
  request.args = {"-c", "sleep 30 & sleep 30"};
  request.timeout_seconds = 1;
  auto start = std::chrono::steady_clock::now();
  ProcessResult result = runner.Run(request);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(result.started);
  EXPECT_TRUE(result.timed_out);
  EXPECT_EQ(result.exit_status, 128 + 9);
}

TEST(PosixProcessRunnerTest, WhatCannotRunSaysWhy) {
  PosixProcessRunner runner;
  EXPECT_EQ(runner.FindProgram("quorlan-no-such-tool"), "");
  EXPECT_EQ(runner.FindProgram("/no/such/tool"), "");
  EXPECT_EQ(runner.FindProgram("/bin/sh"), "/bin/sh");
  ProcessRequest request;
  request.program = "/no/such/tool";
  ProcessResult result = runner.Run(request);
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.error, "/no/such/tool: No such file or directory");
}

}  // namespace
}  // namespace quorlan
