/*
 * Runs one HTTPS GET at a time on Qt's event loop and reports its end through a queued Done call.
 * start() creates the Job and sendRequest() connects the reply's signals; onMetaData(),
 * onReadyRead() and onFinished() then judge status, size and completeness. A redirect replaces the
 * reply but keeps the Job, so its counters and timers cover the whole chain. A job ends through
 * finish(), or without Done through discard() in the destructor. Both leave job null, so a handler
 * must not touch it after calling finish().
 */
#include "transfer.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

namespace korvan::update {

namespace {

constexpr char kAccept[] = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
constexpr char kUserAgent[] = "Mozilla/3.0 (compatible; Indy Library)";
// Bounds what Qt holds for us between two reads.
constexpr qint64 kReadBufferSize = 256 * 1024;

// The update server has no business keeping state in the client.
class NoCookieJar : public QNetworkCookieJar {
 public:
  using QNetworkCookieJar::QNetworkCookieJar;
  // Works together with the Manual cookie attributes in requestFor(): nothing is sent from here
  // and nothing is kept.
  QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
  bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// toDisplayString() leaves out a password contained in the address, so it does not end up in a
// message.
QString shown(const QUrl& url) { return url.toDisplayString(); }

// Other 3xx codes, such as 304, are not followed; onMetaData() reports them as HTTP errors.
bool isRedirectStatus(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The common network failures in the user's language; Qt's own text for the rest.
QString germanReason(QNetworkReply::NetworkError error, const QUrl& url, const QString& qtText) {
  switch (error) {
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("der Rechner %1 wurde nicht gefunden.").arg(url.host());
    case QNetworkReply::ConnectionRefusedError:
      // The authority includes a port given in the address, which matters here because a refusal
      // concerns the port and not just the host.
      return QStringLiteral("die Verbindung zu %1 wurde abgelehnt.").arg(url.authority());
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("der Server hat die Verbindung geschlossen.");
    case QNetworkReply::TimeoutError:
      return QStringLiteral("die Verbindung ist abgelaufen.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return QStringLiteral("das Netzwerk ist nicht verfügbar.");
    default:
      return qtText;
  }
}

TransferResult failed(QString message) {
  TransferResult result;
  result.outcome = TransferResult::Outcome::Failed;
  result.message = std::move(message);
  return result;
}

TransferResult httpError(int status) {
  TransferResult result;
  result.outcome = TransferResult::Outcome::HttpError;
  result.httpStatus = status;
  result.message = QStringLiteral("HTTP-Fehler: %1").arg(status);
  return result;
}

}  // namespace

// Held on the heap by Transfer, so its address stays the same for the lambdas that capture it. A
// non-null job means that a transfer is running.
struct Transfer::State {
  ServerAccess access;
  Progress progress;
  // Receives the connections of the running job and the queued Done calls;
  // deleting it cancels both.
  std::unique_ptr<QObject> context = std::make_unique<QObject>();
  std::unique_ptr<QNetworkAccessManager> manager;
  QList<QSslCertificate> systemCaCertificates;  // read once, when first needed

  struct Job {
    QUrl url;
    TransferLimits limits;
    Done done;
    // Becomes null by itself if the reply is deleted, for example together with its manager.
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QFile> file;  // null for a text transfer
    QByteArray body;
    qint64 received = 0;
    qint64 announced = -1;  // Content-Length, -1 when not sent
    // Bytes since the last stall check; onStallCheck() sets it back to 0.
    qint64 receivedInWindow = 0;
    int redirects = 0;
  };
  std::unique_ptr<Job> job;
  QTimer overallTimer;
  QTimer stallTimer;

  QNetworkAccessManager& networkManager();
  void start(const QString& path, const QString* filePath, const TransferLimits& limits, Done done);
  QNetworkRequest requestFor(const QUrl& url);
  void sendRequest();
  void onMetaData();
  void followRedirect(const QUrl& target);
  void dropReply();
  void onReadyRead();
  void onStallCheck();
  void onFinished();
  bool take(const QByteArray& chunk);
  // Ends the job: stops the reply, removes an unfinished file and queues Done.
  void finish(TransferResult result);
  // Ends the job without Done.
  void discard();
  void queueDone(Done done, TransferResult result);
};

// Creates the manager on first use, so a job refused in start() does not need one.
QNetworkAccessManager& Transfer::State::networkManager() {
  if (!manager) {
    manager = std::make_unique<QNetworkAccessManager>();
    // Overrides a proxy set for the whole application; requests go straight to the host.
    manager->setProxy(QNetworkProxy::NoProxy);
    manager->setCookieJar(new NoCookieJar(manager.get()));
    // Redirects are followed here, not by Qt: Qt 6.4 ends a reply silently
    // (status 100, no error) when a chain of redirects comes back to an
    // address it has visited.
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  }
  return *manager;
}

QNetworkRequest Transfer::State::requestFor(const QUrl& url) {
  QNetworkRequest request(url);
  request.setRawHeader("Accept", kAccept);
  request.setRawHeader("User-Agent", kUserAgent);
  // Qt would otherwise ask for gzip and inflate behind the byte limits.
  request.setRawHeader("Accept-Encoding", "identity");
  // A cached answer could name an old version, so the cache is neither read nor written.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  if (!access.extraCaCertificates.isEmpty()) {
    // Qt loads the system's certificates on demand only while the list is
    // left alone; once it is changed, they have to be in it themselves.
    if (systemCaCertificates.isEmpty()) systemCaCertificates = QSslConfiguration::systemCaCertificates();
    tls.setCaCertificates(systemCaCertificates + access.extraCaCertificates);
  }
  // Set explicitly so that a changed default configuration cannot switch the certificate check
  // off.
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  request.setSslConfiguration(tls);
  return request;
}

// A null filePath means a text transfer into Job::body. Refusals found here also go through the
// queue, so the caller's Done does not run before start() has returned.
void Transfer::State::start(const QString& path, const QString* filePath, const TransferLimits& limits, Done done) {
  if (job) {
    // The running job may be writing the very same file: leave it alone.
    queueDone(std::move(done), failed(QStringLiteral("Es läuft bereits eine Übertragung vom Update-Server.")));
    return;
  }
  QUrl url = access.base;
  // Joins with exactly one slash: a base path of /a/ and a path of b or /b both give /a/b.
  QString prefix = url.path();
  while (prefix.endsWith(u'/')) prefix.chop(1);
  url.setPath(prefix + (path.startsWith(u'/') ? path : u'/' + path));

  job = std::make_unique<Job>();
  job->url = url;
  job->limits = limits;
  job->done = std::move(done);
  // Created before anything can fail, so that every failure removes it alike.
  if (filePath) {
    job->file = std::make_unique<QFile>(*filePath);
    if (!job->file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      const QString reason = job->file->errorString();
      // discard() removes only a file that is still open, and this one never opened. It is
      // therefore dropped and removed by hand before finish() runs.
      job->file.reset();
      QFile::remove(*filePath);
      finish(failed(QStringLiteral("Die Datei %1 kann nicht angelegt werden: %2")
                        .arg(QDir::toNativeSeparators(*filePath), reason)));
      return;
    }
  }
  if (!access.base.isValid() || access.base.host().isEmpty()) {
    finish(failed(QStringLiteral("Die Adresse des Update-Servers ist ungültig: „%1“.").arg(access.base.toString())));
    return;
  }
  if (access.base.scheme() != QLatin1String("https")) {
    finish(failed(QStringLiteral("Die Adresse des Update-Servers muss mit https:// beginnen: %1").arg(shown(url))));
    return;
  }
  if (!QSslSocket::supportsSsl()) {
    finish(failed(QStringLiteral("Verschlüsselte Verbindungen sind nicht möglich: Es fehlt die TLS-Bibliothek.")));
    return;
  }

  // Started here and not in sendRequest(), so that redirects cannot buy more time: the limit
  // covers the whole chain.
  if (limits.overallTimeoutMs > 0) overallTimer.start(limits.overallTimeoutMs);
  // This timer repeats, and its first window already includes connecting and waiting for the
  // headers. Setting either limit to 0 turns the check off.
  if (limits.stallWindowMs > 0 && limits.stallMinBytes > 0) stallTimer.start(limits.stallWindowMs);
  sendRequest();
}

void Transfer::State::sendRequest() {
  QNetworkReply* reply = networkManager().get(requestFor(job->url));
  job->reply = reply;
  // Once this much lies unread, Qt stops taking data from the socket, which slows the sender
  // instead of filling memory.
  reply->setReadBufferSize(kReadBufferSize);
  // Serves as the receiver of every connection below, which lets dropReply() cut them all with one
  // disconnect.
  QObject* ctx = context.get();
  QObject::connect(reply, &QNetworkReply::metaDataChanged, ctx, [this] { onMetaData(); });
  QObject::connect(reply, &QNetworkReply::readyRead, ctx, [this] { onReadyRead(); });
  // The errors are not ignored, so the connection is given up. finish() also disconnects the
  // reply, so onFinished() does not add a second, vaguer message.
  QObject::connect(reply, &QNetworkReply::sslErrors, ctx, [this](const QList<QSslError>& errors) {
    const QString reason =
        errors.isEmpty() ? QStringLiteral("unbekannter Zertifikatsfehler") : errors.first().errorString();
    finish(failed(QStringLiteral("Die Verbindung zum Update-Server ist nicht vertrauenswürdig: %1").arg(reason)));
  });
  QObject::connect(reply, &QNetworkReply::finished, ctx, [this] { onFinished(); });
}

// Judges the answer from its headers, so that a redirect, an error status or an oversized file is
// settled before the body is stored.
void Transfer::State::onMetaData() {
  const QVariant statusValue = job->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!statusValue.isValid()) return;
  const int status = statusValue.toInt();
  if (status < 200) return;  // informational; the real answer follows
  if (isRedirectStatus(status)) {
    const QByteArray location = job->reply->rawHeader("Location");
    // A redirect status without a Location falls through and ends as an HTTP error with that
    // status.
    if (!location.isEmpty()) {
      followRedirect(job->url.resolved(QUrl::fromEncoded(location)));
      return;
    }
  }
  if (status != 200) {
    // The error page is of no use; reading it would only give the server more say.
    finish(httpError(status));
    return;
  }
  bool known = false;
  const qint64 length = job->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
  job->announced = known ? length : -1;
  // An early refusal only. A missing or too small Content-Length passes here, and take() still
  // counts the bytes that really arrive.
  if (known && length > job->limits.maxBytes) {
    finish(failed(QStringLiteral("Die Datei %1 ist größer als erlaubt (%2 Bytes angekündigt, höchstens %3).")
                      .arg(shown(job->url))
                      .arg(length)
                      .arg(job->limits.maxBytes)));
  }
}

void Transfer::State::followRedirect(const QUrl& target) {
  if (target.scheme() != QLatin1String("https")) {
    finish(
        failed(QStringLiteral("Der Update-Server leitet auf eine unverschlüsselte Adresse um: %1").arg(shown(target))));
    return;
  }
  // Counts before comparing: with maxRedirects at 5 the fifth redirect is followed and the sixth
  // is refused.
  if (++job->redirects > job->limits.maxRedirects) {
    finish(failed(QStringLiteral("Der Update-Server leitet zu oft weiter (mehr als %1 Mal), zuletzt auf %2.")
                      .arg(job->limits.maxRedirects)
                      .arg(shown(target))));
    return;
  }
  // The old reply must be cut off before the next request starts; otherwise its late signals would
  // be taken for those of the new one.
  dropReply();
  job->url = target;
  job->announced = -1;
  sendRequest();
}

void Transfer::State::onReadyRead() {
  // job is tested again on each round because take() can end it, through the size limit, a write
  // error or an abort() from the progress handler.
  while (job && job->reply && job->reply->bytesAvailable() > 0) {
    const QByteArray chunk = job->reply->read(kReadBufferSize);
    if (chunk.isEmpty() || !take(chunk)) return;
  }
}

// Counts, bounds and stores one piece of the body; false when the job ended.
bool Transfer::State::take(const QByteArray& chunk) {
  job->received += chunk.size();
  job->receivedInWindow += chunk.size();
  // A body of exactly maxBytes is accepted: with a limit of 64, byte 65 ends the transfer. The
  // test comes before storing, so the excess never reaches the file or the body.
  if (job->received > job->limits.maxBytes) {
    finish(failed(QStringLiteral("Die Datei %1 ist größer als erlaubt (mehr als %2 Bytes).")
                      .arg(shown(job->url))
                      .arg(job->limits.maxBytes)));
    return false;
  }
  if (job->file) {
    // A short write counts as a failure too. QFile buffers, so a full disk may show only at the
    // flush in onFinished().
    if (job->file->write(chunk) != chunk.size()) {
      finish(failed(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                        .arg(QDir::toNativeSeparators(job->file->fileName()), job->file->errorString())));
      return false;
    }
  } else {
    job->body.append(chunk);
  }
  if (progress) {
    const Job* current = job.get();
    progress(job->received, job->announced);
    // The progress handler may have aborted the transfer.
    if (job.get() != current) return false;
  }
  return true;
}

// The timer runs only while there is a job, since discard() stops it. With the default limits,
// 4095 bytes in 30 seconds end the transfer and 4096 let it go on, which is about 137 bytes per
// second.
void Transfer::State::onStallCheck() {
  if (job->receivedInWindow < job->limits.stallMinBytes) {
    finish(failed(QStringLiteral("Der Update-Server antwortet nicht mehr (%1).").arg(shown(job->url))));
    return;
  }
  job->receivedInWindow = 0;
}

void Transfer::State::onFinished() {
  QNetworkReply* reply = job->reply;
  const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int status = statusValue.isValid() ? statusValue.toInt() : 0;
  const QNetworkReply::NetworkError error = reply->error();

  // Tested before the network error, because Qt also reports a status such as 404 as an error and
  // the user should see the HTTP code.
  if (status != 0 && status != 200) {
    finish(httpError(status));
    return;
  }
  if (error == QNetworkReply::NoError) {
    // Up to a full read buffer may still be waiting when the reply finishes. It has to be counted
    // before the length comparison below, and taking it can end the job.
    onReadyRead();
    if (!job) return;
  }
  if (error != QNetworkReply::NoError) {
    const QString reason = germanReason(error, job->url, reply->errorString());
    if (error == QNetworkReply::SslHandshakeFailedError) {
      // Without this case a failed handshake would be reported as an unreachable server, since
      // neither a status nor any bytes have arrived.
      finish(failed(QStringLiteral("Die Verbindung zum Update-Server ist nicht vertrauenswürdig: %1").arg(reason)));
    } else if (job->received > 0 || status != 0) {
      finish(failed(QStringLiteral("Die Übertragung von %1 wurde unterbrochen: %2").arg(shown(job->url), reason)));
    } else {
      finish(failed(QStringLiteral("Der Update-Server ist nicht erreichbar: %1").arg(reason)));
    }
    return;
  }
  if (status == 0) {
    finish(failed(QStringLiteral("Der Update-Server hat auf %1 keine gültige Antwort gegeben.").arg(shown(job->url))));
    return;
  }
  // Catches a body cut short without a network error, for example 600 of 1000 announced bytes.
  // With no Content-Length announced is -1 and the comparison is skipped.
  if (job->announced >= 0 && job->received != job->announced) {
    finish(failed(QStringLiteral("Die Übertragung von %1 ist unvollständig (%2 von %3 Bytes).")
                      .arg(shown(job->url))
                      .arg(job->received)
                      .arg(job->announced)));
    return;
  }
  if (job->file) {
    // Brings out write errors that buffering has hidden so far. The file is still open at this
    // point, so finish() removes it on failure.
    if (!job->file->flush()) {
      finish(failed(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                        .arg(QDir::toNativeSeparators(job->file->fileName()), job->file->errorString())));
      return;
    }
    // Closing marks the file as complete: discard() deletes a file that is still open, so without
    // this line finish() would remove the finished download.
    job->file->close();
  }
  TransferResult result;
  result.outcome = TransferResult::Outcome::Done;
  result.httpStatus = status;
  result.body = std::move(job->body);
  finish(std::move(result));
}

void Transfer::State::finish(TransferResult result) {
  // Done is taken out first because discard() destroys the Job holding it. By the time Done runs,
  // job is null, so it may start the next transfer, such as the signature after the package.
  Done done = std::move(job->done);
  discard();
  queueDone(std::move(done), std::move(result));
}

// Does nothing without a job, so the destructor can call it at any time.
void Transfer::State::discard() {
  if (!job) return;
  overallTimer.stop();
  stallTimer.stop();
  dropReply();
  // Moved into a local, so the transfer already counts as ended while its file is being cleaned
  // up.
  std::unique_ptr<Job> ended = std::move(job);
  if (ended->file && ended->file->isOpen()) {
    // Still open means the transfer did not finish: nothing half written stays behind.
    ended->file->close();
    ended->file->remove();
  }
}

void Transfer::State::dropReply() {
  QNetworkReply* reply = job->reply;
  // Cleared and disconnected before the deletion is scheduled, because the reply lives on until
  // the event loop runs and could still emit signals.
  job->reply = nullptr;
  if (!reply) return;
  QObject::disconnect(reply, nullptr, context.get(), nullptr);
  // Deleting the reply stops its request. Later, because this may run inside
  // one of its own signals; aborting there makes Qt warn about a second error.
  reply->deleteLater();
}

// The call belongs to context, so deleting context drops it unrun. An empty Done is allowed and
// simply not queued.
void Transfer::State::queueDone(Done done, TransferResult result) {
  if (!done) return;
  QMetaObject::invokeMethod(
      context.get(), [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

// Both timers are connected once, for all later jobs, and start() arms them for each one. Only the
// overall timer is single-shot.
Transfer::Transfer(ServerAccess access) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.access = std::move(access);
  state.overallTimer.setSingleShot(true);
  QObject::connect(&state.overallTimer, &QTimer::timeout, state.context.get(), [&state] {
    state.finish(failed(QStringLiteral("Die Übertragung von %1 hat zu lange gedauert.").arg(shown(state.job->url))));
  });
  QObject::connect(&state.stallTimer, &QTimer::timeout, state.context.get(), [&state] { state.onStallCheck(); });
}

Transfer::~Transfer() {
  // Comes first because it still needs context to disconnect the reply. Resetting context then
  // drops queued Done calls, so no callback runs after the destructor.
  state_->discard();
  // Qt deletes replies that are still pending with their manager.
  state_->context.reset();
  state_->manager.reset();
}

// Stays in place for later transfers until it is replaced; an empty function turns reporting off.
void Transfer::setProgress(Progress progress) { state_->progress = std::move(progress); }

void Transfer::getText(const QString& path, const TransferLimits& limits, Done done) {
  state_->start(path, nullptr, limits, std::move(done));
}

void Transfer::getFile(const QString& path, const QString& filePath, const TransferLimits& limits, Done done) {
  state_->start(path, &filePath, limits, std::move(done));
}

// Already false when Done runs, because finish() clears the job before queuing it.
bool Transfer::running() const { return state_->job != nullptr; }

void Transfer::abort() {
  if (!state_->job) return;
  // The message is built from the job's address before finish() destroys the job.
  state_->finish(failed(QStringLiteral("Die Übertragung von %1 wurde abgebrochen.").arg(shown(state_->job->url))));
}

}  // namespace korvan::update
