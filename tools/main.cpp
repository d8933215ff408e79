// hemline-tool: the authors' and operators' command line.
#include <algorithm>
#include <iostream>

#include "tools/tool_command.h"

namespace hemline::tools {

// The vector is constructed on the first call, so code that adds a command from a static
// initializer in another file finds a ready list in whatever order those initializers run.
std::vector<ToolCommand>& Commands() {
  static std::vector<ToolCommand> commands;
  return commands;
}

std::string FlagValue(const Args& args, const std::string& flag, const std::string& fallback) {
  // Stopping one short of the end means a flag given as the last argument has no value and yields
  // the fallback. The first occurrence of a repeated flag wins.
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == flag) return args[i + 1];
  return fallback;
}

bool HasFlag(const Args& args, const std::string& flag) {
  return std::find(args.begin(), args.end(), flag) != args.end();
}

Args Positional(const Args& args, const std::vector<std::string>& valueFlags) {
  Args positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) == 0) {
      // Steps over the flag's value as well. A flag missing from valueFlags counts as a bare
      // switch, so the argument after it stays positional.
      if (std::find(valueFlags.begin(), valueFlags.end(), a) != valueFlags.end()) ++i;
      continue;
    }
    positional.push_back(a);
  }
  return positional;
}

int RunSubcommand(const Args& args, const char* usage, const std::vector<Subcommand>& subcommands) {
  if (!args.empty()) {
    for (const Subcommand& sub : subcommands)
      if (sub.name == args[0]) return sub.run(Args(args.begin() + 1, args.end()));
  }
  std::cerr << usage;
  return 2;
}

}  // namespace hemline::tools

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: hemline-tool COMMAND [ARGS...]\n\ncommands:\n";
  // Sorts a copy, which leaves the registered list in its own order.
  auto commands = hemline::tools::Commands();
  std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
  for (const auto& c : commands) out << "  " << c.name << "\t" << c.summary << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "help") {
    PrintUsage(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? 2 : 0;
  }
  const std::string name = argv[1];
  for (const auto& command : hemline::tools::Commands()) {
    // The command receives only what follows its own name, so args[0] is its first argument.
    if (command.name == name) return command.run(hemline::tools::Args(argv + 2, argv + argc));
  }
  std::cerr << "hemline-tool: unknown command '" << name << "'\n";
  PrintUsage(std::cerr);
  return 2;
}
