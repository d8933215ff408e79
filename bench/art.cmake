# How long drawing the sample game's pictures takes, whole and by kind of work.
hemline_benchmark(bench_art LIBS hemline_artgen_core)
