#pragma once
#include "LibraryUI/BatchImport.hpp"

#include <optional>
#include <vector>

// The items of the batch import sheet's pickers, in the order shown. Pure
// functions; safe from any thread.
namespace tolva::LibraryUI::BatchImportChoices {

// None ("Choose a folder") first while no folder is chosen, then every
// listed folder's id.
std::vector<std::optional<TolvaCore::Uuid>> folders(const BatchImport& batch);

// Detect, then exactly 1 to 10.
std::vector<SpeakerChoice> speakers();

// The offered languages, with the row's own first when it is not among them.
std::vector<TolvaCore::LanguageCode> languages(const BatchImportRow& row,
                                               const std::vector<TolvaCore::LanguageCode>& offered);

}  // namespace tolva::LibraryUI::BatchImportChoices
