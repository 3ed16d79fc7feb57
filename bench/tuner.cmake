pulvano_add_benchmark(bench_pluck SOURCES bench_pluck.cpp LIBS pulvano_tuner)
