#include "LibraryUI/BatchImportFile.hpp"

#include "TolvaCore/TextCase.hpp"

namespace tolva::LibraryUI {

std::string BatchImportFile::fileName() const { return id.filename().string(); }

std::string BatchImportFile::nameWithoutExtension() const { return id.stem().string(); }

std::string BatchImportFile::extensionLabel() const {
  const std::string extension = id.extension().string();
  return extension.empty() ? extension : TolvaCore::uppercased(std::string_view(extension).substr(1));
}

}  // namespace tolva::LibraryUI
