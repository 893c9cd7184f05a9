// The owner profile and the data-minimisation review.
#include "Records/RecordsStore.hpp"

namespace tolva::Records {

namespace {

const std::vector<std::string>& profileContext() {
  static const std::vector<std::string> context{"owner.profile"};
  return context;
}

}  // namespace

OwnerProfile RecordsStore::readOwnerProfile(Database& database) const {
  const auto key = deviceKey();
  const auto row = database.queryOne("SELECT payload FROM owner_profile WHERE id = 1");
  if (!row) return OwnerProfile::empty();
  return openPayload<OwnerProfile>(row->blob("payload"), key, profileContext());
}

void RecordsStore::writeOwnerProfile(Database& database, const OwnerProfile& profile) const {
  const auto now = TolvaCore::Date::now();
  const auto payload = sealPayload(profile, deviceKey(), profileContext());
  database.execute("INSERT OR REPLACE INTO owner_profile (id, updated_at, payload) VALUES (1, ?, ?)",
                   {now, payload});
}

OwnerProfile RecordsStore::ownerProfile() {
  return read([&](Database& database) { return readOwnerProfile(database); });
}

void RecordsStore::saveOwnerProfile(const OwnerProfile& profile) {
  write([&](Database& database) { writeOwnerProfile(database, profile); });
}

bool RecordsStore::holdsSealedRecords() {
  return read([&](Database& database) {
    for (const char* table : {"folder", "session", "owner_profile", "audit", "sync_record"})
      if (database.queryOne(std::string("SELECT 1 FROM ") + table + " LIMIT 1")) return true;
    return false;
  });
}

bool RecordsStore::minimizationReviewDue(const TolvaCore::RetentionDefaults& defaults, TolvaCore::Date now,
                                         const TolvaCore::Calendar& calendar) {
  const auto profile = ownerProfile();
  const auto last = profile.settings.lastMinimizationReviewAt;
  if (!last) return true;
  const auto due =
      calendar.adding(TolvaCore::CalendarComponent::month, defaults.minimizationReviewMonths, *last).value_or(*last);
  return due <= now;
}

void RecordsStore::recordMinimizationReview(TolvaCore::Date date) {
  write([&](Database& database) {
    auto profile = readOwnerProfile(database);
    profile.settings.lastMinimizationReviewAt = date;
    writeOwnerProfile(database, profile);
    appendAuditEntry(database,
                     {TolvaCore::Uuid::random(), date, AuditKind::minimizationReviewed, std::nullopt, std::nullopt, {}});
  });
}

}  // namespace tolva::Records
