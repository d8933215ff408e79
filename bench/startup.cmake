# Fresh-process start-up: the whole table load, one new process per sample,
# against a bare simdjson parse of the same files.
hemline_benchmark(startup LIBS hemline_tables hemline_synthetic_tables)
