// The analysis window's drawings painted at full size, as a repaint of the
// window paints them: the frequency plot and the Smith chart of a Pi
// network's sweep.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "analysis_window.h"
#include "bench_program.h"
#include "windows/smith_chart.h"
#include "windows/sweep_plot.h"

namespace {

using namespace korvan;

// Times only the painting: the sweep with the requested number of points is made once, before the
// loop, and both drawings read it from the program's analysis window.
void BM_AnalysisDrawings(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  program.mainWindow().button("Pi_B_Analyse").click();
  Edit& points = program.form("Analyse").edit("AN_E_Punkte");
  points.setUserText(QString::number(state.range(0)));
  points.pressEnter();
  gui::SweepPlot plot(program.analysis());
  gui::SmithChart chart(program.analysis());
  plot.resize(640, 560);
  chart.resize(560, 560);
  // Wide enough for both drawings side by side: 640 for the plot plus 560 for the chart, which is
  // therefore painted from x = 640.
  QImage image(QSize(1200, 560), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    plot.render(&image);
    chart.render(&image, QPoint(640, 0));
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_AnalysisDrawings)->Arg(401)->Arg(10001)->ArgName("points")->Unit(benchmark::kMillisecond);

// Dragging the marker: one step and the repaint of both drawings.
void BM_AnalysisMarkerStep(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  program.mainWindow().button("Pi_B_Analyse").click();
  Edit& points = program.form("Analyse").edit("AN_E_Punkte");
  points.setUserText(QStringLiteral("10001"));
  points.pressEnter();
  AnalysisWindow& analysis = program.analysis();
  gui::SweepPlot plot(analysis);
  gui::SmithChart chart(analysis);
  plot.resize(640, 560);
  chart.resize(560, 560);
  QImage image(QSize(1200, 560), QImage::Format_ARGB32_Premultiplied);
  int index = 0;
  for (auto _ : state) {
    // The modulus must equal the point count entered above, which keeps the index within 0 to
    // 10000. As 37 and 10001 share no factor, every point is visited before one repeats; after
    // 9990 comes 10027 - 10001 = 26.
    index = (index + 37) % 10001;
    analysis.setMarkerIndex(index);
    plot.render(&image);
    chart.render(&image, QPoint(640, 0));
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_AnalysisMarkerStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before the QApplication is created, which picks its platform then; offscreen
  // lets the run do without a display. The widgets in the benchmarks in turn need the application
  // to exist first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
