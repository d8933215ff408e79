// hemline-tool story graph SCRIPT --content DIR [--out FILE.dot|FILE.svg]:
// the branch structure of one story script as a Graphviz graph. Rows are
// nodes; edges follow the story player: the next row, a choice's options to
// their arrivals, a factor gate's pass (into the gated rows) and fail (its
// departure), and plain jumps from a departure to its arrival.
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/content_files.h"
#include "tools/story_coverage_command.h"
#include "tools/tool_command.h"

// POSIX leaves it to the program to declare this variable; posix_spawnp needs it to hand the
// environment on to dot.
extern char** environ;

namespace hemline::tools {
namespace {

using nlohmann::json;

// One script row reduced to what the graph needs. On a choice row, options and departures run in
// parallel: the departure at index k belongs to the option at index k.
struct Node {
  int id;               // row id, 1-based
  std::string speaker;  // speaker column (Korean unless --en)
  std::string text;
  std::vector<std::string> options;
  std::vector<std::string> departures;
  std::vector<std::string> arrivals;
  std::string point;
  bool hasEffects = false;
};

// Escapes a label for a DOT double-quoted string, cut to a readable length.
std::string Label(const std::string& text, size_t maxBytes = 48) {
  std::string cut = text;
  if (cut.size() > maxBytes) {
    // Backs up while the first byte to be dropped is a UTF-8 continuation byte. With a limit of
    // 48, one ASCII letter followed by three-byte Korean characters puts byte 48 inside the
    // character that starts at 46, so the cut moves to 46.
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(cut[n]) & 0xC0) == 0x80) --n;  // keep UTF-8 whole
    cut = cut.substr(0, n) + "…";
  }
  // Escaping follows the cut, so the cut cannot separate a backslash from the character it
  // escapes. The result may therefore be longer than maxBytes.
  std::string out;
  for (char ch : cut) {
    if (ch == '"' || ch == '\\') out += '\\';
    if (ch == '\n') {
      out += "\\n";
      continue;
    }
    out += ch;
  }
  return out;
}

std::vector<Node> ReadNodes(const ContentFile& file, bool english) {
  std::vector<Node> nodes;
  for (size_t i = 0; i < file.rows.size(); ++i) {
    const json& r = file.rows[i];
    Node n;
    n.id = int(i + 1);
    // A row that is not an object still yields a node with just its number, which keeps ids equal
    // to row positions.
    if (r.is_object()) {
      n.speaker = Cell(r, english ? "name_en" : "name");
      n.options = SplitBar(Cell(r, english ? "ment_en" : "ment"));
      // The text is kept only for a row with a single part; the options of a choice appear on its
      // edges instead.
      n.text = n.options.size() == 1 ? n.options[0] : "";
      n.point = Cell(r, "point");
      // Each item has the form type#sub, split at the first '#': "101#A" is a departure with tag A
      // and "102#A" is the arrival it leads to. Items of other types are not kept, but they do set
      // hasEffects, which decides whether a row with a point is a gate.
      for (const auto& item : SplitBar(Cell(r, "effect"))) {
        size_t hash = item.find('#');
        if (hash == std::string::npos) continue;
        n.hasEffects = true;
        const std::string type = item.substr(0, hash), sub = item.substr(hash + 1);
        if (type == "101") n.departures.push_back(sub);
        if (type == "102") n.arrivals.push_back(sub);
      }
    }
    nodes.push_back(std::move(n));
  }
  return nodes;
}

// The row a departure lands on: the first arrival of the tag at or after the
// departing row; 1 (the story restarts) when there is none.
int Arrival(const std::vector<Node>& nodes, const Node& from, const std::string& tag) {
  // Nodes are in id order, so the first match is the nearest one. The departing row itself is
  // included in the search.
  for (const auto& n : nodes)
    if (n.id >= from.id)
      for (const auto& a : n.arrivals)
        if (a == tag) return n.id;
  return 1;
}

