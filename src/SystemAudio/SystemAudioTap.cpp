#include "SystemAudio/SystemAudioTap.hpp"

#include "SystemAudio/AudioApp.hpp"
#include "SystemAudio/AudioDevices.hpp"
#include "SystemAudio/AudioProcessList.hpp"
#include "SystemAudio/SystemAudioError.hpp"
#include "TolvaCore/Uuid.hpp"

#include <utility>

namespace tolva::SystemAudio {

using Platform::HostProperty;
using Platform::HostStatusCode::ok;

std::string_view SystemAudioTap::uidPrefix() { return "app.tolva.Tolva.tap."; }

std::shared_ptr<SystemAudioTap> SystemAudioTap::make(Platform::AudioHost& host, TapTarget target) {
  return std::shared_ptr<SystemAudioTap>(new SystemAudioTap(host, std::move(target)));
}

SystemAudioTap::SystemAudioTap(Platform::AudioHost& host, TapTarget target) : host_(host), target_(std::move(target)) {}

SystemAudioTap::~SystemAudioTap() { stop(); }

std::set<Platform::AudioObjectID> SystemAudioTap::tappedProcesses() const {
  std::lock_guard lock(lock_);
  return tappedProcesses_;
}

SystemAudioTap::Format SystemAudioTap::start(BufferHandler onBuffer, ChangeHandler onChange) {
  {
    std::lock_guard lock(lock_);
    if (started_) throw SystemAudioError::coreAudioCall("start twice", Platform::HostStatusCode::illegalOperation);
    started_ = true;
  }
  try {
    return setUp(std::move(onBuffer), std::move(onChange));
  } catch (...) {
    stop();
    throw;
  }
}

Platform::TapDescription SystemAudioTap::describeTap() {
  Platform::TapDescription description;
  if (target_.appID) {
    for (const auto& app : AudioApp::all(host_))
      if (app.id == *target_.appID) {
        description.processes = app.processObjectIDs();
        break;
      }
    if (description.processes.empty()) throw SystemAudioError::appNotFound();
    std::lock_guard lock(lock_);
    tappedProcesses_ = {description.processes.begin(), description.processes.end()};
  } else {
    description.excludesProcesses = true;
    if (const auto own = AudioProcessList::objectID(host_, host_.ownPID())) description.processes = {*own};
  }
  description.name = "Tolva";
  description.uuid = TolvaCore::Uuid::random().text();
  description.isPrivate = true;
  description.muted = false;  // the tapped applications stay audible
  return description;
}

SystemAudioTap::Format SystemAudioTap::setUp(BufferHandler onBuffer, ChangeHandler onChange) {
  const auto description = describeTap();
  const auto tap = host_.createProcessTap(description);
  if (!tap.ok()) throw SystemAudioError::coreAudioCall("create tap", tap.status);
  {
    std::lock_guard lock(lock_);
    tapID_ = tap.value;
  }
  const auto format = valueOrThrow(host_.tapFormat(tap.value), PropertyCode::tapFormat);
  if (format.formatID != 0x6c70636d || !format.isFloat || format.bitsPerChannel != 32 || format.channelsPerFrame < 1)
    throw SystemAudioError::unsupportedFormat();

  const auto output = AudioDevices::defaultDeviceID(host_, false);
  const auto outputUID = valueOrThrow(host_.deviceUID(output), PropertyCode::deviceUID);
  if (!outputUID) throw SystemAudioError::coreAudioCall("output uid", Platform::HostStatusCode::badDevice);

  Platform::AggregateDescription aggregate{"Tolva Mac sound", std::string(uidPrefix()) + TolvaCore::Uuid::random().text(),
                                           *outputUID, description.uuid, true, true};
  const auto device = host_.createAggregateDevice(aggregate);
  if (!device.ok()) throw SystemAudioError::coreAudioCall("create aggregate", device.status);
  {
    std::lock_guard lock(lock_);
    aggregateID_ = device.value;
  }
  const auto nominal = host_.nominalSampleRate(device.value);
  const double rate = nominal.ok() && nominal.value > 0 ? nominal.value : format.sampleRate;

  installListeners(output, device.value, std::move(onChange));

  const int stride = format.isNonInterleaved ? 1 : format.channelsPerFrame;
  Platform::HostReply<Platform::IOProcID> proc = host_.createIOProc(
      device.value, [stride, rate, onBuffer = std::move(onBuffer), &host = host_](const Platform::HostBuffer& buffer) {
        if (buffer.values.size() < std::size_t(stride)) return;
        const std::size_t frames = buffer.values.size() / std::size_t(stride);
        SystemAudioBuffer out;
        out.samples.reserve(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) out.samples.push_back(buffer.values[frame * stride]);
        if (out.samples.empty()) return;
        out.sampleRate = rate;
        out.hostSeconds = buffer.hostSeconds ? *buffer.hostSeconds : host.hostSeconds() - double(frames) / rate;
        onBuffer(out);
      });
  if (!proc.ok()) throw SystemAudioError::coreAudioCall("create IOProc", proc.status);
  {
    std::lock_guard lock(lock_);
    procID_ = proc.value;
  }
  const auto started = host_.startDevice(device.value, proc.value);
  if (started != ok) throw SystemAudioError::coreAudioCall("start", started);
  return Format{rate, format.sampleRate, format.channelsPerFrame};
}

void SystemAudioTap::installListeners(Platform::AudioObjectID output, Platform::AudioObjectID aggregate,
                                      ChangeHandler onChange) {
  struct Wanted {
    Platform::AudioObjectID object;
    HostProperty property;
    std::uint32_t code;
    TapChange change;
  };
  const Wanted wanted[] = {
      {Platform::systemObject, HostProperty::defaultOutputDevice, PropertyCode::defaultOutput, TapChange::outputDeviceChanged},
      {Platform::systemObject, HostProperty::serviceRestarted, PropertyCode::serviceRestarted, TapChange::audioServiceRestarted},
      {aggregate, HostProperty::nominalSampleRate, PropertyCode::nominalRate, TapChange::sampleRateChanged},
      {output, HostProperty::nominalSampleRate, PropertyCode::nominalRate, TapChange::sampleRateChanged},
      {aggregate, HostProperty::deviceIsAlive, PropertyCode::deviceIsAlive, TapChange::deviceDied},
  };
  std::vector<Platform::ListenerID> registered;
  const std::weak_ptr<SystemAudioTap> weak = weak_from_this();
  for (const auto& each : wanted) {
    const auto change = each.change;
    const auto reply = host_.addListener(each.object, each.property, [weak, change, onChange] {
      if (const auto tap = weak.lock()) tap->report(change, onChange);
    });
    if (!reply.ok()) {
      for (const auto id : registered) host_.removeListener(id);
      throw SystemAudioError::coreAudioCall("listen " + fourCharacterText(each.code), reply.status);
    }
    registered.push_back(reply.value);
  }
  std::lock_guard lock(lock_);
  listeners_ = std::move(registered);
}

void SystemAudioTap::report(TapChange change, const ChangeHandler& onChange) {
  bool wasStarted = false;
  {
    std::lock_guard lock(lock_);
    if (reportedChange_) return;
    reportedChange_ = true;
    wasStarted = started_;
  }
  if (wasStarted) onChange(change);
}

void SystemAudioTap::stop() {
  std::optional<Platform::IOProcID> proc;
  std::vector<Platform::ListenerID> listeners;
  Platform::AudioObjectID tap = 0, aggregate = 0;
  {
    std::lock_guard lock(lock_);
    proc = std::exchange(procID_, std::nullopt);
    listeners = std::exchange(listeners_, {});
    tap = std::exchange(tapID_, 0);
    aggregate = std::exchange(aggregateID_, 0);
  }
  for (const auto id : listeners) host_.removeListener(id);
  if (aggregate) {
    if (proc) {
      host_.stopDevice(aggregate, *proc);
      host_.destroyIOProc(aggregate, *proc);
    }
    host_.destroyAggregateDevice(aggregate);
  }
  if (tap) host_.destroyProcessTap(tap);
}

}  // namespace tolva::SystemAudio
