#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tolva::TolvaUI {

// The dark palette of the live recording screens, as `Theme.night`.
class NightPalette : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QColor background READ background CONSTANT)
  Q_PROPERTY(QColor surface READ surface CONSTANT)
  Q_PROPERTY(QColor hairline READ hairline CONSTANT)
  Q_PROPERTY(QColor outline READ outline CONSTANT)
  Q_PROPERTY(QColor text READ text CONSTANT)
  Q_PROPERTY(QColor secondaryText READ secondaryText CONSTANT)
  Q_PROPERTY(QColor fill READ fill CONSTANT)
  Q_PROPERTY(QColor accent READ accent CONSTANT)
  Q_PROPERTY(QColor accentText READ accentText CONSTANT)
  Q_PROPERTY(QColor danger READ danger CONSTANT)
  Q_PROPERTY(QColor dangerText READ dangerText CONSTANT)
  Q_PROPERTY(QColor cautionFill READ cautionFill CONSTANT)
  Q_PROPERTY(QColor cautionOutline READ cautionOutline CONSTANT)
  Q_PROPERTY(QColor cautionText READ cautionText CONSTANT)

 public:
  using QObject::QObject;
  QColor background() const;
  QColor surface() const;
  QColor hairline() const;
  QColor outline() const;
  QColor text() const;
  QColor secondaryText() const;
  QColor fill() const;
  QColor accent() const;
  QColor accentText() const;
  QColor danger() const;
  QColor dangerText() const;
  QColor cautionFill() const;
  QColor cautionOutline() const;
  QColor cautionText() const;
};

// The palette, text styles, symbols and speaker styles for the views, as the
// QML singleton `Theme`. Every colour is fixed: none follows the desktop's
// light or dark appearance.
class ThemeObject : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Theme)
  QML_SINGLETON
  Q_PROPERTY(QColor background READ background CONSTANT)
  Q_PROPERTY(QColor surface READ surface CONSTANT)
  Q_PROPERTY(QColor text READ text CONSTANT)
  Q_PROPERTY(QColor secondaryText READ secondaryText CONSTANT)
  Q_PROPERTY(QColor hairline READ hairline CONSTANT)
  Q_PROPERTY(QColor outline READ outline CONSTANT)
  Q_PROPERTY(QColor fill READ fill CONSTANT)
  Q_PROPERTY(QColor accent READ accent CONSTANT)
  Q_PROPERTY(QColor accentText READ accentText CONSTANT)
  Q_PROPERTY(QColor accentFill READ accentFill CONSTANT)
  Q_PROPERTY(QColor cautionMark READ cautionMark CONSTANT)
  Q_PROPERTY(QColor cautionText READ cautionText CONSTANT)
  Q_PROPERTY(QColor cautionFill READ cautionFill CONSTANT)
  Q_PROPERTY(QColor danger READ danger CONSTANT)
  Q_PROPERTY(QColor shadow READ shadow CONSTANT)
  Q_PROPERTY(QColor softShadow READ softShadow CONSTANT)
  Q_PROPERTY(QColor markAmber READ markAmber CONSTANT)
  Q_PROPERTY(tolva::TolvaUI::NightPalette* night READ night CONSTANT)
  Q_PROPERTY(qreal cardCornerRadius READ cardCornerRadius CONSTANT)
  Q_PROPERTY(qreal noteCornerRadius READ noteCornerRadius CONSTANT)
  Q_PROPERTY(qreal buttonCornerRadius READ buttonCornerRadius CONSTANT)
  Q_PROPERTY(qreal minimumTapSize READ minimumTapSize CONSTANT)
  Q_PROPERTY(qreal readableWidth READ readableWidth CONSTANT)

 public:
  enum class TextStyle { Body, Headline, Subheadline, Footnote, Caption, Title2, Title3 };
  Q_ENUM(TextStyle)
  enum class SpeakerShape { Circle, Square, Diamond, Ring, SquareRing, DiamondRing };
  Q_ENUM(SpeakerShape)

  explicit ThemeObject(QObject* parent = nullptr);

  QColor background() const;
  QColor surface() const;
  QColor text() const;
  QColor secondaryText() const;
  QColor hairline() const;
  QColor outline() const;
  QColor fill() const;
  QColor accent() const;
  QColor accentText() const;
  QColor accentFill() const;
  QColor cautionMark() const;
  QColor cautionText() const;
  QColor cautionFill() const;
  QColor danger() const;
  QColor shadow() const;
  QColor softShadow() const;
  QColor markAmber() const;
  NightPalette* night() const { return night_; }
  qreal cardCornerRadius() const;
  qreal noteCornerRadius() const;
  qreal buttonCornerRadius() const;
  qreal minimumTapSize() const;
  qreal readableWidth() const;

  // The desktop's font in a text style, with `weight` (QFont::Weight) when
  // given, else the style's own weight.
  Q_INVOKABLE QFont font(tolva::TolvaUI::ThemeObject::TextStyle style, int weight = 0) const;
  // SVG path data of a named symbol in a 24 by 24 box; empty when unknown.
  Q_INVOKABLE QString symbolPath(const QString& systemName) const;
  Q_INVOKABLE QColor speakerColor(qint64 speaker) const;
  Q_INVOKABLE tolva::TolvaUI::ThemeObject::SpeakerShape speakerShape(qint64 speaker) const;
  // The speaker marker's look at `size`: isRing, rotation and cornerRadius.
  Q_INVOKABLE QVariantMap speakerMarkerLook(tolva::TolvaUI::ThemeObject::SpeakerShape shape, qreal size) const;

 private:
  NightPalette* night_;
};

}  // namespace tolva::TolvaUI