std::string Dot(const std::string& name, const std::vector<Node>& nodes) {
  std::ostringstream dot;
  dot << "digraph \"" << Label(name) << "\" {\n"
      << "  rankdir=TB;\n  node [shape=box, style=\"rounded,filled\", fillcolor=\"#fff7f2\", fontname=\"NanumGothic\", "
         "fontsize=10];\n"
      << "  edge [fontname=\"NanumGothic\", fontsize=9];\n";
  for (const auto& n : nodes) {
    std::string label = std::to_string(n.id);
    if (!n.speaker.empty()) label += " " + n.speaker;
    if (!n.text.empty()) label += ": " + n.text;
    // A gate needs both a point and an effect; a point alone leaves an ordinary row. A row can be
    // choice and gate at once: it is then drawn in the choice style but gets the gate's edges.
    const bool choice = n.options.size() > 1, gate = !n.point.empty() && n.hasEffects;
    if (choice) label += "  [choice]";
    if (gate) label += "  [gate " + n.point + "]";
    // The parts are escaped here, after joining, and nowhere earlier, since a second pass would
    // double the backslashes. The limit of 72 bytes covers number, speaker and text together.
    dot << "  r" << n.id << " [label=\"" << Label(label, 72) << "\"";
    if (choice) dot << ", fillcolor=\"#ffe1cc\", shape=hexagon";
    else if (gate) dot << ", fillcolor=\"#e3f0ff\", shape=diamond";
    else if (!n.arrivals.empty()) dot << ", fillcolor=\"#e8f6e8\"";
    dot << "];\n";
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    const bool last = i + 1 == nodes.size();
    // Empty for the last row, so each edge to the next row is guarded by last.
    const std::string next = last ? "" : "r" + std::to_string(nodes[i + 1].id);
    const bool choice = n.options.size() > 1, gate = !n.point.empty() && n.hasEffects;
    if (gate) {
      // Pass: the gated rows follow; fail: the departure leads past them.
      if (!last) dot << "  r" << n.id << " -> " << next << " [label=\"pass\", color=\"#2f7d32\"];\n";
      // A gate uses its last departure for the fail edge, where a plain jump uses its first.
      if (!n.departures.empty())
        dot << "  r" << n.id << " -> r" << Arrival(nodes, n, n.departures.back())
            << " [label=\"fail\", color=\"#c62828\", style=dashed];\n";
      continue;
    }
    if (!n.departures.empty()) {
      if (choice) {
        // Pairs options with departures by index and stops at the shorter list. The labels count
        // from 1, unlike the coverage report, which counts options from 0.
        for (size_t k = 0; k < n.options.size() && k < n.departures.size(); ++k)
          dot << "  r" << n.id << " -> r" << Arrival(nodes, n, n.departures[k]) << " [label=\"" << k + 1 << ". "
              << Label(n.options[k], 30) << "\", color=\"#e0621b\"];\n";
      } else {
        // A jump replaces the step to the next row, so no edge to that row is drawn.
        dot << "  r" << n.id << " -> r" << Arrival(nodes, n, n.departures[0]) << " [label=\"jump\", style=dashed];\n";
      }
      continue;
    }
    // Without departures all options go on to the next row; parallel edges keep each option's text
    // visible.
    if (choice && !last) {
      for (size_t k = 0; k < n.options.size(); ++k)
        dot << "  r" << n.id << " -> " << next << " [label=\"" << k + 1 << ". " << Label(n.options[k], 30) << "\"];\n";
      continue;
    }
    if (!last) dot << "  r" << n.id << " -> " << next << ";\n";
  }
  dot << "}\n";
  return dot.str();
}

// Runs Graphviz's dot with an argument vector, the DOT text on its input.
bool WriteSvg(const std::string& dotText, const std::string& outPath) {
  int in[2];
  if (pipe(in) != 0) return false;
  // No shell is involved, so spaces or quotes in outPath reach dot unchanged.
  std::vector<std::string> args = {"dot", "-Tsvg", "-o", outPath};
  std::vector<char*> argv;
  // The pointers refer to the strings in args, so args must not change or go away before the
  // spawn. The list has to end with a null pointer.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  // The child must not keep the write end of its own input pipe, or it would never see the end of
  // the input.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  pid_t pid = 0;
  // Finds dot through PATH and returns an error number directly, 0 meaning that the child was
  // started.
  int rc = posix_spawnp(&pid, "dot", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent only writes; the child has its own copy of the read end.
  close(in[0]);
  if (rc != 0) {
    close(in[1]);
    return false;
  }
  size_t written = 0;
  // A write to a pipe may accept only part of the data, so the loop goes on from what was taken
  // and gives up on an error.
  while (written < dotText.size()) {
    ssize_t n = write(in[1], dotText.data() + written, dotText.size() - written);
    if (n <= 0) break;
    written += size_t(n);
  }
  // Closing the pipe is what tells dot that its input is complete. It has to come before waitpid,
  // or parent and child would wait for each other.
  close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Success needs all of the text delivered as well as a normal exit with code 0.
  return written == dotText.size() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunStory(const Args& args) {
  // Handed over before any argument parsing here, because coverage has its own value flags and
  // this command's list would misread the value of --html as a positional argument.
  if (!args.empty() && args[0] == "coverage") return RunStoryCoverage(Args(args.begin() + 1, args.end()));
  const Args positional = Positional(args, {"--content", "--out"});
  if (positional.size() != 2 || positional[0] != "graph") {
    std::cerr << "usage: hemline-tool story graph SCRIPT --content DIR [--out FILE.dot|FILE.svg] [--en]\n"
                 "  prints the script's branch structure as Graphviz DOT; an --out ending in .svg is drawn with dot\n"
                 "       hemline-tool story coverage FILE... --content DIR [--html OUT] [--en] [--require-all PREFIX]\n"
                 "  the rows and options the game's --coverage runs reached\n";
    return 2;
  }
  const std::string name = positional[1];
  ContentFiles content = LoadContentFiles(FlagValue(args, "--content", "content"));
  const ContentFile* file = content.Find(name);
  if (!file) {
    std::cerr << "hemline-tool story graph: no script \"" << name << "\" in " << content.root << "\n";
    return 1;
  }
  if (!file->isArray) {
    // A file that failed to parse and one that parsed to something other than an array both end up
    // here; parseError tells them apart.
    std::cerr << "hemline-tool story graph: " << file->path << " is not a script ("
              << (file->parseError.empty() ? "not an array" : file->parseError) << ")\n";
    return 1;
  }
  const std::string dot = Dot(name, ReadNodes(*file, HasFlag(args, "--en")));
  const std::string out = FlagValue(args, "--out");
  if (out.empty()) {
    std::cout << dot;
    return 0;
  }
  // The length test asks for at least one character before the ending. The match is
  // case-sensitive, and any other name receives the DOT text itself.
  if (out.size() > 4 && out.compare(out.size() - 4, 4, ".svg") == 0) {
    if (!WriteSvg(dot, out)) {
      std::cerr << "hemline-tool story graph: Graphviz dot could not draw " << out << "\n";
      return 1;
    }
    return 0;
  }
  std::ofstream(out) << dot;
  return 0;
}

}  // namespace

HEMLINE_TOOL_COMMAND("story",
                     "story graph SCRIPT --content DIR: branch structure as DOT or SVG; story coverage FILE...: rows "
                     "and options reached",
                     RunStory)

}  // namespace hemline::tools
