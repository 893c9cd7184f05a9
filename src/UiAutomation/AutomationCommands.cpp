#include "UiAutomation/AutomationCommands.hpp"

#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "UiAutomation/ItemSearch.hpp"

#include <QBuffer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <stdexcept>
#include <system_error>
#include <string_view>

namespace tolva::UiAutomation {

namespace {

// A request the application cannot carry out; its text is the answer's error.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

QString requiredText(const QJsonObject& request, const char* key) {
  const QJsonValue value = request.value(QLatin1String(key));
  if (!value.isString() || value.toString().isEmpty())
    throw Refusal(std::string("the request needs \"") + key + "\" as a non-empty text");
  return value.toString();
}

FoundObject requiredObject(const QJsonObject& request) {
  const QString name = requiredText(request, "objectName");
  const FoundObject found = findObject(name);
  if (!found.object) throw Refusal("no object is named " + name.toStdString());
  return found;
}

QQuickItem& requiredItem(const QJsonObject& request) {
  auto* item = qobject_cast<QQuickItem*>(requiredObject(request).object);
  if (!item) throw Refusal(requiredText(request, "objectName").toStdString() + " is not an item");
  return *item;
}

// Values as JSON; a reference to an object as its objectName, and values
// JSON has no form for (colours, addresses, points) as their text.
QJsonValue jsonValue(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QJsonValue::Null;
  if (value.metaType().flags() & QMetaType::PointerToQObject) {
    const auto* object = value.value<QObject*>();
    return object ? QJsonValue(object->objectName()) : QJsonValue::Null;
  }
  const QJsonValue converted = QJsonValue::fromVariant(value);
  if (converted.isNull() && value.canConvert<QString>()) return value.toString();
  return converted;
}

QJsonObject windowDescription(QWindow& window, qsizetype index) {
  return {{"index", index},
          {"title", window.title()},
          {"objectName", window.objectName()},
          {"visible", window.isVisible()},
          {"active", window.isActive()},
          {"width", window.width()},
          {"height", window.height()}};
}

QJsonObject windows() {
  QJsonArray list;
  const auto all = applicationWindows();
  for (qsizetype index = 0; index < all.size(); ++index) list.append(windowDescription(*all[index], index));
  return {{"windows", list}};
}

QJsonObject find(const QJsonObject& request) {
  const FoundObject found = findObject(requiredText(request, "objectName"));
  if (!found.object) return {{"found", false}};
  QJsonObject answer{{"found", true},
                     {"window", applicationWindows().indexOf(found.window)},
                     {"className", found.object->metaObject()->className()},
                     {"visible", found.object->property("visible").toBool()},
                     {"enabled", found.object->property("enabled").toBool()}};
  if (auto* item = qobject_cast<QQuickItem*>(found.object)) {
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    answer.insert("x", area.x());
    answer.insert("y", area.y());
    answer.insert("width", area.width());
    answer.insert("height", area.height());
  }
  return answer;
}

QJsonObject property(const QJsonObject& request) {
  QObject* object = requiredObject(request).object;
  const QByteArray name = requiredText(request, "name").toUtf8();
  if (object->metaObject()->indexOfProperty(name.constData()) < 0 && !object->dynamicPropertyNames().contains(name))
    throw Refusal(object->objectName().toStdString() + " has no property " + name.toStdString());
  return {{"value", jsonValue(object->property(name.constData()))}};
}

QWindow& screenshotWindow(const QJsonObject& request) {
  if (request.contains("objectName")) {
    QQuickWindow* window = requiredObject(request).window;
    if (!window) throw Refusal("the object is in no window");
    return *window;
  }
  const auto all = applicationWindows();
  const int index = request.value("window").toInt(-1);
  if (index < 0 || index >= all.size()) throw Refusal("the request names no window");
  return *all[index];
}

QImage picture(QWindow& window) {
  if (auto* quick = qobject_cast<QQuickWindow*>(&window)) return quick->grabWindow();
  return window.screen() ? window.screen()->grabWindow(window.winId()).toImage() : QImage();
}

QJsonObject screenshot(const QJsonObject& request, const std::filesystem::path& folder) {
  const std::string file = requiredText(request, "file").toStdString();
  // A name inside the automation folder only: the request cannot reach elsewhere.
  if (!TolvaCore::isPlainPathComponent(file) || !file.ends_with(".png") || file.starts_with("."))
    throw Refusal("not a plain .png file name: " + file);
  QWindow& window = screenshotWindow(request);
  if (!window.isVisible()) throw Refusal("the window is not shown");
  const QImage image = picture(window);
  if (image.isNull()) throw Refusal("the window could not be drawn");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  try {
    TolvaCore::writePrivateFileAtomically(folder / file, std::string_view(bytes.constData(), bytes.size()));
  } catch (const std::system_error& error) {
    throw Refusal(std::string("the picture could not be written: ") + error.what());
  }
  return {{"file", QString::fromStdString(file)}, {"width", image.width()}, {"height", image.height()}};
}

struct KeyboardTarget {
  QWindow* window;
  QQuickItem* item;  // none: the window's focused item
};

// The named item and its window; without a name, the window with the
// keyboard, else the first one shown, as a user would bring a window forward
// before typing into it.
KeyboardTarget keyboardTarget(const QJsonObject& request) {
  if (request.contains("objectName")) {
    QQuickItem& item = requiredItem(request);
    if (!item.window()) throw Refusal(item.objectName().toStdString() + " is in no window");
    return {item.window(), &item};
  }
  QWindow* window = QGuiApplication::focusWindow();
  for (QWindow* shown : applicationWindows())
    if (!window && shown->isVisible()) window = shown;
  if (!window) throw Refusal("no window is shown");
  return {window, nullptr};
}

}  // namespace

// Pressed where the user would press: at the centre, when that is inside the
// window. An item scrolled out of sight that is clicked through its signal
// alone (a button) is clicked that way; the answer says which.
QJsonObject AutomationCommands::click(const QJsonObject& request) {
  QQuickItem& item = requiredItem(request);
  const auto name = item.objectName().toStdString();
  if (!item.isVisible()) throw Refusal(name + " is not shown");
  if (!item.isEnabled()) throw Refusal(name + " is not enabled");
  QQuickWindow* window = item.window();
  const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
  if (window && QRectF(0, 0, window->width(), window->height()).contains(centre)) {
    input_.click(*window, centre);
    return {{"by", "mouse"}};
  }
  if (item.metaObject()->indexOfSignal("clicked()") >= 0) {
    input_.clickBySignal(item);
    return {{"by", "signal"}};
  }
  throw Refusal(name + " lies outside its window and has no clicked signal");
}

QJsonObject AutomationCommands::type(const QJsonObject& request) {
  const QString text = request.value("text").toString();
  const auto [window, item] = keyboardTarget(request);
  input_.type(*window, item, text);
  return {};
}

QJsonObject AutomationCommands::key(const QJsonObject& request) {
  const QString text = requiredText(request, "key");
  const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
    throw Refusal("not one key: " + text.toStdString());
  const auto [window, item] = keyboardTarget(request);
  input_.key(*window, item, sequence[0]);
  return {};
}

QJsonObject AutomationCommands::carriedOut(const QJsonObject& request) {
  const QString command = requiredText(request, "command");
  if (command == "windows") return windows();
  if (command == "find") return find(request);
  if (command == "property") return property(request);
  if (command == "click") return click(request);
  if (command == "type") return type(request);
  if (command == "key") return key(request);
  if (command == "screenshot") return screenshot(request, folder_);
  throw Refusal("no such command: " + command.toStdString());
}

QJsonObject AutomationCommands::answer(const QJsonObject& request) {
  try {
    QJsonObject answer = carriedOut(request);
    answer.insert("ok", true);
    return answer;
  } catch (const Refusal& refusal) {
    return {{"ok", false}, {"error", QString::fromStdString(refusal.what())}};
  }
}

}  // namespace tolva::UiAutomation
