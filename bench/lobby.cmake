# The lobby's frame and the stage carousel's per-frame cost against its length.
hemline_benchmark(bench_lobby LIBS hemline_app)
target_compile_definitions(bench_lobby PRIVATE HEMLINE_BUILT_CONTENT_DIR="${HEMLINE_BUILT_CONTENT_DIR}")
