#pragma once
#include "AppCore/ModelFiles.hpp"
#include "AppServices/SessionService.hpp"
#include "Records/RecordsStore.hpp"

#include <memory>

namespace tolva::JobCenter {

// What the job center works with while the library is open: the session
// service that makes each job, the record store it reads sessions and
// resume points from, the model files and the privacy choice on sharing
// sound at speech cuts.
struct JobContext {
  AppServices::SessionService service;
  std::shared_ptr<Records::RecordsStore> records;
  AppCore::ModelFiles models;
  bool sharesAudioAtSpeechCuts = false;
};

}  // namespace tolva::JobCenter
