// Running another program: its arguments passed as they are (no shell), in
// a folder, its output captured, within a time limit. The interface lets
// the driver's build step be tested with a fake.
#ifndef QUORLAN_BASE_PROCESS_H_
#define QUORLAN_BASE_PROCESS_H_

#include <string>
#include <string_view>
#include <vector>

namespace quorlan {

struct ProcessRequest {
  std::string program;            // a path, as FindProgram gives it
  std::vector<std::string> args;  // without the program itself
  std::string folder;             // the working folder; "" keeps ours
  int timeout_seconds = 0;        // 0: no limit
};

struct ProcessResult {
  bool started = false;    // false: `error` says why
  bool timed_out = false;  // killed at the time limit
  int exit_status = -1;    // the exit status, or 128 + the signal
  std::string output;      // stdout and stderr, interleaved as written
  std::string error;       // why it could not be started
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  /// The path of `name` found on PATH (or `name` itself when it holds a
  /// "/" and is executable); "" when there is none.
  virtual std::string FindProgram(std::string_view name) = 0;
  /// Runs the request to its end (or its time limit) with stdin closed.
  /// A program that cannot be started gives started false and `error`.
  virtual ProcessResult Run(const ProcessRequest& request) = 0;
};

/// The host's processes: posix_spawn, a pipe for the output, and the
/// process group killed at the time limit.
class PosixProcessRunner : public ProcessRunner {
 public:
  std::string FindProgram(std::string_view name) override;
  ProcessResult Run(const ProcessRequest& request) override;
};

}  // namespace quorlan

#endif  // QUORLAN_BASE_PROCESS_H_
