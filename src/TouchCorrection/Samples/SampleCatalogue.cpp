#include "ReviewUI/Samples/SampleTriage.hpp"
#include "TouchCorrection/Samples/ReviewSamples.hpp"
#include "TouchCorrection/Samples/SampleRecording.hpp"

// The four sample recordings. Their words are the samples' own; the word
// counts, times, flags and unsure phrases are what the previews rely on.
namespace tolva::TouchCorrection {

namespace {

using namespace ReviewSamples;
using Flag = TolvaCore::SegmentFlag;
using Kind = TolvaCore::Marker::Kind;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerRole;
using TolvaCore::TriageFlag;

TolvaCore::TriageMeasurements measurements(double duration, double loudness, double peak, double clipped, double dc,
                                           double noise, double jump, std::optional<double> humDB,
                                           std::optional<double> humHz, bool transient) {
  TolvaCore::TriageMeasurements m;
  m.durationSeconds = duration;
  m.integratedLoudnessLUFS = loudness;
  m.truePeakDBTP = peak;
  m.clippedFraction = clipped;
  m.dcOffsetDB = dc;
  m.noiseFloorDB = noise;
  m.noiseFloorJumpDB = jump;
  m.humProminenceDB = humDB;
  m.humFrequencyHz = humHz;
  m.bandwidthHz = 20000;
  m.hasIsolatedTransient = transient;
  m.sourceCodec = "ALAC";
  m.sourceIsLossy = false;
  return m;
}

const std::map<SpeakerID, double>& meetingSpeakingShares() {
  static const std::map<SpeakerID, double> shares{{SpeakerID{0}, 0.31}, {SpeakerID{1}, 0.24}, {SpeakerID{2}, 0.18},
                                                  {SpeakerID{3}, 0.14}, {SpeakerID{4}, 0.09}, {SpeakerID{5}, 0.04}};
  return shares;
}

const TolvaCore::TriageReport& meetingTriage() {
  static const TolvaCore::TriageReport report{
      measurements(2900, -33, -6.1, 0, -70, -58, 3, std::nullopt, std::nullopt, false),
      {TriageFlag::speakerLevelDifference, TriageFlag::largeSpeakerLevelDifference, TriageFlag::speakerAtRisk},
      {{SpeakerID{0}, -24, 34, 0.31}, {SpeakerID{1}, -27, 31, 0.24}, {SpeakerID{2}, -30, 28, 0.18},
       {SpeakerID{3}, -33, 25, 0.14}, {SpeakerID{4}, -35, 23, 0.09}, {SpeakerID{5}, -44, 14, 0.04}}};
  return report;
}

// The meeting's eight turns with the texts of one language; the timing,
// speakers and flags are the same in both.
std::vector<Line> meetingLines(const std::vector<std::string>& texts, const std::string& unsure) {
  return {
      Say{0, 252, 4, texts[0], {}, {}},
      Say{1, 258, 11, texts[1], {}, {}},
      Say{3, 271, 7, texts[2], {Flag::uncertainSpeaker}, unsure},
      Say{0, 280, 9, texts[3], {Flag::overlappedSpeech}, {}},
      Say{4, 292, 3, texts[4], {}, {}},
      Say{2, 297, 4, texts[5], {}, {}},
      Say{5, 303, 4, texts[6], {Flag::weakSignal, Flag::uncertainSpeaker}, {}},
      Say{1, 309, 3, texts[7], {}, {}},
  };
}

SampleRecording meeting(int sample, const char* language, std::vector<std::string> names, std::string folder,
                        std::string title, const std::vector<std::string>& texts, const std::string& unsure) {
  SampleRecording made;
  made.machine = machineTranscript(sample, language, 6, meetingLines(texts, unsure));
  for (std::int64_t id = 0; id < 6; ++id)
    made.speakers[SpeakerID{id}] = {id < 3 ? std::optional(names[static_cast<std::size_t>(id)]) : std::nullopt,
                                    SpeakerRole::participant};
  made.mode = TolvaCore::RecordingMode::meeting;
  made.folderName = std::move(folder);
  made.title = std::move(title);
  made.date = noon(2026, 11, 5);
  made.durationSeconds = 2900;
  made.triage = meetingTriage();
  made.speakingShares = meetingSpeakingShares();
  made.probableDuplicates = {{SpeakerID{5}, SpeakerID{1}}};
  return made;
}

}  // namespace

const SampleRecording& SampleRecording::therapySession() {
  static const auto sample = [] {
    SampleRecording made;
    made.machine = machineTranscript(
        1, "he", 2,
        {
            Say{0, 724, 6, "שלום, טוב לראות אותך שוב. איך עבר עלייך השבוע מאז הפגישה האחרונה?", {}, {}},
            Say{1, 731, 8, "היה שבוע קשה. ישנתי מעט, והיו לי מחשבות על העבודה ועל מה שאמרה לי אמא שלי", {}, "אמא שלי"},
            Mark{Kind::moment, 743, {}},
            Say{0, 744, 3, "ספרי לי עוד על המחשבות האלה.", {}, {}},
            Say{1, 747, 9, "אני כל הזמן חושבת שאני לא מספיק טובה, ושכולם רואים את זה חוץ ממני.", {Flag::overlappedSpeech}, {}},
            Pause{757, 42},
            Say{0, 800, 4, "מתי המחשבה הזאת הופיעה אצלך בפעם האחרונה במהלך השבוע?", {}, {}},
            Say{1, 806, 9, "ביום שלישי, בישיבה, כשהמנהלת שלי העירה לי מול כל הצוות", {}, "כל הצוות"},
            Say{0, 818, 2, "ומה הרגשת אז?", {}, {}},
            Say{1, 822, 8, "בושה. רציתי להיעלם, פשוט לקום וללכת מיד הביתה.", {Flag::weakSignal}, {}},
            Mark{Kind::moment, 835, {}},
            Say{0, 836, 6, "זה נשמע כואב מאוד. מה עשית אחר כך איתה?", {Flag::forcedSeam}, {}},
            Say{1, 845, 4, "שתקתי, ואחר כך בכיתי לבד באוטו.", {Flag::lowConfidence}, {}},
            Pause{1862, 194},
            Say{0, 2060, 5, "בואי ננסה להבין יחד מה קרה שם בדיוק.", {}, {}},
        });
    made.speakers = {{SpeakerID{0}, {"מטפלת", SpeakerRole::owner}}, {SpeakerID{1}, {"מטופלת", SpeakerRole::participant}}};
    made.mode = TolvaCore::RecordingMode::session;
    made.folderName = "ר. ל.";
    made.date = noon(2026, 11, 9);
    made.durationSeconds = 3128;
    made.triage = ReviewUI::therapySessionTriage();
    made.speakingShares = {{SpeakerID{0}, 0.38}, {SpeakerID{1}, 0.62}};
    return made;
  }();
  return sample;
}

const SampleRecording& SampleRecording::teamMeeting() {
  static const auto sample = meeting(2, "he", {"נועה", "אורי", "מיכל"}, "צוות המרפאה", "ישיבת צוות",
                                     {
                                         "בוקר טוב, נתחיל בלוח הזמנים.",
                                         "יש לנו שלושה מטופלים חדשים השבוע, ואין לנו מספיק שעות פנויות ביום רביעי.",
                                         "אולי אפשר להעביר את ההדרכה של יום רביעי לשעות הבוקר?",
                                         "זה יכול לעבוד, אבל צריך לבדוק את זה עם המזכירות.",
                                         "אני אבדוק את זה.",
                                         "ומי לוקח את המטופל החדש מהמיון?",
                                         "אני יכולה לקחת אותו השבוע.",
                                         "מצוין, אז זה סגור לגמרי.",
                                     },
                                     "רביעי לשעות הבוקר");
  return sample;
}

const SampleRecording& SampleRecording::teamMeetingEnglish() {
  static const auto sample = meeting(
      3, "en", {"Noa", "Uri", "Michal"}, "Clinic team", "Team meeting",
      {
          "Good morning, everyone. Let's start with the schedule today.",
          "We have three new clients starting this week, and there are not enough free hours on Wednesday for all of them.",
          "Maybe we could move Wednesday's supervision to the morning instead.",
          "That could work, but we need to check with the front desk first.",
          "I will ask them about it today.",
          "And who takes the referral from emergency?",
          "I can take that one this week if needed.",
          "Great, then that is settled. Thanks.",
      },
      "supervision to the morning instead");
  return sample;
}

const SampleRecording& SampleRecording::seminarLecture() {
  static const auto sample = [] {
    SampleRecording made;
    made.machine = machineTranscript(
        4, "he", 2,
        {
            Mark{Kind::chapter, 130, "מבוא"},
            Say{0, 132, 10, "ברוכים הבאים לסמינר. היום נדבר על השתיקה בטיפול ועל מה שהיא מלמדת אותנו.", {}, {}},
            Say{0, 144, 9, "נתחיל בשאלה פשוטה: מה אנחנו מרגישים באמת כשהמטופל שותק איתנו בחדר?", {}, {}},
            Mark{Kind::audienceQuestion, 569, {}},
            Say{1, 570, 4, "האם תמיד צריך לשבור שתיקה?", {}, {}},
            Say{0, 576, 8, "לא תמיד. לפעמים השתיקה היא בדיוק המקום שבו הטיפול קורה.", {}, {}},
            Mark{Kind::chapter, 1120, "שתיקה כהתערבות"},
            Say{0, 1122, 36,
                "כשאנחנו בוחרים לשתוק, אנחנו נותנים למטופל מקום. השתיקה של המטפל יכולה להיות התערבות מכוונת, לא "
                "היעדר תגובה. חשוב לשים לב מתי היא מחזיקה ומתי נוטשת.",
                {}, {}},
            Say{0, 1160, 12, "צריך לזכור שהשתיקה שלנו נשמעת אחרת אצל כל מטופל ומטופלת.", {}, "נשמעת אחרת אצל"},
            Mark{Kind::audienceQuestion, 1197, {}},
            Say{1, 1198, 5, "איך יודעים מתי השתיקה כבר לא עוזרת?", {Flag::weakSignal}, {}},
            Say{0, 1206, 7, "שאלה טובה. אנחנו מקשיבים לגוף, לנשימה ולמה שקורה מיד אחרי.", {}, {}},
            Mark{Kind::chapter, 2645, "כשהמטופל שותק"},
            Say{0, 2648, 11, "כשהמטופל שותק, כדאי לשאול את עצמנו מה השתיקה הזאת עושה בינינו עכשיו.", {}, {}},
            Mark{Kind::chapter, 4710, "סיכום ושאלות"},
            Say{0, 4714, 8, "לסיכום, השתיקה היא כלי, ואפשר ללמוד להשתמש בו היטב.", {}, {}},
            Say{1, 4742, 5, "תודה רבה. יש עוד שאלה מהקהל?", {}, {}},
            Say{0, 4750, 5, "כן, אבל נשאיר אותה לפגישה הבאה.", {}, {}},
        });
    made.speakers = {{SpeakerID{0}, {std::nullopt, SpeakerRole::lecturer}}, {SpeakerID{1}, {std::nullopt, SpeakerRole::audience}}};
    made.mode = TolvaCore::RecordingMode::lecture;
    made.folderName = "סמינר קליני";
    made.title = "הרצאה 4";
    made.date = noon(2026, 11, 3);
    made.durationSeconds = 5652;
    made.triage = {measurements(5652, -31, -3.2, 0.0004, -66, -47, 7.5, 13, 50, true),
                   {TriageFlag::isolatedTransient, TriageFlag::mainsHum, TriageFlag::highNoiseFloor,
                    TriageFlag::unstableNoiseFloor, TriageFlag::speakerAtRisk},
                   {{SpeakerID{0}, -24, 23, 0.93}, {SpeakerID{1}, -36, 11, 0.07}}};
    made.speakingShares = {{SpeakerID{0}, 0.93}, {SpeakerID{1}, 0.07}};
    return made;
  }();
  return sample;
}

}  // namespace tolva::TouchCorrection
