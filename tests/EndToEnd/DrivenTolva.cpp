#include "DrivenTolva.hpp"

#include "UiAutomation/AutomationServer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr auto answerLimit = std::chrono::seconds(20);

}  // namespace

DrivenTolva::DrivenTolva(fs::path sessionRoot, fs::path artefacts)
    : automation_(std::move(sessionRoot) / "automation"), artefacts_(std::move(artefacts)) {
  fs::create_directories(automation_);
  fs::permissions(automation_, fs::perms::owner_all);
  fs::create_directories(artefacts_);
}

DrivenTolva::~DrivenTolva() { kill(); }

void DrivenTolva::start() {
  if (pid_ > 0) throw std::logic_error("tolva is already running");
  ++launches_;
  const auto log = artefacts_ / ("tolva-" + std::to_string(launches_) + ".log");
  setenv(tolva::UiAutomation::automationVariable, (automation_ / "ui.sock").c_str(), 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::string program = TOLVA_UNDER_TEST;
  char* argv[] = {program.data(), nullptr};
  const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  unsetenv(tolva::UiAutomation::automationVariable);
  if (failed) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + program);
  }
  connect();
}

void DrivenTolva::connect() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto path = automation_ / "ui.sock";
  while (std::chrono::steady_clock::now() < deadline) {
    if (!isRunning()) throw std::runtime_error("tolva ended before it answered:\n" + output());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      const timeval limit{answerLimit.count(), 0};
      setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      return;
    }
    disconnect();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  throw std::runtime_error("tolva did not open its automation socket:\n" + output());
}

void DrivenTolva::disconnect() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
  received_.clear();
}

void DrivenTolva::kill() {
  disconnect();
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

bool DrivenTolva::isRunning() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  pid_ = -1;
  return false;
}

nlohmann::json DrivenTolva::ask(const nlohmann::json& request) {
  if (socket_ < 0) throw std::runtime_error("tolva is not running");
  const std::string line = request.dump() + "\n";
  if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
    throw std::runtime_error("tolva closed its automation socket:\n" + output());
  std::size_t end;
  while ((end = received_.find('\n')) == std::string::npos) {
    char buffer[4096];
    const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
    if (count <= 0) throw std::runtime_error("tolva did not answer " + request.dump() + ":\n" + output());
    received_.append(buffer, static_cast<std::size_t>(count));
  }
  auto answer = nlohmann::json::parse(received_.substr(0, end));
  received_.erase(0, end + 1);
  return answer;
}

bool DrivenTolva::waitUntil(const std::function<bool()>& holds, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline || !isRunning()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

bool DrivenTolva::isShown(const std::string& objectName) {
  const auto answer = ask({{"command", "find"}, {"objectName", objectName}});
  return answer.value("found", false) && answer.value("visible", false);
}

nlohmann::json DrivenTolva::property(const std::string& objectName, const std::string& name) {
  return ask({{"command", "property"}, {"objectName", objectName}, {"name", name}}).value("value", nlohmann::json());
}

nlohmann::json DrivenTolva::click(const std::string& objectName) {
  return ask({{"command", "click"}, {"objectName", objectName}});
}

nlohmann::json DrivenTolva::type(const std::string& objectName, const std::string& text) {
  return ask({{"command", "type"}, {"objectName", objectName}, {"text", text}});
}

nlohmann::json DrivenTolva::typeIntoFocus(const std::string& text) {
  return ask({{"command", "type"}, {"text", text}});
}

nlohmann::json DrivenTolva::key(const std::string& key) { return ask({{"command", "key"}, {"key", key}}); }

fs::path DrivenTolva::screenshot(const std::string& objectName, const std::string& step) {
  return keepPicture({{"objectName", objectName}}, step);
}

fs::path DrivenTolva::screenshotWindow(int index, const std::string& step) {
  return keepPicture({{"window", index}}, step);
}

fs::path DrivenTolva::keepPicture(nlohmann::json request, const std::string& step) {
  request["command"] = "screenshot";
  request["file"] = step + ".png";
  const auto answer = ask(request);
  if (!answer.value("ok", false)) throw std::runtime_error("no picture of " + step + ": " + answer.dump());
  const auto kept = artefacts_ / (step + ".png");
  fs::copy_file(automation_ / (step + ".png"), kept, fs::copy_options::overwrite_existing);
  return kept;
}

std::string DrivenTolva::output() const {
  std::ostringstream text;
  text << std::ifstream(artefacts_ / ("tolva-" + std::to_string(launches_) + ".log")).rdbuf();
  return text.str();
}
