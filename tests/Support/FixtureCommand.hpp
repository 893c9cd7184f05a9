#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Runs a shell command that makes a test fixture (espeak-ng, sox, ffmpeg),
// its output discarded; fails the calling test when it does not succeed.
inline void runFixtureCommand(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  ASSERT_EQ(status, 0) << command;
}
