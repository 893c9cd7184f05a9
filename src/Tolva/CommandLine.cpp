#include "Tolva/CommandLine.hpp"

#include <QDir>

namespace tolva::Tolva {

QStringList filesFromArguments(const QStringList& arguments, const QString& workingFolder) {
  QStringList files;
  const QDir folder(workingFolder);
  bool onlyFiles = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const auto& argument = arguments[i];
    if (!onlyFiles && argument == "--") {
      onlyFiles = true;
      continue;
    }
    if (argument.isEmpty() || (!onlyFiles && argument.startsWith('-'))) continue;
    files.append(QDir::cleanPath(folder.absoluteFilePath(argument)));
  }
  return files;
}

}  // namespace tolva::Tolva
