# Start-up table load against simdjson's bare parse of the same bytes.
hemline_benchmark(table_load LIBS hemline_tables hemline_synthetic_tables)
