#include "Platform/RecordingPermissions/LinuxRecordingPermissions.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Support/TempFolder.hpp"

using tolva::Platform::LinuxRecordingPermissions;

namespace {

// A settings program that writes its name and arguments into `record`.
void writeStub(const std::filesystem::path& folder, const std::string& name, const std::filesystem::path& record) {
  const auto program = folder / name;
  std::ofstream(program) << "#!/bin/sh\necho \"" << name << " $*\" > '" << record.string() << ".part'\nmv '"
                         << record.string() << ".part' '" << record.string() << "'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::string waitForRecord(const std::filesystem::path& record) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string line;
  std::getline(std::ifstream(record), line);
  return line;
}

}  // namespace

TEST(SoundSettingsTest, OpensTheFirstDesktopSettingsProgramFoundWithItsSoundPage) {
  struct Case {
    const char* name;
    std::vector<std::string> installed;
    std::string expected;
  } cases[] = {
      {"GNOME", {"gnome-control-center", "pavucontrol"}, "gnome-control-center sound"},
      {"Plasma", {"pavucontrol", "systemsettings"}, "systemsettings kcm_pulseaudio"},
      {"the mixer alone", {"pavucontrol"}, "pavucontrol "},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto bin = folder.path() / "bin";
    std::filesystem::create_directories(bin);
    const auto record = folder.path() / "record";
    for (const auto& program : c.installed) writeStub(bin, program, record);
    LinuxRecordingPermissions permissions({"/nonexistent", std::nullopt, "/nonexistent:" + bin.string()});
    permissions.openSoundSettings();
    EXPECT_EQ(waitForRecord(record), c.expected) << c.name;
  }
}

TEST(SoundSettingsTest, NoProgramOrOnlyOneInTheWorkingFolderOpensNothing) {
  TempFolder folder;
  const auto record = folder.path() / "record";
  writeStub(folder.path(), "gnome-control-center", record);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  // An empty entry and a relative one both name the working folder.
  LinuxRecordingPermissions permissions({"/nonexistent", std::nullopt, ":.:/nonexistent"});
  permissions.openSoundSettings();
  std::filesystem::current_path(previous);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(record));
}
