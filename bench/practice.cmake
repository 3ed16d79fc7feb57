pulvano_add_benchmark(bench_stats_page SOURCES bench_stats_page.cpp
  LIBS pulvano_practice pulvano_widgets Qt6::Gui)
