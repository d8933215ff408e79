// Places and things: story backgrounds, and the objects that minicuts, item
// pictures, chat pictures and posts show.
#pragma once

#include "design.h"
#include "raster.h"

#include <map>
#include <string>
#include <vector>

namespace artgen {

struct Place {
  int id = 0;
  std::string name, kind;  // kind: interior, exterior, stage
  Color wall, floor, ground;
  std::vector<std::string> props;
};

struct PlaceSet {
  int width = 1440, height = 1280;
  std::map<int, Place> places;
  std::map<std::string, std::vector<Color>> skies;
  // "bg101" -> place 10, variant 1; "cafe" -> place 2, variant 0; "studionight" -> 1, 1.
  // Unknown names pick a place from their hash so they still get a picture.
  std::pair<const Place*, int> resolve(const std::string& name) const;
  const Place& byName(const std::string& name) const;
};

PlaceSet loadPlaces(const std::string& artDir);

enum Variant { kDay = 0, kNight = 1, kEvening = 2 };

// Draws the place over the canvas's user space of set.width x set.height.
void drawPlace(Canvas& c, const ArtSources& art, const PlaceSet& set, const Place& p, int variant);

// Draws a thing named by a picture key ("minicut_van", "item_umbrella",
// "talk_latte", ...) centred in a 512 x 512 user-space box.
void drawThing(Canvas& c, const ArtSources& art, const std::string& key);

}  // namespace artgen
