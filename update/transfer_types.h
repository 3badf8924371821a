#pragma once

// What a transfer is allowed and what it brings back (Qt Core only, so that
// the calculator can name them without linking the network code).

#include <QByteArray>
#include <QString>
#include <functional>

namespace korvan::update {

struct TransferLimits {
  qint64 maxBytes = 0;       // a body longer than this is refused
  int overallTimeoutMs = 0;  // 0: no overall limit
  // A transfer that receives fewer than stallMinBytes within any window of
  // stallWindowMs is aborted (stall or trickle).
  int stallWindowMs = 30000;
  qint64 stallMinBytes = 4096;
  int maxRedirects = 5;
};

struct TransferResult {
  enum class Outcome { Done, HttpError, Failed };
  Outcome outcome = Outcome::Failed;
  int httpStatus = 0;  // the final status when the server answered
  // Empty when done; "HTTP-Fehler: 404" for an error status; otherwise a
  // German sentence saying what failed or was refused.
  QString message;
  // The body of a text transfer.
  QByteArray body;
};

using TransferProgress = std::function<void(qint64 received, qint64 total)>;  // total -1: unknown
using TransferDone = std::function<void(const TransferResult&)>;

}  // namespace korvan::update
