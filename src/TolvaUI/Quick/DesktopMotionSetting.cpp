#include "TolvaUI/Quick/DesktopMotionSetting.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace tolva::TolvaUI {

bool desktopReducesMotion() {
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  auto call = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                             "org.freedesktop.portal.Settings", "Read");
  call << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations");
  // A short wait: the answer only decides how the first frames animate.
  const auto reply = bus.call(call, QDBus::Block, 300);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  // The portal wraps the value in a variant inside a variant.
  QVariant value = reply.arguments().first();
  while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  return value.typeId() == QMetaType::Bool && !value.toBool();
}

}  // namespace tolva::TolvaUI
