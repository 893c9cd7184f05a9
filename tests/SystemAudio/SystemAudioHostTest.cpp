#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "SystemAudio/AudioDevices.hpp"
#include "SystemAudio/SystemAudioError.hpp"
#include "SystemAudio/SystemAudioTap.hpp"

#include <gtest/gtest.h>

namespace tolva::SystemAudio {
namespace {

using Platform::HostStatusCode::badDevice;
using Platform::HostStatusCode::illegalOperation;
using Transport = AudioDeviceInfo::Transport;
namespace code = Platform::TransportCode;

class SystemAudioHostTest : public ::testing::Test {
 protected:
  SystemAudioHostTest() {
    host.addDevice({1 + 10, "builtin-mic", "Built-in Microphone", code::builtIn, true, false, 48000, 1, nullptr});
    host.addDevice({12, "usb-headset", "Headset", code::usb, true, true, 48000, 1, nullptr});
    host.addDevice({13, "ble", "Buds", code::bluetoothLE, true, false, 16000, 1, nullptr});
    host.addDevice({14, "phone", std::nullopt, code::continuityWireless, true, false, 48000, 1, nullptr});
    host.addDevice({15, "speakers", "Speakers", code::builtIn, false, true, 48000, 1, nullptr});
    host.addDevice({16, "hdmi", "Display", code::hdmi, true, false, 48000, 1, nullptr});
    host.setDefaultDevice(true, 12);
    host.setDefaultDevice(false, 15);
    host.addProcess({50, 500, "com.example.Player", true, false, [](double) { return 0.5f; }});
  }

  SystemAudioError thrown(const std::function<void()>& call) {
    try {
      call();
    } catch (const SystemAudioError& error) {
      return error;
    }
    ADD_FAILURE() << "no SystemAudioError";
    return SystemAudioError::appNotFound();
  }

  TolvaCore::ManualClock clock;
  Platform::SimulatedAudioHost host{clock};
};

TEST_F(SystemAudioHostTest, MicrophonesAreTheInputDevicesWithoutOurOwnTaps) {
  auto tap = SystemAudioTap::make(host, TapTarget::everythingExceptTolva());
  tap->start([](const SystemAudioBuffer&) {}, [](TapChange) {});  // its private device has input streams
  const auto microphones = AudioDevices::microphones(host);
  const std::vector<AudioDeviceInfo> expected{
      {11, "builtin-mic", "Built-in Microphone", Transport::builtIn, false},
      {12, "usb-headset", "Headset", Transport::usb, true},
      {13, "ble", "Buds", Transport::bluetooth, false},
      {14, "phone", "phone", Transport::continuity, false},
      {16, "hdmi", "Display", Transport::other, false},
  };
  EXPECT_EQ(microphones, expected);
  EXPECT_EQ(AudioDevices::microphone(host, "ble")->id, 13u);
  EXPECT_FALSE(AudioDevices::microphone(host, "BLE"));
  EXPECT_EQ(AudioDevices::defaultOutput(host), (AudioDeviceInfo{15, "speakers", "Speakers", Transport::builtIn, true}));
}

TEST_F(SystemAudioHostTest, WithoutADefaultOutputTheLookupFails) {
  host.setDefaultDevice(false, 0);
  EXPECT_EQ(thrown([&] { AudioDevices::defaultOutput(host); }), SystemAudioError::coreAudioCall("default device", badDevice));
}

TEST_F(SystemAudioHostTest, ATapStartsOnceAndLeavesNothingBehind) {
  auto tap = SystemAudioTap::make(host, TapTarget::app("com.example.Player"));
  tap->stop();  // never started: nothing to do
  std::vector<SystemAudioBuffer> buffers;
  const auto format = tap->start([&](const SystemAudioBuffer& buffer) { buffers.push_back(buffer); }, [](TapChange) {});
  EXPECT_EQ(format, (SystemAudioTap::Format{48000, 48000, 1}));
  EXPECT_EQ(tap->tappedProcesses(), std::set<Platform::AudioObjectID>{50});
  host.deliver(0.1);
  ASSERT_EQ(buffers.size(), 1u);
  EXPECT_EQ(buffers[0].samples.size(), 4800u);
  EXPECT_EQ(buffers[0].samples[0], 0.5f);
  tap->stop();
  tap->stop();
  EXPECT_EQ(host.liveTaps() + host.liveAggregates() + host.liveListeners(), 0u);
  EXPECT_EQ(thrown([&] { tap->start([](const SystemAudioBuffer&) {}, [](TapChange) {}); }),
            SystemAudioError::coreAudioCall("start twice", illegalOperation));
  EXPECT_EQ(host.liveTaps(), 0u);
}

TEST_F(SystemAudioHostTest, FailedStartsUndoTheirSetUp) {
  EXPECT_EQ(thrown([&] {
              SystemAudioTap::make(host, TapTarget::app("com.gone"))->start([](const SystemAudioBuffer&) {}, [](TapChange) {});
            }),
            SystemAudioError::appNotFound());

  host.setTapFormat({.isFloat = false, .bitsPerChannel = 16});
  EXPECT_EQ(thrown([&] {
              SystemAudioTap::make(host, TapTarget::everythingExceptTolva())->start([](const SystemAudioBuffer&) {}, [](TapChange) {});
            }),
            SystemAudioError::unsupportedFormat());
  EXPECT_EQ(host.liveTaps(), 0u);

  host.setTapFormat({});
  host.failNextListener(2, Platform::HostStatusCode::unspecified);
  EXPECT_EQ(thrown([&] {
              SystemAudioTap::make(host, TapTarget::everythingExceptTolva())->start([](const SystemAudioBuffer&) {}, [](TapChange) {});
            }),
            SystemAudioError::coreAudioCall("listen nsrt", Platform::HostStatusCode::unspecified));
  EXPECT_EQ(host.liveTaps() + host.liveAggregates() + host.liveListeners(), 0u);
}

TEST_F(SystemAudioHostTest, OnlyTheFirstChangeIsReportedAndInterleavedFramesGiveTheFirstChannel) {
  host.setTapFormat({.channelsPerFrame = 2, .sampleRate = 48000});
  host.setTapDelivery({.hostTimeValid = false});
  auto tap = SystemAudioTap::make(host, TapTarget::everythingExceptTolva());
  std::vector<TapChange> changes;
  std::vector<SystemAudioBuffer> buffers;
  tap->start([&](const SystemAudioBuffer& buffer) { buffers.push_back(buffer); },
             [&](TapChange change) { changes.push_back(change); });
  host.deliver(0.1);
  ASSERT_EQ(buffers.size(), 1u);
  EXPECT_EQ(buffers[0].samples.size(), 4800u);
  EXPECT_EQ(buffers[0].samples[1], 0.5f);  // the second channel is inverted in the simulation
  EXPECT_DOUBLE_EQ(buffers[0].hostSeconds, 1000.0 - 0.1);
  host.setDefaultDevice(false, 12);
  host.restartService();
  EXPECT_EQ(changes, std::vector<TapChange>{TapChange::outputDeviceChanged});
  EXPECT_TRUE(tap->tappedProcesses().empty());
}

}  // namespace
}  // namespace tolva::SystemAudio
