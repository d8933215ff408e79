# Whole-process benchmark of hemline-server under wrk on loopback (not run by the tests):
#   cmake --build build --target bench_server
# hemline_slow_sync is the slow-disk shim (LD_PRELOAD) the benchmark runs one pass under.
add_library(hemline_slow_sync MODULE ${CMAKE_CURRENT_SOURCE_DIR}/slow_sync.c)
target_link_libraries(hemline_slow_sync PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(hemline_slow_sync PROPERTIES PREFIX "")
add_custom_target(bench_server
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/server.sh $<TARGET_FILE:hemline-server> ${CMAKE_BINARY_DIR}/bench-server
          $<TARGET_FILE:hemline_slow_sync>
  DEPENDS hemline-server hemline_slow_sync
  USES_TERMINAL
  COMMENT "hemline-server under wrk: SQLite group commit against one commit per save (machine disk and slow disk), PostgreSQL")
