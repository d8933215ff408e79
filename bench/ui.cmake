# Toolkit costs: a scrolling recycling list of 10,000 rows, Korean paragraph layout.
hemline_benchmark(bench_ui LIBS hemline_platform)
