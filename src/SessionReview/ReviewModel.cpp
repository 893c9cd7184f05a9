#include "SessionReview/ReviewModel.hpp"

#include "AppServices/AppServicesError.hpp"
#include "Records/RecordsStore.hpp"
#include "SessionExport/PlaybackGain.hpp"
#include "SessionExport/RecordingExport.hpp"
#include "SessionExport/TranscriptExport.hpp"
#include "SessionReview/EditMapping.hpp"
#include "SessionReview/SilentPlayback.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace tolva::SessionReview {
namespace {

using ScreenRuntime::Outcome;

constexpr double sampleSeconds = 6;

// The exported files' private folder beside the session's plain sound.
std::filesystem::path exportFolder(const std::filesystem::path& soundFolder) { return soundFolder / "export"; }

}  // namespace

ReviewModel::ReviewModel(TolvaCore::Uuid sessionID, ReviewEnvironment environment, PrepareSound prepareSound,
                         std::function<bool()> isUsedByJob, Done onChange, QObject* parent)
    : QObject(parent),
      sessionID_(sessionID),
      environment_(std::move(environment)),
      prepareSound_(std::move(prepareSound)),
      isUsedByJob_(std::move(isUsedByJob)),
      onChange_(std::move(onChange)) {
  auto* silent = new SilentPlayback(0, this);
  playbackObject_ = silent;
  playback_ = silent;
}

ReviewModel::~ReviewModel() {
  if (player_) player_->close();
}

template <class Work, class Then>
void ReviewModel::call(Work work, Then then) {
  environment_.calls->run(this, {}, std::move(work), std::move(then));
}

std::optional<ReviewUI::ReviewTranscript> ReviewModel::transcript() const {
  if (!content_) return std::nullopt;
  return content_->transcript;
}

std::optional<TolvaCore::LanguageCode> ReviewModel::language() const {
  if (!content_) return std::nullopt;
  return content_->session.language;
}

// --- loading ---------------------------------------------------------------

void ReviewModel::open(Done done) {
  reload([this, done] {
    if (!didOpenAudio_ && content_) {
      didOpenAudio_ = true;
      openSound(done);
    } else if (done) {
      done();
    }
  });
}

void ReviewModel::reload(Done done) {
  auto records = environment_.records;
  call([records, id = sessionID_](auto) { return ReviewContent::load(id, *records); },
       [this, records, done](Outcome<std::optional<ReviewContent>> loaded) {
         // A failed read counts as no content: the screens keep what they show.
         if (!loaded.succeeded() || !loaded.value()) {
           setMissing(!content_);
           if (done) done();
           return;
         }
         content_ = std::move(*loaded.value());
         setMissing(false);
         emit contentChanged();
         struct Around {
           std::string folderName;
           std::optional<TolvaCore::TriageReport> triage;
         };
         call(
             [records, folderID = content_->session.folderID, id = sessionID_](auto) {
               Around around;
               try {
                 if (auto folder = records->folder(folderID)) around.folderName = folder->name;
               } catch (const std::exception&) {
                 // An unreadable folder shows no name.
               }
               try {
                 around.triage = records->triage(std::nullopt, id);
               } catch (const std::exception&) {
                 // An unreadable report shows none.
               }
               return around;
             },
             [this, done](Outcome<Around> around) {
               if (around.succeeded()) {
                 if (folderName_ != around.value().folderName) {
                   folderName_ = around.value().folderName;
                   emit folderNameChanged();
                 }
                 if (triage_ != around.value().triage) {
                   triage_ = around.value().triage;
                   emit triageChanged();
                 }
               }
               if (audio_ != AudioState::ready) showSilence();
               if (done) done();
             });
       });
}

void ReviewModel::showSilence() {
  auto* silent = new SilentPlayback(content_ ? content_->session.durationSeconds : 0, this);
  setPlayback(silent, silent);
}

void ReviewModel::setPlayback(QObject* object, ReviewUI::TranscriptPlayback* playback) {
  QObject* previous = playbackObject_;
  playbackObject_ = object;
  playback_ = playback;
  emit playbackChanged();
  // A closed player stays shown; only a silent stand-in is let go.
  if (previous && previous != player_ && qobject_cast<SilentPlayback*>(previous)) previous->deleteLater();
}

// --- sound -----------------------------------------------------------------

void ReviewModel::retryAudio(Done done) {
  if (audio_ != AudioState::unavailable || sound_ == SoundForPlayback::ready || isClosed_) {
    if (done) done();
    return;
  }
  setAudio(AudioState::loading);
  openSound(done);
}

void ReviewModel::openSound(Done done) {
  if (content_->session.audioDestroyedAt) {
    setAudio(AudioState::destroyed);
    if (done) done();
    return;
  }
  QPointer<ReviewModel> self(this);
  prepareSound_(sessionID_, [self, done](SoundForPlayback answer) {
    if (!self) return;
    self->setSound(answer);
    if (answer != SoundForPlayback::ready || self->isClosed_) {
      self->setAudio(AudioState::unavailable);
      if (done) done();
      return;
    }
    auto audio = self->environment_.audio;
    self->call(
        [audio, id = self->sessionID_](TolvaCore::StopToken stop) {
          const auto opened = audio->playbackAudio(id, stop);
          return AudioPlayback::prepare(opened.manifest, opened.folder);
        },
        [self, done](Outcome<PreparedSound> prepared) { self->madeSound(prepared, done); });
  });
}

