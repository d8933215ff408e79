# The wardrobe: switching a lead's outfit, and one frame of the fitting room's
# goods list scrolling at 100 and 10,000 goods.
hemline_benchmark(bench_wardrobe LIBS hemline_app)
target_compile_definitions(bench_wardrobe PRIVATE HEMLINE_BUILT_CONTENT_DIR="${HEMLINE_BUILT_CONTENT_DIR}")
