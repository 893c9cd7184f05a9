#include "ImportModel.hpp"

namespace tolva::TouchLibrary {

using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;

ImportModel::ImportModel(ImportedFile file, ImportForm form, std::vector<FolderRef> folders, bool asksClinicalMaterial,
                         Now now, QObject* parent)
    : QObject(parent),
      file_(std::move(file)),
      form_(std::move(form)),
      folders_(std::move(folders)),
      asksClinicalMaterial_(asksClinicalMaterial),
      now_(std::move(now)) {}

QString ImportModel::source() const {
  return std::visit(
      [](const auto& source) -> QString {
        using T = std::decay_t<decltype(source)>;
        if constexpr (std::is_same_v<T, ImportSource::VoiceMemos>) return "received from Voice Memos";
        else if constexpr (std::is_same_v<T, ImportSource::Files>) return "chosen in Files";
        else if constexpr (std::is_same_v<T, ImportSource::App>)
          return QString("received from %1").arg(QString::fromStdString(source.name));
        else return {};
      },
      file_.source.value);
}

QVariantList ImportModel::folders() const {
  QVariantList list;
  for (const auto& folder : folders_)
    list.append(QVariantMap{{"name", QString::fromStdString(folder.name)},
                            {"isChosen", form_.folder() && form_.folder()->id == folder.id}});
  return list;
}

QString ImportModel::folderName() const {
  return form_.folder() ? QString::fromStdString(form_.folder()->name) : QString("Choose");
}

QString ImportModel::kind() const {
  if (!form_.folder()) return {};
  return QString::fromUtf8(TolvaCore::rawValue(form_.folder()->kind).data());
}

QString ImportModel::ownModeTitle() const {
  if (!form_.folder()) return {};
  switch (form_.folder()->kind) {
    case FolderKind::patient: return "Therapy session";
    case FolderKind::group: return "Meeting";
    default: return "Lecture";
  }
}

bool ImportModel::asksPatients() const {
  return asksClinicalMaterial_ && form_.folder() && form_.folder()->kind == FolderKind::group && !form_.isConversation;
}

QString ImportModel::problem() const {
  const auto problem = form_.problem(now_());
  if (!problem) return {};
  return *problem == ImportProblem::noFolder ? "Choose the folder the recording belongs to."
                                             : "The date of the recording cannot be in the future.";
}

void ImportModel::chooseFolder(int index) {
  if (index < 0 || index >= static_cast<int>(folders_.size())) return;
  form_.choose(folders_[static_cast<std::size_t>(index)]);
  update();
}

void ImportModel::setConversation(bool conversation) {
  form_.isConversation = conversation;
  update();
}

void ImportModel::setPlainMode(int mode) {
  form_.setPlainFolderMode(static_cast<RecordingMode>(mode));
  update();
}

void ImportModel::setSessionType(int type) {
  form_.sessionType = static_cast<TolvaCore::SessionType>(type);
  update();
}

void ImportModel::setSpeakers(int count) {
  form_.speakers = Modes::SpeakerCount::known(count).clamped();
  update();
}

void ImportModel::setDiscussesPatients(bool discusses) {
  form_.discussesPatients = discusses;
  update();
}

void ImportModel::confirm() {
  if (auto request = form_.request(now_())) emit importRequested(std::move(*request));
}

}  // namespace tolva::TouchLibrary