void ReviewModel::madeSound(Outcome<PreparedSound>& prepared, Done done) {
  AudioPlayback* player = nullptr;
  try {
    player = new AudioPlayback(std::move(prepared.value()), *environment_.output, this);
  } catch (const AppServices::AppServicesError& error) {
    setAudio(error.kind() == AppServices::AppServicesError::Case::audioDestroyed ? AudioState::destroyed
                                                                               : AudioState::unavailable);
  } catch (const std::exception&) {
    setAudio(AudioState::unavailable);
  }
  if (player && isClosed_) {
    player->close();
    player->deleteLater();
    if (!isUsedByJob_()) call([audio = environment_.audio, id = sessionID_](auto) { audio->removeScratch(id); },
                              [](Outcome<void>) {});
  } else if (player) {
    player_ = player;
    setPlayback(player, player);
    setAudio(AudioState::ready);
  }
  if (done) done();
}

void ReviewModel::close(bool keepsAudio) {
  isClosed_ = true;
  if (player_) {
    player_->close();
    player_ = nullptr;
  }
  auto audio = environment_.audio;
  call(
      [audio, id = sessionID_, keepsAudio](auto) {
        if (!keepsAudio) {
          audio->removeScratch(id);
          return;
        }
        // The exported copy is plain sound: it never outlives the review.
        std::error_code ignored;
        std::filesystem::remove_all(exportFolder(audio->workingCopyURL(id).parent_path()), ignored);
      },
      [](Outcome<void>) {});
}

void ReviewModel::playSample(TolvaCore::SpeakerID speaker) {
  if (!player_ || !content_) return;
  std::optional<ReviewUI::ReviewSegment> longest;
  for (const auto& segment : content_->transcript.segments())
    if (segment.speaker == speaker &&
        (!longest || segment.endSeconds - segment.startSeconds > longest->endSeconds - longest->startSeconds))
      longest = segment;
  if (!longest) return;
  player_->playSample(longest->startSeconds,
                      std::min(longest->endSeconds - longest->startSeconds, sampleSeconds));
}

// --- exports ---------------------------------------------------------------

std::optional<std::string> ReviewModel::exportText(std::string_view locale) const {
  if (!content_) return std::nullopt;
  return SessionExport::TranscriptExport::plainText(content_->transcript, folderName_, locale, environment_.calendar);
}

void ReviewModel::exportRecording(TolvaCore::ProgressHandler progress,
                                  std::function<void(std::optional<std::filesystem::path>)> done) {
  if (audio_ != AudioState::ready || !content_) {
    done(std::nullopt);
    return;
  }
  call(
      [audio = environment_.audio, id = sessionID_, date = content_->session.date, calendar = environment_.calendar,
       progress](TolvaCore::StopToken stop) {
        const auto opened = audio->playbackAudio(id, stop);
        const auto folder = exportFolder(opened.folder);
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        const auto destination = folder / SessionExport::RecordingExport::fileName(date, calendar);
        std::vector<std::filesystem::path> files;
        for (const auto& segment : opened.manifest.segments()) files.push_back(opened.folder / segment.fileName);
        const float gain = SessionExport::PlaybackGain::gain(SessionExport::PlaybackGain::blockLevels(files));
        SessionExport::RecordingExport::write(opened.manifest, opened.folder, destination, gain, progress, stop);
        return destination;
      },
      [done](Outcome<std::filesystem::path> written) {
        // The export replaces its destination only when complete, so a
        // failure leaves nothing to delete.
        done(written.succeeded() ? std::optional(written.value()) : std::nullopt);
      });
}

void ReviewModel::logExport(std::optional<std::string> recipient, bool isRecording) {
  Records::AuditDetails details;
  details.recipient = std::move(recipient);
  details.note = isRecording ? "recording" : "plain text";
  call(
      [records = environment_.records, id = sessionID_, details, date = now()](auto) {
        records->addAuditEntry(Records::AuditKind::exported, std::nullopt, id, details, date);
      },
      [](Outcome<void>) {});  // an audit entry that cannot be written is not retried
}

// --- changes ---------------------------------------------------------------

void ReviewModel::enqueue(Body body) {
  queued_.push_back(std::move(body));
  if (!isWorking_) runNext();
}

void ReviewModel::runNext() {
  if (queued_.empty()) {
    isWorking_ = false;
    return;
  }
  isWorking_ = true;
  auto body = std::move(queued_.front());
  queued_.pop_front();
  body([this] { runNext(); });
}

void ReviewModel::afterQueuedChanges(Done done) {
  enqueue([done](Done finished) {
    done();
    finished();
  });
}

void ReviewModel::apply(std::vector<ReviewUI::SegmentEdit> edits) {
  enqueue([this, edits = std::move(edits)](Done finished) {
    applyEach(edits, 0, [this, finished] {
      onChange_();
      finished();
    });
  });
}

