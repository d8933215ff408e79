# Skeletal characters: reading an export, posing, drawing a stage of three.
hemline_benchmark(bench_skeleton LIBS hemline_platform)
