#pragma once
// Runs one of our commands as a user would, its standard input a file (not a
// terminal) holding `input`, and collects what it wrote and how it exited.
#include "TolvaCore/PrivateFiles.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

struct ProgramRun {
  int exitCode = -1;  // -1: not started, or ended by a signal
  std::string out;
  std::string err;
};

// `arguments` starts with the program's path; its input and output pass
// through files in `scratch`.
inline ProgramRun runProgram(std::vector<std::string> arguments, const std::string& input,
                             const std::filesystem::path& scratch) {
  const auto in = scratch / "in", out = scratch / "out", err = scratch / "err";
  tolva::TolvaCore::writePrivateFileAtomically(in, input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun ran;
  if (failed) return ran;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ran.out = tolva::TolvaCore::readWholeFile(out).value_or("");
  ran.err = tolva::TolvaCore::readWholeFile(err).value_or("");
  return ran;
}