void ReviewModel::applyEach(std::vector<ReviewUI::SegmentEdit> edits, std::size_t index, Done finished) {
  if (index == edits.size()) return finished();
  const auto next = [this, edits, index, finished] { applyEach(edits, index + 1, finished); };
  if (!content_) return next();
  auto action = EditMapping::action(edits[index], content_->transcript, content_->stored);
  if (!action) return next();
  call([records = environment_.records, id = sessionID_, action = *action, date = now()](
           auto) { records->appendEdit(action, id, date); },
       [this, next](Outcome<void> appended) {
         // A failed append is not stored; the next edit maps against the same content.
         if (appended.succeeded()) return reload(next);
         next();
       });
}

void ReviewModel::approve(Done onApproved) {
  enqueue([this, onApproved](Done finished) {
    call([records = environment_.records, id = sessionID_, date = now()](auto) { records->verify(id, date); },
         [this, onApproved, finished](Outcome<void> verified) {
           reload([this, onApproved, finished, ok = verified.succeeded()] {
             onChange_();
             if (ok && onApproved) onApproved();
             finished();
           });
         });
  });
}

void ReviewModel::editAgain() {
  enqueue([this](Done finished) {
    call([records = environment_.records, id = sessionID_](auto) { records->unverify(id); },
         [this, finished](Outcome<void>) {
           reload([this, finished] {
             onChange_();
             finished();
           });
         });
  });
}

void ReviewModel::changeSession(std::function<void(Records::Session&)> change, Done finished) {
  call(
      [records = environment_.records, id = sessionID_, change](auto) {
        auto session = records->session(id);
        if (!session) return false;
        change(*session);
        try {
          records->updateSession(*session);
        } catch (const std::exception&) {
          // The library stays as it was; the reload shows that.
        }
        return true;
      },
      [this, finished](Outcome<bool> read) {
        if (!read.succeeded() || !read.value()) return finished();
        reload([this, finished] {
          onChange_();
          finished();
        });
      });
}

void ReviewModel::rename(TolvaCore::SpeakerID speaker, const std::string& name) {
  const std::string trimmed(TolvaCore::trimmingWhitespaceAndNewlines(name));
  enqueue([this, speaker, trimmed](Done finished) {
    changeSession(
        [speaker, trimmed](Records::Session& session) {
          const auto existing = session.speakers.find(speaker);
          Records::SpeakerLabel label;
          label.name = trimmed.empty() ? std::nullopt : std::optional(trimmed);
          if (existing != session.speakers.end()) label.role = existing->second.role;
          session.speakers.insert_or_assign(speaker, label);
        },
        finished);
  });
}

void ReviewModel::swapSpeakers(TolvaCore::SpeakerID first, TolvaCore::SpeakerID second) {
  enqueue([this, first, second](Done finished) {
    changeSession(
        [first, second](Records::Session& session) {
          auto& speakers = session.speakers;
          const auto take = [&](TolvaCore::SpeakerID id) {
            auto found = speakers.find(id);
            return found == speakers.end() ? std::optional<Records::SpeakerLabel>() : std::optional(found->second);
          };
          const auto put = [&](TolvaCore::SpeakerID id, const std::optional<Records::SpeakerLabel>& label) {
            if (label) speakers.insert_or_assign(id, *label);
            else speakers.erase(id);
          };
          const auto firstLabel = take(first);
          const auto secondLabel = take(second);
          put(first, secondLabel);
          put(second, firstLabel);
        },
        finished);
  });
}

void ReviewModel::appendThenReload(Records::EditAction action, Done finished) {
  call([records = environment_.records, id = sessionID_, action, date = now()](
           auto) { records->appendEdit(action, id, date); },
       [this, finished](Outcome<void>) {
         reload([this, finished] {
           onChange_();
           finished();
         });
       });
}

void ReviewModel::join(TolvaCore::SpeakerID speaker, TolvaCore::SpeakerID into) {
  if (speaker == into) return;
  enqueue([this, speaker, into](Done finished) {
    appendThenReload({Records::EditAction::JoinSpeaker{speaker, into}}, finished);
  });
}

void ReviewModel::undoJoin(TolvaCore::SpeakerID speaker) {
  enqueue([this, speaker](Done finished) {
    if (!content_) return finished();
    const auto join = EditMapping::joinInEffect(speaker, content_->history, content_->machine);
    if (!join) return finished();
    appendThenReload({Records::EditAction::Revert{*join}}, finished);
  });
}

// --- observed values -------------------------------------------------------

void ReviewModel::setAudio(AudioState audio) {
  if (audio_ == audio) return;
  audio_ = audio;
  emit audioChanged();
}

void ReviewModel::setSound(SoundForPlayback sound) {
  if (sound_ == sound) return;
  sound_ = sound;
  emit soundChanged();
}

void ReviewModel::setMissing(bool missing) {
  if (isMissing_ == missing) return;
  isMissing_ = missing;
  emit isMissingChanged();
}

}  // namespace tolva::SessionReview
