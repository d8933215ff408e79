// The art sources: palette, character designs and the look of a wear item
// derived from its table row.
#pragma once

#include "content.h"
#include "raster.h"

#include <map>
#include <string>
#include <vector>

namespace artgen {

struct Palette {
  std::map<std::string, Color> named;
  std::vector<Color> grades;
  std::map<std::string, Color> ui;
  Color get(const std::string& name) const;
  Color uiColor(const std::string& name) const;
};

struct HairDesign {
  std::string style;
  Color color, shade, shine;
};

enum class WearType { Top = 1, Bottom = 2, AccHair = 3, AccBody = 4, AccFace = 5, All = 6 };

struct CharacterDesign {
  int id = 0;
  std::string nameKo, nameEn;
  double height = 800, build = 1, headScale = 1;
  Color skin, skinShade, brows, eyeColor;
  std::string eyeStyle;
  HairDesign hair;
  std::vector<Color> palette;  // primary, secondary, accent, neutral
  std::string signatureTop, signatureBottom;
  // The shapes this character wears, per slot type; a type not listed takes every shape.
  std::map<WearType, std::vector<std::string>> wardrobe;
  Color shoes;
  bool glasses = false;
  std::string voiceKo, voiceEn;
  int pitch = 50, speed = 160;
};

struct FaceDesign {
  std::string eyes, brows, mouth;
};

struct ArtSources {
  Palette palette;
  std::map<int, CharacterDesign> characters;
  std::map<std::string, FaceDesign> faces;
  const CharacterDesign& character(int id) const;  // unknown ids fall back to the heroine
  FaceDesign face(const std::string& id) const;    // unlisted ids borrow a listed face
};

// Reads palette.json and characters.json from the art source folder.
ArtSources loadArtSources(const std::string& artDir);


struct WearLook {
  int id = 0;
  WearType type = WearType::Top;
  std::string image;   // wearImageFileName: the attachment base name
  std::string kind;    // shape: "tee", "skirt", "beret", ...
  std::string pattern; // plain, stripes, dots, check, floral
  Color main, second, accent;
  int grade = 0;
  int charId = 0;
  unsigned seed = 0;
  // Attachment suffixes this item provides ("" for the base piece, "_etc", "_a", "_h", ...).
  std::vector<std::string> parts() const;
};

// Looks of the wearList rows, in table order. Base wear takes the character's
// signature pieces; the other rows of one character and type take the shape
// their English name says when the character wears it ("Wool Long Coat" is a
// long coat), else step through the character's shapes; then the patterns,
// then the colours, so no two of them look alike. Without `content` (no
// names) only the stepping applies.
std::vector<WearLook> deriveWearLooks(const Table& wearList, const ArtSources& art,
                                      const ContentTables* content = nullptr);
// The shape a wear name asks for ("" when it names none), among `kinds`.
std::string kindFromName(const std::string& englishName, WearType type, const std::vector<std::string>& kinds);

unsigned hashName(const std::string& s);

}  // namespace artgen
