// hemline-tool story coverage FILE... --content DIR [--html OUT] [--en] [--require-all PREFIX]:
// which rows of each story script the recorded runs showed and which options they never took.
// FILE is what the game's --coverage FILE appends (see story/story_coverage.h); several runs'
// files add up.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/content_files.h"
#include "tools/story_coverage_command.h"
#include "tools/tool_command.h"

namespace hemline::tools {
namespace {

// What all the coverage files together say about one script. The two members are filled by
// different lines: a "-" line marks a row as shown, while a "choice K" line records just the
// option, so a row known only from a choice line still counts as not shown.
struct Seen {
  std::set<int> rows;                  // 1-based row positions shown
  std::map<int, std::set<int>> taken;  // row -> options taken there
};

// A copy of one script's rows in file order. Row numbers elsewhere are 1-based, so row n is rows[n
// - 1].
struct Script {
  std::string name;
  std::vector<nlohmann::json> rows;
};

// Reads the coverage lines; returns false with a message naming the file and line on a bad one.
bool ReadCoverage(const std::string& path, std::map<std::string, Seen>& seen, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Blank lines are skipped but still counted, so the number in an error message matches the
    // file.
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string script, rowText, what;
    // The third read has no tab delimiter and takes the rest of the line. For example
    // "intro<tab>4<tab>choice 1" gives script "intro", row 4 and option 1.
    if (!std::getline(fields, script, '\t') || !std::getline(fields, rowText, '\t') || !std::getline(fields, what)) {
      error = path + ":" + std::to_string(number) + ": expected SCRIPT<tab>ROW<tab>- or choice K";
      return false;
    }
    int row = 0, option = 0;
    // std::stoi throws on text that is no number and on one too large for int. An unknown third
    // field throws here too, so all three cases end in the same message.
    try {
      row = std::stoi(rowText);
      if (what.rfind("choice ", 0) == 0) option = std::stoi(what.substr(7));
      else if (what != "-") throw std::invalid_argument(what);
    } catch (const std::exception&) {
      error = path + ":" + std::to_string(number) + ": expected SCRIPT<tab>ROW<tab>- or choice K";
      return false;
    }
    // The lookup creates the entry on first use and finds it again for later lines and files,
    // which is how several runs add up. Sets make repeated visits harmless.
    Seen& s = seen[script];
    if (what == "-") s.rows.insert(row);
    else s.taken[row].insert(option);
  }
  return true;
}

// "3-5, 9" from {3, 4, 5, 9}.
std::string Ranges(const std::vector<int>& rows) {
  std::string out;
  // Expects ascending rows without duplicates. Each pass takes one run: j moves to the last row
  // that continues from rows[i], the run is written, and i jumps past it. A run of one gets no
  // dash, and an empty list gives an empty string.
  for (size_t i = 0; i < rows.size();) {
    size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(rows[i]);
    if (j > i) out += "-" + std::to_string(rows[j]);
    i = j + 1;
  }
  return out;
}

// Walks both strings together, comparing digit runs as numbers and other characters one by one. It
// returns false for equal strings, as std::sort requires of its comparison.
bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // The cast matters for UTF-8 names: std::isdigit is undefined for negative values, which a
    // plain char can hold.
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
      // The longer run of digits is taken as the larger number, so no conversion is needed and
      // long runs cannot overflow: "2" sorts before "10" because one digit is fewer than two.
      // Leading zeros count as digits, so "02" sorts after "9".
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One string ended with no difference found, so the one with less left comes first: "a" before
  // "a1".
  return a.size() - i < b.size() - j;
}

// Escapes character by character in one pass, so the ampersand of an inserted entity is not
// escaped again. Quotes are covered because script names also go into id and href attributes.
std::string Html(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

}  // namespace

