/*
 * Loads an exported skeleton into plain maps and paints its setup pose from them. readSkeleton
 * fills the AssembledSkeleton; putOn only edits a map of slot attachments, asking the skin which
 * names exist; drawAssembled takes such a map as overrides and pastes one cropped atlas region per
 * visible slot, in slot order. An attachment name must equal its atlas region name for the piece
 * to appear.
 */
#include "preview.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace artgen {

AssembledSkeleton readSkeleton(const std::string& dir, int charId) {
  std::string stem = dir + "/ch" + std::to_string(charId) + "_SkeletonData";
  std::ifstream in(stem + ".json");
  if (!in) throw std::runtime_error("cannot read " + stem + ".json");
  nlohmann::json j = nlohmann::json::parse(in);
  AssembledSkeleton s;
  std::map<std::string, std::pair<double, double>> bones;
  // A bone's position is its own offset plus its parent's position, so a parent must be listed
  // before its children or at() throws. A parent at (0, 100) and a child offset of (10, 20) give
  // (10, 120). Rotation and scale are not read.
  for (const auto& b : j.at("bones")) {
    double x = b.value("x", 0.0), y = b.value("y", 0.0);
    if (b.contains("parent")) {
      auto p = bones.at(b.at("parent").get<std::string>());
      x += p.first, y += p.second;
    }
    bones[b.at("name")] = {x, y};
  }
  for (const auto& sl : j.at("slots")) {
    std::string name = sl.at("name");
    s.slots.push_back(name);
    s.slotBone[name] = bones.at(sl.at("bone").get<std::string>());
    if (sl.contains("attachment")) s.setupAttachment[name] = sl.at("attachment");
    std::string colour = sl.value("color", "ffffffff");
    // The last two digits of rrggbbaa hold the alpha: "ffffff80" gives 128 / 255, about 0.5.
    s.setupAlpha[name] = float(std::stoi(colour.substr(6, 2), nullptr, 16)) / 255.f;
  }
  for (const auto& skin : j.at("skins")) {
    if (skin.at("name") != "default") continue;
    for (auto slot = skin.at("attachments").begin(); slot != skin.at("attachments").end(); ++slot)
      for (auto a = slot.value().begin(); a != slot.value().end(); ++a)
        s.skin[slot.key()][a.key()] = {a.value().value("x", 0.0), a.value().value("y", 0.0), a.value().at("width").get<double>(),
                                       a.value().at("height").get<double>()};
  }
  for (auto a = j.at("animations").begin(); a != j.at("animations").end(); ++a) {
    s.animations.insert(a.key());
    if (a.value().contains("slots"))
      for (auto sl = a.value().at("slots").begin(); sl != a.value().at("slots").end(); ++sl)
        if (sl.value().contains("attachment"))
          for (const auto& k : sl.value().at("attachment")) s.animationAttachments[a.key()].push_back(k.value("name", ""));
  }
  // Atlas: a page starts with its file name; "key:value" lines follow; any other line names a region.
  std::ifstream atlas(stem + ".atlas");
  if (!atlas) throw std::runtime_error("cannot read " + stem + ".atlas");
  std::string line, region;
  int page = -1;
  bool expectPage = true;
  while (std::getline(atlas, line)) {
    if (line.empty()) {
      expectPage = true;
      continue;
    }
    auto colon = line.find(':');
    if (expectPage) {
      // Pages are pushed in file order, so `page` is the index of this one in s.pages. Clearing
      // region below makes the page's own key lines fall through unused.
      s.pages.push_back(loadPng(dir + "/" + line));
      ++page;
      expectPage = false;
      region.clear();
    } else if (colon == std::string::npos) {
      region = line;
    } else if (!region.empty() && line.substr(0, colon) == "bounds") {
      Canvas::Rect r;
      char sep;
      std::istringstream v(line.substr(colon + 1));
      v >> r.x >> sep >> r.y >> sep >> r.w >> sep >> r.h;
      s.regions[region] = r;
      s.regionPage[region] = page;
    }
  }
  return s;
}

void putOn(const AssembledSkeleton& s, int type, const std::string& w, std::map<std::string, std::string>& slots) {
  auto has = [&](const std::string& slot, const std::string& name) {
    auto it = s.skin.find(slot);
    return it != s.skin.end() && it->second.count(name);
  };
  // A name the skin lacks becomes an empty entry, which clears the slot, so an extra layer of an
  // earlier garment does not stay on.
  auto set = [&](const std::string& slot, const std::string& name) { slots[slot] = has(slot, name) ? name : ""; };
  switch (type) {
    case 1: set("body_top", w), set("body_top_etc", w + "_etc"), set("body_top_etc2", w + "_etc2"); break;
    case 6: set("body_all", w), set("body_all_etc", w + "_etc"), set("body_all_etc2", w + "_etc2"); break;
    case 2: set("body_bottom", w); break;
    case 5: set("acc_face", w); break;
    case 4: set("acc_body_a", w + "_a"), set("acc_body_b", w + "_b"); break;
    case 3:
      for (const char* suffix : {"", "_e", "_h"})
        if (has("acc_hair", w + suffix)) {
          // The suffix found also picks the back hair. If the skin has no variant, both slots keep
          // their entries.
          slots["acc_hair"] = w + suffix;
          set("hair_back", std::string("hair_back") + suffix);
          break;
        }
      break;
    default: break;
  }
}

void drawAssembled(Canvas& c, const AssembledSkeleton& s, const std::map<std::string, std::string>& overrides, double x, double y,
                   double scale) {
  for (const std::string& slot : s.slots) {
    std::string name;
    auto o = overrides.find(slot);
    if (o != overrides.end()) name = o->second;
    else if (s.setupAttachment.count(slot)) name = s.setupAttachment.at(slot);
    // The setup alpha counts even for an overridden slot, so a slot hidden in the setup pose stays
    // hidden.
    if (name.empty() || s.setupAlpha.at(slot) <= 0.f) continue;
    auto sk = s.skin.find(slot);
    if (sk == s.skin.end() || !sk->second.count(name)) continue;
    const auto& a = sk->second.at(name);
    auto reg = s.regions.find(name);
    if (reg == s.regions.end()) continue;
    Canvas piece = s.pages[s.regionPage.at(name)].crop(reg->second);
    auto [bx, by] = s.slotBone.at(slot);
    double cx = bx + a[0], cy = by + a[1];
    // Skeleton y points up and canvas y down, hence the minus and the top edge at cy + height / 2.
    // With scale 0.5, feet at (128, 500), centre (0, 100) and size 40 x 60, the corner is (118,
    // 435). Dividing by the region width undoes any scaling in the atlas.
    c.draw(piece, x + (cx - a[2] / 2) * scale, y - (cy + a[3] / 2) * scale, scale * a[2] / reg->second.w);
  }
}

}  // namespace artgen
