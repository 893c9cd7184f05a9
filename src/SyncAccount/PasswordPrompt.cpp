#include "SyncAccount/PasswordPrompt.hpp"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace tolva::SyncAccount {
namespace {

// The terminal as it was before echo was turned off.
termios savedTerminal{};

void restoreTerminal(int signal) {
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

std::string readPassword(const std::string& prompt) {
  std::string password;
  if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) {
    std::getline(std::cin, password);
  } else {
    std::cerr << prompt << std::flush;
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    std::signal(SIGINT, restoreTerminal);
    std::signal(SIGTERM, restoreTerminal);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::getline(std::cin, password);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::cerr << '\n';
  }
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return password;
}

}  // namespace tolva::SyncAccount
