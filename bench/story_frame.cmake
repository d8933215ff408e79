# The story screen: one frame of a staged scene, and a long jump.
hemline_benchmark(bench_story_frame LIBS hemline_app)
