#pragma once
// `hemline-tool story coverage`: the rows and options the recorded story runs reached.
#include "tools/tool_command.h"

namespace hemline::tools {

int RunStoryCoverage(const Args& args);

}  // namespace hemline::tools