int RunStoryCoverage(const Args& args) {
  // --en is not listed because it takes no value; a file name right after it is still read as a
  // file.
  const Args files = Positional(args, {"--content", "--html", "--require-all"});
  if (files.empty()) {
    std::cerr << "usage: hemline-tool story coverage FILE... --content DIR [--html OUT] [--en] [--require-all PREFIX]\n"
                 "  prints per script the rows the recorded runs showed out of all rows and the options never\n"
                 "  taken; --html writes a page with the unvisited rows marked; --require-all fails (exit 1)\n"
                 "  when a script whose name starts with PREFIX has a row no run showed\n";
    return 2;
  }
  std::map<std::string, Seen> seen;
  for (const std::string& f : files) {
    std::string error;
    if (!ReadCoverage(f, seen, error)) {
      std::cerr << "hemline-tool story coverage: " << error << "\n";
      return 1;
    }
  }
  const bool english = HasFlag(args, "--en");
  // Without --content the folder "content" under the working directory is used.
  const ContentFiles content = LoadContentFiles(FlagValue(args, "--content", "content"));
  std::vector<Script> scripts;
  for (const auto& [name, file] : content.files)
    if (file.isArray && !file.rows.empty() && file.rows[0].is_object() && file.rows[0].contains("ment") &&
        file.rows[0].contains("talkType"))
      scripts.push_back({name, file.rows});
  // mainstory_2 before mainstory_10: the numbers in a name compare as numbers.
  std::sort(scripts.begin(), scripts.end(),
            [](const Script& a, const Script& b) { return NaturalLess(a.name, b.name); });
  if (scripts.empty()) {
    std::cerr << "hemline-tool story coverage: no story scripts in " << content.root << "\n";
    return 1;
  }
  // A recorded name that the content lacks causes only a warning. It adds nothing to the totals,
  // because the loop below goes over the content's scripts and not over the recorded ones.
  for (const auto& [name, s] : seen)
    if (!content.Find(name))
      std::cerr << "hemline-tool story coverage: warning: no script \"" << name << "\" in the content\n";

  const std::string require = FlagValue(args, "--require-all");
  bool missing = false;
  size_t allRows = 0, allShown = 0;
  std::ostringstream page;
  page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Story coverage</title><style>\n"
          "body{font-family:sans-serif;margin:2em;color:#333}h2{margin-top:1.5em}table{border-collapse:collapse}"
          "td{padding:2px 8px;border-bottom:1px solid #eee;vertical-align:top}.missed{background:#ffd9d9}"
          ".missed td:first-child::after{content:\" not shown\";color:#b00;font-size:80%}"
          ".untaken{color:#b00;font-weight:bold}.full{color:#2f7d32}.part{color:#b00}\n"
          "</style></head><body>\n<h1>Story coverage</h1>\n";
  // The list of links and the tables grow in the same loop but in separate streams, so the whole
  // list can be placed above the first table.
  std::ostringstream index, body;
  for (const Script& script : scripts) {
    // For a script no run mentioned, this lookup inserts an empty entry, so all its rows come out
    // as not shown.
    const Seen& s = seen[script.name];
    std::vector<int> unshown;
    std::vector<std::string> untaken;
    const int count = static_cast<int>(script.rows.size());
    for (int row = 1; row <= count; ++row) {
      if (!s.rows.count(row)) unshown.push_back(row);
      // A text that splits into two or more parts is a choice; any other row has no options to
      // report.
      const std::vector<std::string> options = SplitBar(Cell(script.rows[row - 1], english ? "ment_en" : "ment"));
      if (options.size() < 2) continue;
      auto it = s.taken.find(row);
      // Options count from 0 here, matching the K of the coverage lines. With no entry for the
      // row, all its options are listed as never taken.
      for (size_t k = 0; k < options.size(); ++k)
        if (it == s.taken.end() || !it->second.count(static_cast<int>(k)))
          untaken.push_back("row " + std::to_string(row) + " option " + std::to_string(k) + " \"" + options[k] + "\"");
    }
    // Counted from the script's own rows, so a recorded row number past the end of the script
    // cannot raise the result: 10 rows with 3 unshown give 7.
    const int shown = count - static_cast<int>(unshown.size());
    allRows += count;
    allShown += shown;
    // The result is only remembered here, so the full report and the page still come out before
    // the command fails. The empty test is needed because each name starts with an empty prefix.
    if (!require.empty() && script.name.rfind(require, 0) == 0 && !unshown.empty()) missing = true;
    std::cout << script.name << ": " << shown << "/" << count << " rows shown";
    if (!unshown.empty()) std::cout << "; not shown: " << Ranges(unshown);
    std::cout << "\n";
    for (const std::string& u : untaken) std::cout << "  never taken: " << u << "\n";

    index << "<li><a href=\"#" << Html(script.name) << "\">" << Html(script.name) << "</a> <span class=\""
          << (unshown.empty() ? "full" : "part") << "\">" << shown << "/" << count << "</span></li>\n";
    body << "<h2 id=\"" << Html(script.name) << "\">" << Html(script.name) << ": " << shown << "/" << count
         << " rows shown</h2>\n<table>\n";
    for (int row = 1; row <= count; ++row) {
      const nlohmann::json& r = script.rows[row - 1];
      const std::vector<std::string> options = SplitBar(Cell(r, english ? "ment_en" : "ment"));
      body << "<tr" << (s.rows.count(row) ? "" : " class=\"missed\"") << "><td>" << row << "</td><td>"
           << Html(Cell(r, english ? "name_en" : "name")) << "</td><td>";
      if (options.size() < 2) {
        body << Html(options.empty() ? "" : options[0]);
      } else {
        auto it = s.taken.find(row);
        for (size_t k = 0; k < options.size(); ++k) {
          // Uses the same test as the console report above, so page and console agree on which
          // options were never taken.
          const bool taken = it != s.taken.end() && it->second.count(static_cast<int>(k));
          body << (k ? "<br>" : "") << "<span" << (taken ? "" : " class=\"untaken\"") << ">" << k << ". "
               << Html(options[k]) << (taken ? "" : " (never taken)") << "</span>";
        }
      }
      body << "</td></tr>\n";
    }
    body << "</table>\n";
  }
  std::cout << "all scripts: " << allShown << "/" << allRows << " rows shown\n";
  page << "<p>" << allShown << " of " << allRows
       << " rows shown. Rows no run showed are marked red; options no run took are in red.</p>\n<ul>\n"
       << index.str() << "</ul>\n"
       << body.str() << "</body></html>\n";
  if (const std::string out = FlagValue(args, "--html"); !out.empty()) {
    std::ofstream f(out);
    f << page.str();
    // A file that could not be opened leaves the stream in a failed state, so this test reports it
    // too.
    if (!f) {
      std::cerr << "hemline-tool story coverage: cannot write " << out << "\n";
      return 1;
    }
  }
  if (missing) {
    std::cerr << "hemline-tool story coverage: scripts starting with \"" << require << "\" have rows no run showed\n";
    return 1;
  }
  return 0;
}

}  // namespace hemline::tools
