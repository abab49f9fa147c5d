// The finished reference pocket as a mesh: the volumes, the mesh without and
// with colours, and the binary STL written to a file, at the window sizes
// "groß" and "XXL", each as the program makes them (from the blank and the
// columns the run cleared). The whole `simulate --stl` process: bench/teilnetz.sh.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Referenztasche.h"
#include "files/StlDatei.h"

namespace {

using namespace tessaro;

Fenstergroesse Groesse(const benchmark::State& state) {
  return state.range(0) == 0 ? Fenstergroesse::Gross : Fenstergroesse::XXL;
}

void Volumen(benchmark::State& state) {
  Tasche t(Groesse(state));
  for (auto _ : state) benchmark::DoNotOptimize(t.st->werkstueck.Volumen());
}
BENCHMARK(Volumen)->Arg(0)->Arg(1)->ArgName("xxl")->Unit(benchmark::kMillisecond);

// arg 1: with colours, as the 3D view builds it.
void Netz(benchmark::State& state) {
  Tasche t(Groesse(state));
  std::size_t dreiecke = 0;
  for (auto _ : state) dreiecke = t.st->werkstueck.Netz(state.range(1) == 1).dreiecke.size();
  state.counters["Dreiecke"] = static_cast<double>(dreiecke);
}
BENCHMARK(Netz)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"xxl", "farbig"})
    ->Unit(benchmark::kMillisecond);

// The mesh and the file, as `simulate --stl` makes them after the run.
void NetzUndStl(benchmark::State& state) {
  Tasche t(Groesse(state));
  char name[] = "/tmp/teilnetzXXXXXX";
  const int fd = mkstemp(name);
  close(fd);
  std::string fehler;
  for (auto _ : state)
    if (!StlSchreiben(t.st->werkstueck.Netz(false), name, fehler))
      state.SkipWithError(fehler.c_str());
  unlink(name);
}
BENCHMARK(NetzUndStl)->Arg(0)->Arg(1)->ArgName("xxl")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
