#pragma once
// hemline-tool subcommands. Each tools/*_command.cpp registers its commands with
// HEMLINE_TOOL_COMMAND; main() dispatches on the first argument.
#include <functional>
#include <string>
#include <vector>

namespace hemline::tools {

using Args = std::vector<std::string>;

struct ToolCommand {
  std::string name;                          // first word after "hemline-tool", e.g. "tables"
  std::string summary;                       // one line for the usage text
  std::function<int(const Args& args)> run;  // args after the command word; returns the exit status
};

std::vector<ToolCommand>& Commands();

struct ToolCommandRegistration {
  explicit ToolCommandRegistration(ToolCommand command) { Commands().push_back(std::move(command)); }
};

// Small helpers for the subcommands' own argument parsing.
// Returns the value after `flag` ("--table NAME"), or `fallback` when absent.
std::string FlagValue(const Args& args, const std::string& flag, const std::string& fallback = "");
bool HasFlag(const Args& args, const std::string& flag);
// Arguments that are neither flags nor flag values. `valueFlags` lists the flags that take a value.
Args Positional(const Args& args, const std::vector<std::string>& valueFlags);

struct Subcommand {
  std::string name;  // e.g. "dump" in "hemline-tool tables dump"
  int (*run)(const Args& args);
};
// Runs the subcommand args[0] names with the arguments after it; with none, or an
// unknown one, prints `usage` to stderr and returns 2.
int RunSubcommand(const Args& args, const char* usage, const std::vector<Subcommand>& subcommands);

}  // namespace hemline::tools

#define HEMLINE_TOOL_CONCAT_INNER(a, b) a##b
#define HEMLINE_TOOL_CONCAT(a, b) HEMLINE_TOOL_CONCAT_INNER(a, b)
#define HEMLINE_TOOL_COMMAND(...)                                       \
  static ::hemline::tools::ToolCommandRegistration HEMLINE_TOOL_CONCAT( \
      kToolCommand, __LINE__){::hemline::tools::ToolCommand{__VA_ARGS__}};
