#pragma once
#include "TolvaCore/Uuid.hpp"

namespace tolva::Records {

// Which audit entries a query asks for.
struct AuditScope {
  enum class Kind { everything, folder, session, device };
  Kind kind = Kind::everything;
  TolvaCore::Uuid id;  // the folder or session; nil for the other two

  static AuditScope everything() { return {Kind::everything, {}}; }
  // Entries of the folder, those of its sessions included.
  static AuditScope folder(const TolvaCore::Uuid& id) { return {Kind::folder, id}; }
  static AuditScope session(const TolvaCore::Uuid& id) { return {Kind::session, id}; }
  // Entries without a folder.
  static AuditScope device() { return {Kind::device, {}}; }

  bool operator==(const AuditScope&) const = default;
};

}  // namespace tolva::Records
