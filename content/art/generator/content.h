// What the content names: reads the tables, scripts and layouts of a content
// folder and lists every picture, face, sound and voice line they refer to.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace artgen {

using Row = std::map<std::string, std::string>;
using Table = std::vector<Row>;

// A row's cell, "" when the row has no such column.
std::string cell(const Row& r, const std::string& col);
// A row's cell as std::stoi reads it (leading whole number), 0 when missing or not a number.
int cellInt(const Row& r, const std::string& col);

struct ContentTables {
  std::map<std::string, Table> tables;   // file name without .json -> rows
  std::map<std::string, Table> scripts;  // story and comment scripts
  std::set<std::string> layoutPictures;  // picture paths named by layouts
  const Table& table(const std::string& name) const;
  // Text of a key in the Korean or English column of the two text tables; empty when missing.
  std::string text(const std::string& key, bool english) const;
};

// Reads <contentDir>/tables, /texts, /scripts and /layouts. Missing folders
// read as empty; a file that is not a JSON array of objects throws.
ContentTables loadContent(const std::string& contentDir);

// One picture to draw: its resource path (no extension), the kind of drawing
// and the name it was derived from.
struct PictureRequest {
  std::string path;
  std::string kind;
  std::string key;
  int charId = 0;  // character the picture is about, 0 when none
  int refId = 0;   // row id behind the picture (resource, reward type, wear, grade, ...)
};

struct VoiceLine {
  std::string name;  // clip name under Sounds/Voice/
  int charId = 0;    // speaker (5 = the heroine, 0 = unknown)
  std::string korean, english;
};

struct Needs {
  std::vector<PictureRequest> pictures;  // unique by path
  std::set<std::string> faceIds;         // every face id the scripts use, plus the fixed set
  std::set<std::string> music, effects;
  std::vector<VoiceLine> voices;         // unique by name
  std::set<int> characters;              // skeletons to build
  std::set<std::string> particles;       // particle effects the scripts start
};

// Display name in a script's speaker column -> character id (0 when not a character).
int characterIdFromSpeaker(const std::string& name, const ContentTables& c);

Needs collectNeeds(const ContentTables& c);

}  // namespace artgen
