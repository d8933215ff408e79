# Whole-process benchmark of hemline-server under wrk on loopback (not run by the tests):
#   cmake --build build --target bench_server
add_custom_target(bench_server
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/server.sh $<TARGET_FILE:hemline-server> ${CMAKE_BINARY_DIR}/bench-server
  DEPENDS hemline-server
  USES_TERMINAL
  COMMENT "hemline-server under wrk: SQLite group commit, SQLite one commit per save, PostgreSQL")
