/*
 * Removes what a test storage left behind, first the PostgreSQL schema named in its URL and then
 * its folder, and runs the ServerTest cases once per engine. Cleanup is best effort: failures are
 * ignored.
 */
#include "server_fixture.h"

#include <libpq-fe.h>

#include <filesystem>

namespace hemline::server::testing {

void DropTestStorage(const TestStorage& storage) {
  if (storage.engine == "postgresql") {
    auto at = storage.url.find("schema=");
    std::string schema = storage.url.substr(at + 7);
    // Cuts the ? or & before schema= too, leaving the plain connection URL.
    std::string base = storage.url.substr(0, at - 1);
    if (PGconn* c = PQconnectdb(base.c_str())) {
      if (PQstatus(c) == CONNECTION_OK) PQclear(PQexec(c, "SET client_min_messages TO warning"));
      if (PQstatus(c) == CONNECTION_OK) PQclear(PQexec(c, ("DROP SCHEMA IF EXISTS " + schema + " CASCADE").c_str()));
      PQfinish(c);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(storage.dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace hemline::server::testing
