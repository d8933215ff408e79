/*
 * Turns atlas text into pages and named regions, and gives the pages their pictures. ParseAtlas
 * walks the text line by line with a current page and a current region, and hands each "key:
 * values" line to ReadRegionKey when a region is open, otherwise to ReadPageKey. FinishRegion
 * works out a region's texture coordinates once its keys are read, and BuildIndex then sorts the
 * names that FindRegion searches. The key readers throw LineError on a malformed value, which
 * ParseAtlas catches and turns into a message with the line number. Textures come in a separate
 * step, through LoadAtlasTextures.
 */
#include "platform/skeleton/atlas.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/core/sprite.h"
#include "platform/core/text_files.h"

namespace hemline {
namespace {

// Splits on commas and trims each item, so "2, 3" gives "2" and "3". An empty string gives no
// items at all, which is why the key readers test values.empty() before taking values[0].
std::vector<std::string> SplitValues(const std::string& s) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream in(s);
  while (std::getline(in, item, ',')) out.emplace_back(Trim(item));
  return out;
}

struct LineError {
  std::string message;
};

// The whole string has to be consumed: "12px" stops from_chars early and throws, as do an empty
// string and a number too large for int.
int ToInt(const std::string& s, const std::string& key) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size())
    throw LineError{"\"" + key + "\" expects whole numbers, got \"" + s + "\""};
  return value;
}

// Reads exactly `count` integers of a "key:a,b,..." value.
std::vector<int> Ints(const std::vector<std::string>& values, size_t count, const std::string& key) {
  if (values.size() != count)
    throw LineError{"\"" + key + "\" expects " + std::to_string(count) + " values, got " +
                    std::to_string(values.size())};
  std::vector<int> out;
  for (const auto& v : values) out.push_back(ToInt(v, key));
  return out;
}

bool ToBool(const std::string& s, const std::string& key) {
  if (s == "true") return true;
  if (s == "false") return false;
  throw LineError{"\"" + key + "\" expects true or false, got \"" + s + "\""};
}

void ReadPageKey(AtlasPage& page, const std::string& key, const std::vector<std::string>& values) {
  if (key == "size") {
    auto v = Ints(values, 2, key);
    page.width = v[0];
    page.height = v[1];
  } else if (key == "format") {
    page.format = values.empty() ? "" : values[0];
  } else if (key == "filter") {
    if (values.size() != 2) throw LineError{"\"filter\" expects two values (min, mag)"};
    page.minFilter = values[0];
    page.magFilter = values[1];
  } else if (key == "repeat") {
    // Looks for letters rather than whole words: "xy" turns on both axes, "x" only the first, and
    // "none" contains neither letter, so both are off.
    std::string r = values.empty() ? "" : values[0];
    page.repeatX = r.find('x') != std::string::npos;
    page.repeatY = r.find('y') != std::string::npos;
  } else if (key == "pma") {
    page.premultipliedAlpha = ToBool(values.empty() ? "" : values[0], key);
  }
  // Other page keys (scale and later additions) do not change how regions are drawn.
}

void ReadRegionKey(AtlasRegion& r, const std::string& key, const std::vector<std::string>& values, bool& hasOrig) {
  if (key == "bounds") {
    auto v = Ints(values, 4, key);
    r.x = v[0], r.y = v[1], r.width = v[2], r.height = v[3];
  } else if (key == "xy") {
    auto v = Ints(values, 2, key);
    r.x = v[0], r.y = v[1];
  } else if (key == "size") {
    auto v = Ints(values, 2, key);
    r.width = v[0], r.height = v[1];
  } else if (key == "offsets") {
    auto v = Ints(values, 4, key);
    r.offsetX = v[0], r.offsetY = v[1], r.originalWidth = v[2], r.originalHeight = v[3];
    // Tells FinishRegion not to overwrite the original size; "orig" does the same, while "offset"
    // alone carries no size and leaves the flag as it is.
    hasOrig = true;
  } else if (key == "offset") {
    auto v = Ints(values, 2, key);
    r.offsetX = v[0], r.offsetY = v[1];
  } else if (key == "orig") {
    auto v = Ints(values, 2, key);
    r.originalWidth = v[0], r.originalHeight = v[1];
    hasOrig = true;
  } else if (key == "rotate") {
    // Takes a word or a number: "true" and "90" both give 90, "false" and "0" give 0. A value such
    // as "180" parses but is rejected, because FinishRegion only knows upright and quarter-turned
    // rectangles.
    std::string s = values.empty() ? "" : values[0];
    if (s == "true") r.degrees = 90;
    else if (s == "false") r.degrees = 0;
    else r.degrees = ToInt(s, key);
    if (r.degrees != 0 && r.degrees != 90) throw LineError{"\"rotate\" supports 0 or 90 degrees, got " + s};
  } else if (key == "index") {
    r.index = ToInt(values.empty() ? "" : values[0], key);
  }
  // Nine-slice "split"/"pad" and custom keys are not used by skeletal attachments.
}

