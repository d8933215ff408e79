# The social-network feed on its real layout: a thread of many comments and a feed of many posts.
hemline_benchmark(bench_sns LIBS hemline_screens)
