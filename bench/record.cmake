# Saved-form writing and reading of a large player record (every story and wear
# of the sample game, four characters with 50 posts each).
hemline_benchmark(bench_record LIBS hemline_data)
