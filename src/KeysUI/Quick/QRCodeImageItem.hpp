#pragma once
// `QRCodeImage` in QML: a code text drawn as a QR code on a white card (white
// in the dark appearance too), modules kept hard-edged at any size, left to
// right in every language. The image is made anew on each drawing.
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::KeysUI {

class QRCodeImageItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(QRCodeImage)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

 public:
  explicit QRCodeImageItem(QQuickItem* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  void paint(QPainter* painter) override;

 signals:
  void textChanged();

 private:
  QString text_;
};

}  // namespace tolva::KeysUI
