#pragma once
#include <QString>
#include <QStringList>

namespace tolva::Tolva {

// The files named on the command line (`tolva FILE…`), as absolute paths
// against `workingFolder`, in order; the program's own name is skipped.
// After "--" every argument is a file, even one that starts with "-";
// before it, arguments that start with "-" are options and not files.
QStringList filesFromArguments(const QStringList& arguments, const QString& workingFolder);

}  // namespace tolva::Tolva
