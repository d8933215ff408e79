// Drawing of the characters' pieces: body, head, hair, faces and wear. Every
// piece draws in figure space: 800 units from the feet (y = 800) to the top of
// the tallest hair, x = 0 between the feet; the caller's transform places it.
#pragma once

#include "design.h"
#include "raster.h"

#include <string>

namespace artgen {

constexpr double kFigureBase = 800.0;

// Body pieces: "body", "head", "hair_front", "hair_back", "hair_back_e",
// "hair_back_h", "eyes_<style>", "brows_<style>", "mouth_<style>", "eyes_off",
// "cheek", "glasses". Returns false for an unknown piece.
bool drawBodyPiece(Canvas& c, const ArtSources& art, const CharacterDesign& d, const std::string& piece);

// One attachment of a wear item: suffix is one of WearLook::parts().
void drawWearPiece(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w, const std::string& suffix);

// A whole dressed figure (base pieces and the given wear), for portraits and previews.
void drawDressedFigure(Canvas& c, const ArtSources& art, const CharacterDesign& d, const std::vector<WearLook>& wear,
                       const std::string& faceId);

// The drawing order of the slots, back to front: the skeleton uses the same order.
const std::vector<std::string>& slotOrder();
// Slot a wear attachment goes into.
std::string wearSlot(const WearLook& w, const std::string& suffix);

}  // namespace artgen
