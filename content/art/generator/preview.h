// Reads an exported skeleton back (JSON, atlas, pages) and draws its setup pose
// with chosen attachments: the contact sheets and the tests see the character
// exactly as a skeletal reader would assemble it.
#pragma once

#include "raster.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace artgen {

struct AssembledSkeleton {
  std::vector<std::string> slots;                                         // draw order
  std::map<std::string, std::string> setupAttachment;                     // slot -> attachment
  std::map<std::string, float> setupAlpha;                                // slot -> alpha of its colour
  std::map<std::string, std::map<std::string, std::vector<double>>> skin;  // slot -> name -> x, y, w, h
  std::map<std::string, std::pair<double, double>> slotBone;              // slot -> bone world position
  std::set<std::string> animations;
  std::map<std::string, std::vector<std::string>> animationAttachments;   // animation -> attachment names it keys
  std::map<std::string, Canvas::Rect> regions;                            // atlas region -> bounds
  std::map<std::string, int> regionPage;
  std::vector<Canvas> pages;
};

// Reads <dir>/ch<id>_SkeletonData.json and .atlas and the pages they name. Throws on malformed files.
AssembledSkeleton readSkeleton(const std::string& dir, int charId);

// The slot attachments that put on wear the way the character view does:
// W, W_etc, W_etc2 for tops and one-pieces, W for bottoms and face accessories,
// W_a, W_b for body accessories, and the first of W, W_e, W_h for hair
// accessories with the matching back hair.
void putOn(const AssembledSkeleton& s, int wearType, const std::string& image, std::map<std::string, std::string>& slots);

// Draws the skeleton in its setup pose, with `overrides` replacing slot attachments
// (an empty name clears the slot), feet at (x, y), scaled by `scale`.
void drawAssembled(Canvas& c, const AssembledSkeleton& s, const std::map<std::string, std::string>& overrides, double x, double y,
                   double scale);

}  // namespace artgen
