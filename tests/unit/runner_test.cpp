// Handlers run from inside a handler (a selection set by code, a page
// routine called by a window) belong to the outermost run: they run at
// once, and whatever goes wrong in them is reported once, at its end.

#include "runner.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "errors.h"
#include "fpflags.h"
#include "ui.h"

namespace {

using korvan::CalcError;
using korvan::HandlerRunner;

// Reports go into the same log as the handlers' steps, so that the log
// shows when each report appeared.
class LoggingUi : public korvan::UiServices {
 public:
  explicit LoggingUi(QStringList& log) : log_(log) {}
  void errorBox(const QString& text) override { log_ << "box: " + text; }
  void errorReport(const QString& text) override { log_ << "error: " + text; }
  void openHelp(int) override {}
  bool openUrl(const QString&) override { return true; }
  void message(const QString& text) override { log_ << "message: " + text; }
  void endProgram() override {}

 private:
  QStringList& log_;
};

// Read at run time, so the division happens when the handler runs.
volatile double zero = 0.0;
void divideByZero() {
  volatile double quotient = 1.0 / zero;
  (void)quotient;
}

class NestedHandlers : public ::testing::Test {
 protected:
  NestedHandlers() { korvan::clearFloatFlags(); }
  QStringList log;
  LoggingUi ui{log};
  HandlerRunner runner{ui};
};

TEST_F(NestedHandlers, InnerHandlerRunsAtOnceInsideTheOuter) {
  runner.run([&] {
    log << "outer";
    runner.run([&] { log << "inner"; });
    log << "outer end";
  });
  EXPECT_EQ(log, (QStringList{"outer", "inner", "outer end"}));
}

TEST_F(NestedHandlers, ErrorInsideEndsTheWholeChainWithOneReport) {
  runner.run([&] {
    runner.run([&] {
      runner.run([&] {
        log << "innermost";
        throw CalcError("Fehler innen");
      });
      log << "inner end";
    });
    log << "outer end";
  });
  EXPECT_EQ(log, (QStringList{"innermost", "error: Fehler innen"}));
}

TEST_F(NestedHandlers, FlagRaisedInsideIsReportedOnceAtTheOuterEnd) {
  runner.run([&] {
    runner.run([&] {
      divideByZero();
      log << "inner end";
    });
    runner.run([&] { log << "second inner"; });
    log << "outer end";
  });
  EXPECT_EQ(log, (QStringList{"inner end", "second inner", "outer end", "error: Gleitkommadivision durch Null"}));
}

TEST_F(NestedHandlers, RunnerIsUsableAgainAfterAnError) {
  for (int round = 0; round < 2; ++round) {
    log.clear();
    EXPECT_NO_THROW(runner.run([&] { runner.run([] { throw CalcError("Fehler"); }); }));
    EXPECT_NO_THROW(runner.run([&] { runner.run([] { divideByZero(); }); }));
    // A clean chain after the failures: nothing left over is reported.
    EXPECT_NO_THROW(runner.run([&] {
      runner.run([&] { log << "inner"; });
      log << "outer end";
    }));
    EXPECT_EQ(log, (QStringList{"error: Fehler", "error: Gleitkommadivision durch Null", "inner", "outer end"}))
        << "round " << round;
  }
}

// Tasks left for the end of a handler run once the outermost handler has
// ended, after its error report; outside a handler they run at once.
TEST_F(NestedHandlers, TasksAfterTheHandlerRunWhenTheOutermostEnds) {
  runner.afterHandler([&] { log << "idle task"; });
  runner.run([&] {
    runner.afterHandler([&] { log << "task"; });
    runner.run([&] {
      runner.afterHandler([&] {
        log << "inner task";
        runner.afterHandler([&] { log << "task of a task"; });
      });
      log << "inner end";
    });
    divideByZero();
    log << "outer end";
  });
  EXPECT_EQ(log, (QStringList{"idle task", "inner end", "outer end", "error: Gleitkommadivision durch Null", "task",
                              "inner task", "task of a task"}));
  log.clear();
  runner.run([&] { log << "next"; });
  EXPECT_EQ(log, QStringList{"next"});
}

}  // namespace
