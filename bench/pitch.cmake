pulvano_add_benchmark(bench_pitch SOURCES bench_pitch.cpp LIBS pulvano_pitch pulvano_tuner)
target_include_directories(bench_pitch PRIVATE ${PROJECT_SOURCE_DIR}/tests/pitch)
# Sampled notes are rendered once into the build folder and kept there for the next run.
target_compile_definitions(bench_pitch PRIVATE PULVANO_PITCH_RENDERS="${CMAKE_BINARY_DIR}/pitch-renders")
