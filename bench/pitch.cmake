pulvano_add_benchmark(bench_pitch SOURCES bench_pitch.cpp LIBS pulvano_pitch pulvano_tuner)
target_include_directories(bench_pitch PRIVATE ${PROJECT_SOURCE_DIR}/tests/pitch)
