#pragma once
#include "TolvaCore/Uuid.hpp"

#include <exception>
#include <optional>

namespace tolva::Records {

// The one error of the record store. It carries no message for people (the
// screens phrase it); `what()` names the case. The vault's own errors pass
// through the store unchanged and are not wrapped here.
class RecordsError : public std::exception {
 public:
  enum class Kind {
    folderNotFound,    // id: the folder asked for
    sessionNotFound,   // id: the session asked for
    noTranscript,      // id: the session without a machine transcript
    divisionNotBegun,  // id: the session without a division undo record
    editNotApplicable,
    unreadableRecord,  // a stored value that does not read as what it should be
    database,          // code: SQLite's extended result code of a failed statement
  };

  static RecordsError folderNotFound(const TolvaCore::Uuid& id) { return {Kind::folderNotFound, id, 0}; }
  static RecordsError sessionNotFound(const TolvaCore::Uuid& id) { return {Kind::sessionNotFound, id, 0}; }
  static RecordsError noTranscript(const TolvaCore::Uuid& id) { return {Kind::noTranscript, id, 0}; }
  static RecordsError divisionNotBegun(const TolvaCore::Uuid& id) { return {Kind::divisionNotBegun, id, 0}; }
  static RecordsError editNotApplicable() { return {Kind::editNotApplicable, std::nullopt, 0}; }
  static RecordsError unreadableRecord() { return {Kind::unreadableRecord, std::nullopt, 0}; }
  static RecordsError database(int code) { return {Kind::database, std::nullopt, code}; }

  Kind kind() const { return kind_; }
  // The folder or session of the four cases that name one.
  const std::optional<TolvaCore::Uuid>& id() const { return id_; }
  // SQLite's extended result code for `database`; 0 otherwise.
  int code() const { return code_; }

  bool operator==(const RecordsError& other) const {
    return kind_ == other.kind_ && id_ == other.id_ && code_ == other.code_;
  }
  const char* what() const noexcept override;

 private:
  RecordsError(Kind kind, std::optional<TolvaCore::Uuid> id, int code) : kind_(kind), id_(id), code_(code) {}

  Kind kind_;
  std::optional<TolvaCore::Uuid> id_;
  int code_;
};

}  // namespace tolva::Records
