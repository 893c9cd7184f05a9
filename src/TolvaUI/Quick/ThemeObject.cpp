#include "TolvaUI/Quick/ThemeObject.hpp"

#include "TolvaUI/Layout.hpp"
#include "TolvaUI/Quick/QtColor.hpp"
#include "TolvaUI/SpeakerStyle.hpp"
#include "TolvaUI/Symbols.hpp"
#include "TolvaUI/TextStyle.hpp"
#include "TolvaUI/Theme.hpp"
#include "TolvaUI/TolvaMarkGeometry.hpp"

#include <QGuiApplication>

namespace tolva::TolvaUI {

QColor NightPalette::background() const { return toQColor(Theme::Night::background); }
QColor NightPalette::surface() const { return toQColor(Theme::Night::surface); }
QColor NightPalette::hairline() const { return toQColor(Theme::Night::hairline); }
QColor NightPalette::outline() const { return toQColor(Theme::Night::outline); }
QColor NightPalette::text() const { return toQColor(Theme::Night::text); }
QColor NightPalette::secondaryText() const { return toQColor(Theme::Night::secondaryText); }
QColor NightPalette::fill() const { return toQColor(Theme::Night::fill); }
QColor NightPalette::accent() const { return toQColor(Theme::Night::accent); }
QColor NightPalette::accentText() const { return toQColor(Theme::Night::accentText); }
QColor NightPalette::danger() const { return toQColor(Theme::Night::danger); }
QColor NightPalette::dangerText() const { return toQColor(Theme::Night::dangerText); }
QColor NightPalette::cautionFill() const { return toQColor(Theme::Night::cautionFill); }
QColor NightPalette::cautionOutline() const { return toQColor(Theme::Night::cautionOutline); }
QColor NightPalette::cautionText() const { return toQColor(Theme::Night::cautionText); }

ThemeObject::ThemeObject(QObject* parent) : QObject(parent), night_(new NightPalette(this)) {}

QColor ThemeObject::background() const { return toQColor(Theme::background); }
QColor ThemeObject::surface() const { return toQColor(Theme::surface); }
QColor ThemeObject::text() const { return toQColor(Theme::text); }
QColor ThemeObject::secondaryText() const { return toQColor(Theme::secondaryText); }
QColor ThemeObject::hairline() const { return toQColor(Theme::hairline); }
QColor ThemeObject::outline() const { return toQColor(Theme::outline); }
QColor ThemeObject::fill() const { return toQColor(Theme::fill); }
QColor ThemeObject::accent() const { return toQColor(Theme::accent); }
QColor ThemeObject::accentText() const { return toQColor(Theme::accentText); }
QColor ThemeObject::accentFill() const { return toQColor(Theme::accentFill); }
QColor ThemeObject::cautionMark() const { return toQColor(Theme::cautionMark); }
QColor ThemeObject::cautionText() const { return toQColor(Theme::cautionText); }
QColor ThemeObject::cautionFill() const { return toQColor(Theme::cautionFill); }
QColor ThemeObject::danger() const { return toQColor(Theme::danger); }
QColor ThemeObject::shadow() const { return toQColor(Theme::shadow); }
QColor ThemeObject::softShadow() const { return toQColor(Theme::softShadow); }
QColor ThemeObject::markAmber() const { return toQColor(TolvaMarkGeometry::amber); }
qreal ThemeObject::cardCornerRadius() const { return Theme::cardCornerRadius; }
qreal ThemeObject::noteCornerRadius() const { return Theme::noteCornerRadius; }
qreal ThemeObject::buttonCornerRadius() const { return Theme::buttonCornerRadius; }
qreal ThemeObject::minimumTapSize() const { return Theme::minimumTapSize; }
qreal ThemeObject::readableWidth() const { return LibraryLayout::readableWidth; }

QFont ThemeObject::font(TextStyle style, int weight) const {
  QFont font = QGuiApplication::font();
  const auto spec = textFont(static_cast<TolvaUI::TextStyle>(style), font.pointSizeF() > 0 ? font.pointSizeF() : 11);
  font.setPointSizeF(spec.pointSize);
  font.setWeight(static_cast<QFont::Weight>(weight > 0 ? weight : spec.weight));
  return font;
}

QString ThemeObject::symbolPath(const QString& systemName) const {
  const auto path = TolvaUI::symbolPath(systemName.toStdString());
  return QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()));
}

QColor ThemeObject::speakerColor(qint64 speaker) const { return toQColor(SpeakerStyle::forSpeaker(speaker).color); }

ThemeObject::SpeakerShape ThemeObject::speakerShape(qint64 speaker) const {
  return static_cast<SpeakerShape>(SpeakerStyle::forSpeaker(speaker).shape);
}

QVariantMap ThemeObject::speakerMarkerLook(SpeakerShape shape, qreal size) const {
  const auto look = SpeakerStyle::markerLook(static_cast<SpeakerStyle::Shape>(shape), size);
  return {{"isRing", look.isRing}, {"rotation", look.rotation}, {"cornerRadius", look.cornerRadius}};
}

}  // namespace tolva::TolvaUI
