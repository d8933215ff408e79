/*
 * Dresses the exported skeletons again and paints them in grids, so that an export can be looked
 * over as a whole. The wear table is split once into base wear, held per character as a map from
 * slot to attachment, and the other pictures grouped by type. The three sheets all start from that
 * base map, so the skeletons and the table have to be read before any of them is drawn.
 */
#include "sheet.h"

#include "content.h"
#include "design.h"
#include "preview.h"
#include "raster.h"

#include <map>

namespace artgen {

void writeCharacterSheets(const std::string& builtDir, const std::string& contentDir, const std::string& artDir,
                          const std::string& sheetDir) {
  ContentTables content = loadContent(contentDir);
  ArtSources art = loadArtSources(artDir);
  std::map<int, AssembledSkeleton> skel;
  for (int id = 1; id <= 5; ++id) skel[id] = readSkeleton(builtDir + "/Images/CH/1_Character/ch" + std::to_string(id), id);
  std::map<int, std::map<int, std::vector<std::string>>> wearByType;  // char -> type -> images (non-base)
  std::map<int, std::map<std::string, std::string>> base;
  for (const Row& r : content.table("wearList")) {
    int ch = cellInt(r, "characterId"), type = cellInt(r, "type");
    if (cellInt(r, "isBaseWear") == 1) putOn(skel[ch], type, cell(r, "wearImageFileName"), base[ch]);
    else wearByType[ch][type].push_back(cell(r, "wearImageFileName"));
  }
  Color paper = art.palette.get("paper");
  const double scale = 0.42;
  {
    Canvas c(5 * 300, 420);
    c.clear(paper);
    for (int id = 1; id <= 5; ++id) drawAssembled(c, skel[id], base[id], (id - 1) * 300 + 150, 400, scale);
    savePng(c, sheetDir + "/characters.png");
  }
  {
    Canvas c(5 * 200, 5 * 370);
    c.clear(paper);
    for (int id = 1; id <= 5; ++id)
      for (int k = 0; k < 5; ++k) {
        // A fresh copy for each cell, so nothing worn in one outfit carries over into the next.
        std::map<std::string, std::string> slots = base[id];
        auto& types = wearByType[id];
        // Outfit k: the k-th item of each type, a one-piece on odd outfits when there is one.
        bool onePiece = k % 2 == 1 && !types[6].empty();
        for (int t : {1, 2, 3, 4, 5}) {
          if (types[t].empty() || (onePiece && (t == 1 || t == 2))) continue;
          // Types 3 to 5 take turns: outfit 0 wears only type 4 of them, outfit 1 wears types 3
          // and 5.
          if ((t >= 3) && (k + t) % 2) continue;
          putOn(skel[id], t, types[t][k % types[t].size()], slots);
        }
        if (onePiece) {
          // The base top and bottom are emptied before putOn, so whatever it writes for the
          // one-piece stands.
          slots["body_top"] = slots["body_top_etc"] = slots["body_top_etc2"] = slots["body_bottom"] = "";
          putOn(skel[id], 6, types[6][k % types[6].size()], slots);
        }
        drawAssembled(c, skel[id], slots, k * 200 + 100, (id - 1) * 370 + 360, 0.38);
      }
    savePng(c, sheetDir + "/outfits.png");
  }
  {
    static const char* faces[] = {"1", "2", "3", "4", "5", "6", "7", "8", "99"};
    Canvas c(9 * 130, 5 * 150);
    c.clear(paper);
    for (int id = 1; id <= 5; ++id) {
      const AssembledSkeleton& s = skel[id];
      for (int f = 0; f < 9; ++f) {
        std::map<std::string, std::string> slots = base[id];
        auto it = s.animationAttachments.find(std::string("face_") + faces[f]);
        // The slot is the part of the name before the first underscore: "eyes_normal" goes into
        // "eyes". A face without an animation keeps the base slots.
        if (it != s.animationAttachments.end())
          for (const std::string& a : it->second) slots[a.substr(0, a.find('_'))] = a;
        // Halved on drawing, this canvas fills exactly one 130 x 150 cell.
        Canvas head(260, 300);
        drawAssembled(head, s, slots, 130, 300 + (s.slotBone.at("head").second - 100) * 0.9 * 0 + 560 * 0.9 * (art.character(id).height / 860.0), 0.9);
        c.draw(head, f * 130, (id - 1) * 150, 0.5);
      }
    }
    savePng(c, sheetDir + "/faces.png");
  }
}

}  // namespace artgen
