// "hemline-tool server ...": operator commands against the game server's storage.
#include <iostream>

#include "server/admin.h"
#include "tools/tool_command.h"

namespace {

int RunServer(const hemline::tools::Args& args) { return hemline::server::RunAdminCommand(args, std::cout, std::cerr); }

}  // namespace

HEMLINE_TOOL_COMMAND("server", "game server admin: coupons, mail, notices, blocks, maintenance, cash log", RunServer)
