// hemline-artgen: draws the sample game's pictures, skeletons and atlases from
// the art sources and writes the sound lists that content/sound/generate.sh plays.
#include "generate.h"
#include "sheet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {
void usage() {
  std::fprintf(stderr,
               "usage: hemline-artgen --content DIR --art DIR --out DIR [--lists DIR] [--jobs N]\n"
               "  --content  the content folder (tables, texts, scripts, layouts)\n"
               "  --art      the art sources (palette.json, characters.json, places.json, ui.json)\n"
               "  --out      the built content folder that receives Images/\n"
               "  --lists    where music.txt, effects.txt, voices.tsv and pictures.txt are written (default: --out)\n"
               "  --sheets   also write character contact sheets into this folder\n");
}
}  // namespace

// Ends with 0 on success or help, 1 when generating throws, and 2 for bad arguments, so a calling
// script can tell a usage mistake from a failed run.
int main(int argc, char** argv) {
  artgen::GenerateOptions o;
  std::string sheets;
  for (int i = 1; i < argc; ++i) {
    // Steps i onto the value, so the loop's own ++i then skips it: for `--jobs 4` the lambda
    // returns "4" and parsing resumes after it. The value is taken as it stands, even if it starts
    // with dashes.
    auto value = [&](const char* flag) -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "hemline-artgen: %s needs a value\n", flag);
        std::exit(2);
      }
      return argv[++i];
    };
    if (!std::strcmp(argv[i], "--content")) o.contentDir = value("--content");
    else if (!std::strcmp(argv[i], "--art")) o.artDir = value("--art");
    else if (!std::strcmp(argv[i], "--out")) o.outDir = value("--out");
    else if (!std::strcmp(argv[i], "--lists")) o.listDir = value("--lists");
    else if (!std::strcmp(argv[i], "--jobs")) o.jobs = std::atoi(value("--jobs").c_str());
    else if (!std::strcmp(argv[i], "--sheets")) sheets = value("--sheets");
    else if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      usage();
      return 0;
    } else {
      std::fprintf(stderr, "hemline-artgen: unknown argument %s\n", argv[i]);
      usage();
      return 2;
    }
  }
  // Checked once the whole command line is parsed, since the flags may come in any order.
  if (o.contentDir.empty() || o.artDir.empty() || o.outDir.empty()) {
    usage();
    return 2;
  }
  // Has to follow the parsing, so that --out counts wherever it stands.
  if (o.listDir.empty()) o.listDir = o.outDir;
  try {
    artgen::GenerateReport r = artgen::generateAll(o);
    // Shares the try with generateAll, so an exception here also ends with status 1, and the
    // summary line below is not printed.
    if (!sheets.empty()) artgen::writeCharacterSheets(o.outDir, o.contentDir, o.artDir, sheets);
    std::printf("hemline-artgen: %zu pictures, %zu skeletons, %zu music, %zu effects, %zu voices in %.1f s\n", r.pictures,
                r.skeletons, r.music, r.effects, r.voices, r.seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hemline-artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
