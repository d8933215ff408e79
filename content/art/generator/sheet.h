// Contact sheets of the characters, assembled from the exported skeletons.
#pragma once

#include <string>

namespace artgen {

// Writes characters.png (base wear), outfits.png (four outfits each) and
// faces.png (every face of every character) into `sheetDir`, reading the
// skeletons under <builtDir>/Images/CH/1_Character and the wear table of `contentDir`.
void writeCharacterSheets(const std::string& builtDir, const std::string& contentDir, const std::string& artDir,
                          const std::string& sheetDir);

}  // namespace artgen
