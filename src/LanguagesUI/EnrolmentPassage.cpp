#include "LanguagesUI/EnrolmentPassage.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace tolva::LanguagesUI {

namespace {

using Table = std::map<std::string, std::string>;

const Table& therapistPassages() {
  static const Table table{
      {"en",
       "In this room I listen. Sometimes I ask, sometimes I stay silent, and sometimes I repeat what I heard to make "
       "sure I understood. This is how my voice sounds when I speak calmly. I am reading these lines at my usual pace, "
       "without hurrying and without raising my voice. The phone is in its usual place, at the same distance as in "
       "every session. From now on the app will be able to tell my voice from the voices of the people who sit across "
       "from me, even when the conversation is quiet and even when there are long silences."},
      {"he",
       "בחדר הזה אני מקשיבה. לפעמים אני שואלת, לפעמים אני שותקת, ולפעמים אני חוזרת על מה ששמעתי כדי לוודא שהבנתי. "
       "כך נשמע הקול שלי כשאני מדברת בנחת. את השורות האלה אני קוראת בקצב הרגיל שלי, בלי למהר ובלי להרים את הקול. "
       "הטלפון מונח במקום הקבוע שלו, באותו מרחק כמו בכל פגישה. מכאן והלאה האפליקציה תדע להבדיל בין הקול שלי לבין "
       "הקולות של מי שיושבים מולי, גם כשהשיחה שקטה וגם כשיש בה שתיקות ארוכות."},
  };
  return table;
}

const Table& neutralPassages() {
  static const Table table{
      {"en",
       "This is how my voice sounds when I speak calmly. I am reading these lines at my usual pace, without hurrying "
       "and without raising my voice. Sometimes I ask a question, sometimes I answer, and sometimes I stop for a "
       "moment to think before I go on. The phone is where it usually sits when I record, at the same distance as "
       "always. From now on the app will be able to tell my voice from the voices of the people I talk with, even "
       "when the conversation is quiet and even when there are long silences."},
      {"he",
       "כך נשמע הקול שלי כשאני מדבר בנחת. את השורות האלה אני קורא בקצב הרגיל שלי, בלי למהר ובלי להרים את הקול. "
       "לפעמים אני שואל שאלה, לפעמים אני עונה, ולפעמים אני עוצר לרגע כדי לחשוב לפני שאני ממשיך. הטלפון מונח במקום "
       "שבו הוא נמצא בדרך כלל כשאני מקליט, באותו מרחק כמו תמיד. מכאן והלאה האפליקציה תדע להבדיל בין הקול שלי לבין "
       "הקולות של האנשים שאני מדבר איתם, גם כשהשיחה שקטה וגם כשיש בה שתיקות ארוכות."},
  };
  return table;
}

}  // namespace

EnrolmentPassage EnrolmentPassage::of(const TolvaCore::LanguageCode& language, Wording wording) {
  const auto& table = wording == Wording::therapist ? therapistPassages() : neutralPassages();
  if (const auto found = table.find(language.rawValue); found != table.end()) return {language, found->second};
  const auto english = table.find("en");
  return {TolvaCore::LanguageCode::english(), english == table.end() ? std::string() : english->second};
}

std::vector<std::string> EnrolmentPassage::words() const {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find(' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::size_t EnrolmentPassage::wordsRead(double fraction) const {
  const double clamped = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
  return static_cast<std::size_t>(std::floor(clamped * static_cast<double>(words().size())));
}

}  // namespace tolva::LanguagesUI
