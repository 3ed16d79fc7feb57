pulvano_add_benchmark(bench_led_dial SOURCES ${PROJECT_SOURCE_DIR}/tests/widgets/bench_led_dial.cpp
  LIBS pulvano_widgets)