// Needs the page size and all of the region's keys, so it runs when the region ends. Example: on a
// 256 x 128 page, a region at (10, 20) of 30 x 50 with degrees 90 covers 50 x 30 pixels, giving u
// = 10/256, u2 = 60/256, v = 20/128 and v2 = 50/128.
void FinishRegion(AtlasRegion& r, const AtlasPage& page, bool hasOrig) {
  // Without trim data the original picture is the region itself.
  if (!hasOrig) {
    r.originalWidth = r.width;
    r.originalHeight = r.height;
  }
  // A region packed rotated occupies height x width pixels on its page.
  float pw = page.width > 0 ? static_cast<float>(page.width) : 1.f;
  float ph = page.height > 0 ? static_cast<float>(page.height) : 1.f;
  int packedW = r.degrees == 90 ? r.height : r.width;
  int packedH = r.degrees == 90 ? r.width : r.height;
  r.u = r.x / pw;
  r.v = r.y / ph;
  r.u2 = (r.x + packedW) / pw;
  r.v2 = (r.y + packedH) / ph;
}

}  // namespace

const AtlasRegion* Atlas::FindRegion(const std::string& name) const {
  auto it = std::lower_bound(index_.begin(), index_.end(), name,
                             [](const auto& entry, const std::string& n) { return entry.first < n; });
  // lower_bound gives the first entry not less than the name, so a missing name lands on the end
  // or on a different entry.
  if (it == index_.end() || it->first != name) return nullptr;
  return &regions[static_cast<size_t>(it->second)];
}

// Has to run again after regions are added, removed or renamed, since entries hold positions in
// that vector. The stable sort keeps file order among equal names, so FindRegion returns the first
// of any duplicates.
void Atlas::BuildIndex() {
  index_.clear();
  for (size_t i = 0; i < regions.size(); ++i) index_.emplace_back(regions[i].name, static_cast<int>(i));
  std::stable_sort(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::shared_ptr<Atlas> ParseAtlas(const std::string& text, const std::string& fileName, std::string& error) {
  auto atlas = std::make_shared<Atlas>();
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  AtlasPage* page = nullptr;      // the page being read; null after a blank line
  AtlasRegion* region = nullptr;  // the region being read
  bool regionHasOrig = false;
  auto finishRegion = [&] {
    if (region && page) FinishRegion(*region, *page, regionHasOrig);
    region = nullptr;
  };
  try {
    while (std::getline(in, raw)) {
      ++lineNo;
      std::string line(Trim(raw));
      if (line.empty()) {
        // Must come before page is cleared, because finishRegion skips the region when there is no
        // page to take the size from.
        finishRegion();
        page = nullptr;
        continue;
      }
      size_t colon = line.find(':');
      // Tested before the colon, so a page name is taken whole even if it contains one. Pages are
      // added only while page is null, so growing the vector cannot leave that pointer dangling.
      if (!page) {
        // The first line after a blank one names the next page's picture.
        atlas->pages.push_back(AtlasPage{});
        page = &atlas->pages.back();
        page->name = line;
        continue;
      }
      if (colon != std::string::npos) {
        std::string key(Trim(std::string_view(line).substr(0, colon)));
        auto values = SplitValues(line.substr(colon + 1));
        if (region) ReadRegionKey(*region, key, values, regionHasOrig);
        else ReadPageKey(*page, key, values);
        continue;
      }
      // Closes the previous region before push_back, which may move the vector's elements and
      // invalidate the region pointer.
      finishRegion();
      atlas->regions.push_back(AtlasRegion{});
      region = &atlas->regions.back();
      region->name = line;
      region->page = static_cast<int>(atlas->pages.size()) - 1;
      regionHasOrig = false;
    }
    // The last region has no following line to close it.
    finishRegion();
  } catch (const LineError& e) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + e.message;
    return nullptr;
  }
  // Checks only pages that some region refers to; a page without regions may lack a size.
  for (const auto& r : atlas->regions) {
    const AtlasPage& p = atlas->pages[static_cast<size_t>(r.page)];
    if (p.width <= 0 || p.height <= 0) {
      error = fileName + ": page \"" + p.name + "\" has no size";
      return nullptr;
    }
  }
  atlas->BuildIndex();
  return atlas;
}

int LoadAtlasTextures(Atlas& atlas, const std::string& atlasFolder, const AtlasTextureLoader& loader) {
  int loaded = 0;
  for (auto& page : atlas.pages) {
    // An empty loader clears the texture of each page, and the result is then 0.
    page.texture = loader ? loader(atlasFolder.empty() ? page.name : atlasFolder + "/" + page.name) : nullptr;
    if (page.texture) ++loaded;
  }
  return loaded;
}

std::shared_ptr<Texture> LoadAtlasPageSprite(const std::string& pagePath) {
  std::string stem = pagePath;
  size_t slash = stem.find_last_of('/');
  size_t dot = stem.find_last_of('.');
  // Cuts the extension only when the last dot lies after the last slash, so "a.b/ch1" keeps its
  // folder name intact.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.erase(dot);
  auto sprite = LoadSprite(stem);
  return sprite ? sprite->texture : nullptr;
}

}  // namespace hemline
