#include "Capture/InputCapture.hpp"
#include "Capture/RecorderError.hpp"
#include "Capture/StreamResampler.hpp"
#include "Capture/SystemSoundCapture.hpp"
#include "SimulatedRecording.hpp"
#include "SystemAudio/SystemAudioError.hpp"

#include <gtest/gtest.h>

namespace tolva::CaptureTests {
namespace {

using Capture::CaptureSignal;
using Capture::CapturedBlock;

std::vector<CapturedBlock> blocksIn(Capture::CaptureStream& stream, std::vector<CaptureSignal>* signals = nullptr) {
  std::vector<CapturedBlock> blocks;
  while (auto input = stream.tryNext()) {
    if (auto* block = std::get_if<CapturedBlock>(&*input)) blocks.push_back(*block);
    if (auto* signal = std::get_if<CaptureSignal>(&*input); signal && signals) signals->push_back(*signal);
  }
  return blocks;
}

class InputCaptureTest : public ::testing::Test {
 protected:
  SimulatedRecording rig;
  std::shared_ptr<Capture::CaptureStream> stream = std::make_shared<Capture::CaptureStream>();
};

TEST_F(InputCaptureTest, DeliversTheFirstChannelStampedWithHostTime) {
  rig.host.addDevice({30, "usb-uid", "Headset", Platform::TransportCode::usb, true, false, 44100, 2, microphoneTone});
  Capture::InputCapture capture(rig.host, rig.clock, Platform::AudioObjectID(30));
  capture.start(7, stream);
  rig.host.deliver(0.2);
  const auto blocks = blocksIn(*stream);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].runID, 7);
  EXPECT_EQ(blocks[0].sampleRate, 44100);
  ASSERT_EQ(blocks[0].samples.size(), 4410u);
  EXPECT_EQ(blocks[0].hostSeconds, 1000.0);
  EXPECT_EQ(blocks[1].hostSeconds, 1000.1);
  // The simulated right channel is the left one inverted: only the left is taken.
  EXPECT_FLOAT_EQ(blocks[0].samples[10], microphoneTone(1000.0 + 10 / 44100.0));
}

TEST_F(InputCaptureTest, ABufferWithoutHostTimeEndsNow) {
  rig.host.setDelivery(microphoneID, {.hostTimeValid = false});
  Capture::InputCapture capture(rig.host, rig.clock, std::nullopt);
  capture.start(1, stream);
  rig.host.deliver(0.1);
  const auto blocks = blocksIn(*stream);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_DOUBLE_EQ(*blocks[0].hostSeconds, 1000.0 - 0.1);
}

TEST_F(InputCaptureTest, RefusesADeviceWithoutUsableInputAndLeavesNothingRunning) {
  rig.host.addDevice({31, "dead-uid", "Dead", Platform::TransportCode::usb, true, false, 0, 0, nullptr});
  Capture::InputCapture capture(rig.host, rig.clock, Platform::AudioObjectID(31));
  EXPECT_THROW(capture.start(1, stream), Capture::RecorderError);
  EXPECT_EQ(rig.host.runningInputs(), 0u);

  rig.host.failNextInputStart(Platform::HostStatusCode::unspecified);
  Capture::InputCapture failing(rig.host, rig.clock, std::nullopt);
  try {
    failing.start(1, stream);
    FAIL();
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code().value(), Platform::HostStatusCode::unspecified);
    EXPECT_EQ(Capture::RecorderError::converting(std::current_exception(),
                                                 Capture::RecorderError::Origin::startingCaptureSource),
              Capture::RecorderError::engineFailed(Platform::HostStatusCode::unspecified));
  }
  EXPECT_EQ(rig.host.runningInputs(), 0u);
  failing.stop();
  failing.stop();
}

TEST_F(InputCaptureTest, ALostDeviceSignalsAConfigurationChangeOfItsRun) {
  Capture::InputCapture capture(rig.host, rig.clock, std::nullopt);
  capture.start(7, stream);
  rig.host.removeDevice(microphoneID);
  std::vector<CaptureSignal> signals;
  blocksIn(*stream, &signals);
  EXPECT_EQ(signals, std::vector<CaptureSignal>{CaptureSignal::configurationChanged(7)});
}

class SystemSoundCaptureTest : public ::testing::Test {
 protected:
  std::unique_ptr<Capture::SystemSoundCapture> make(SystemAudio::TapTarget target) {
    return std::make_unique<Capture::SystemSoundCapture>(SystemAudio::SystemAudioTap::make(rig.host, target), rig.host,
                                                         rig.clock);
  }
  SimulatedRecording rig;
  std::shared_ptr<Capture::CaptureStream> stream = std::make_shared<Capture::CaptureStream>();
};

TEST_F(SystemSoundCaptureTest, DeliversThePlayersSoundAndStartsOnlyOnce) {
  auto capture = make(SystemAudio::TapTarget::everythingExceptTolva());
  capture->start(3, stream);
  rig.host.deliver(0.1);
  const auto blocks = blocksIn(*stream);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].runID, 3);
  EXPECT_FLOAT_EQ(blocks[0].samples[100], playerTone(1000.0 + 100 / 48000.0));
  capture->stop();
  try {
    capture->start(4, stream);
    FAIL();
  } catch (const SystemAudio::SystemAudioError& error) {
    EXPECT_EQ(error, SystemAudio::SystemAudioError::coreAudioCall("start twice", Platform::HostStatusCode::illegalOperation));
  }
  EXPECT_EQ(rig.host.liveTaps(), 0u);
}

TEST_F(SystemSoundCaptureTest, ANewHelperProcessSignalsOnceAtTheNextCheck) {
  auto capture = make(SystemAudio::TapTarget::app("com.example.Player"));
  capture->start(5, stream);
  rig.clock.advance(std::chrono::seconds(1));
  rig.host.addProcess({51, 501, "com.example.Player.helper.Renderer", true, false, nullptr});
  rig.clock.advance(std::chrono::seconds(1));
  std::vector<CaptureSignal> signals;
  while (signals.empty()) {
    auto input = stream->next();
    if (auto* signal = std::get_if<CaptureSignal>(&*input)) signals.push_back(*signal);
  }
  rig.clock.advance(std::chrono::seconds(6));
  capture->stop();  // joins the check: nothing more can come
  blocksIn(*stream, &signals);
  EXPECT_EQ(signals, std::vector<CaptureSignal>{CaptureSignal::configurationChanged(5)});
}

TEST(StreamResamplerTest, KeepsItsStateAcrossCallsAndNeverFlushes) {
  auto resampler = Capture::StreamResampler::make(44100);
  ASSERT_TRUE(resampler);
  EXPECT_TRUE(resampler->convert({}).empty());
  std::vector<float> input(4410);
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = float(std::sin(2 * M_PI * 1000.0 * double(i) / 44100.0));
  std::size_t produced = 0;
  for (int call = 0; call < 20; ++call) produced += resampler->convert(input).size();
  // Two seconds in: 96,000 out less the converter's delay, which stays inside.
  EXPECT_LT(produced, 96000u);
  EXPECT_GT(produced, 96000u - 2000u);
  EXPECT_FALSE(Capture::StreamResampler::make(0));
  EXPECT_FALSE(Capture::StreamResampler::make(std::nan("")));
}

}  // namespace
}  // namespace tolva::CaptureTests
