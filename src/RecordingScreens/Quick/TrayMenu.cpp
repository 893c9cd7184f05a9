#include "RecordingScreens/Quick/TrayMenu.hpp"

#include "RecordingScreens/MenuTexts.hpp"
#include "RecordingScreens/RecordingStrings.hpp"
#include "RecordingScreens/RecordingTexts.hpp"

#include <QActionGroup>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace tolva::RecordingScreens {

namespace {

using Kind = MenuBarState::Item::Kind;

QString text(const std::string& value) { return QString::fromStdString(value); }

QAction* line(QMenu& menu, const QString& title) {
  auto* action = menu.addAction(title);
  action->setEnabled(false);
  return action;
}

void addSoundFrom(QMenu& menu, DesktopRecording::MacRecordingModel& model) {
  line(menu, text(localized("Sound from")));
  auto* group = new QActionGroup(&menu);
  group->setExclusive(true);
  const auto& state = model.state();
  const auto add = [&](const QString& title, SystemAudio::TapTarget target) {
    auto* action = menu.addAction(title);
    action->setCheckable(true);
    action->setChecked(state.soundFrom == target);
    action->setActionGroup(group);
    // Choosing the target that is on already leaves it on.
    QObject::connect(action, &QAction::triggered, &model, [&model, target] { model.setSoundFrom(target); });
  };
  add(text(localized("Everything on this computer")), SystemAudio::TapTarget::everythingExceptTolva());
  for (const auto& app : state.apps) add(text(appDisplayName(app)), SystemAudio::TapTarget::app(app.id));
}

}  // namespace

void fillTrayMenu(QMenu& menu, DesktopRecording::MacRecordingModel& model,
                  const std::optional<TranscribingProgress>& transcribing,
                  const DesktopRecording::ShortcutSet& shortcuts, const TrayActions& actions) {
  menu.clear();
  qDeleteAll(menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
  const auto state = MenuBarState::of(model.state(), transcribing);
  line(menu, text(headlineText(state.headline)))->setObjectName("headline");
  for (const auto& item : state.items) {
    if (item.kind == Kind::divider) {
      menu.addSeparator();
      continue;
    }
    if (item.kind == Kind::soundFrom) {
      addSoundFrom(menu, model);
      continue;
    }
    if (item.kind == Kind::transcribing) {
      line(menu, text(itemTitle(item)));
      continue;
    }
    auto* action = menu.addAction(text(itemTitle(item)));
    if (const auto combo = MenuBarState::shortcut(item, shortcuts))
      if (const auto sequence = keyEquivalent(*combo))
        action->setShortcut(QKeySequence::fromString(QString::fromStdString(*sequence), QKeySequence::PortableText));
    std::function<void()> run;
    switch (item.kind) {
      case Kind::record:
        run = [record = actions.record, source = item.source] {
          if (record) record(source);
        };
        break;
      case Kind::openTolva: run = actions.openTolva; break;
      case Kind::settings: run = actions.openSettings; break;
      case Kind::showRecordingWindow: run = actions.showRecordingWindow; break;
      case Kind::finish: run = [&model] { model.finish(); }; break;
      case Kind::pause: run = [&model] { model.pause(); }; break;
      case Kind::resume: run = [&model] { model.resume(); }; break;
      case Kind::markMoment: run = [&model] { model.markMoment(); }; break;
      case Kind::soundFrom:
      case Kind::transcribing:
      case Kind::divider: break;
    }
    if (run) QObject::connect(action, &QAction::triggered, &model, run);
  }
}

QIcon trayIcon(std::optional<double> timerSeconds) {
  if (timerSeconds) {
    QFont font;
    font.setPixelSize(24);
    font.setBold(true);
    const auto clock = QString::fromStdString(elapsedClockText(*timerSeconds));
    const int width = 14 + 14 + 10 + QFontMetrics(font).horizontalAdvance(clock) + 14;
    QPixmap pill(width, 36);
    pill.fill(Qt::transparent);
    QPainter painter(&pill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(229, 96, 79));
    painter.drawRoundedRect(pill.rect(), 10, 10);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(14, 11, 14, 14));
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(QRect(38, 0, width - 38, 36), Qt::AlignVCenter | Qt::AlignLeft, clock);
    return QIcon(pill);
  }
  QPixmap mark(32, 32);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
  // Two arcs, one above the other, as the product mark has.
  painter.drawArc(QRectF(8, 3, 16, 14), 0, 180 * 16);
  painter.drawArc(QRectF(8, 15, 16, 14), 180 * 16, 180 * 16);
  QIcon icon(mark);
  icon.setIsMask(true);
  return icon;
}

RecordingTray::RecordingTray(DesktopRecording::MacRecordingModel& model, DesktopRecording::ShortcutSet shortcuts,
                             TrayActions actions, QObject* parent)
    : QObject(parent), model_(model), shortcuts_(std::move(shortcuts)), actions_(std::move(actions)) {
  icon_.setContextMenu(&menu_);
  // Queued: a change made from a menu entry must not empty the menu while
  // that entry is still being handled.
  connect(&model_, &DesktopRecording::MacRecordingModel::changed, this, &RecordingTray::refresh, Qt::QueuedConnection);
  refresh();
}

void RecordingTray::setTranscribing(std::optional<TranscribingProgress> progress) {
  transcribing_ = progress;
  refresh();
}

void RecordingTray::refresh() {
  fillTrayMenu(menu_, model_, transcribing_, shortcuts_, actions_);
  const auto timer = MenuBarState::of(model_.state(), std::nullopt).timerSeconds;
  icon_.setIcon(trayIcon(timer));
  icon_.setToolTip(QString::fromStdString(labelDescription(timer, transcribing_)));
}

}  // namespace tolva::RecordingScreens
