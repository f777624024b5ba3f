/*
 * Sends each request as an Exchange that its client owns until the request is answered or dropped.
 * An exchange starts from a timer, then waits for the first of four ends: the reply finishes,
 * grows too long, falls silent or passes its deadline. All of them go through finish(), which
 * removes the exchange before it calls back. Destroying an exchange aborts its reply without an
 * answer.
 */
#include "runtime/http/HttpClient.h"

#include "runtime/base/Guard.h"
#include "runtime/clock/Timer.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace oru::inline runtime {
namespace {

/// Far more than any reply that we expect; a server that sends more is talking nonsense.
constexpr qint64 LONGEST_REPLY = 4 << 20;

// Counts exchanges from construction to destruction, so requests that have yet to start are
// included.
int inFlight = 0;

QNetworkAccessManager& network()
{
    // The application owns the manager and deletes it; the QPointer then turns null, and a later
    // call makes a new one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

// QUrlQuery would leave "+" as it is, which a server reads as a blank.
QByteArray encoded(const FormFields& fields)
{
    QByteArrayList pairs;
    // A field "a" with the value "1+1" becomes "a=1%2B1".
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

constexpr int HTTP_OK = 200;

HttpResult resultOf(QNetworkReply& reply, bool anyStatus)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt's errors from ContentAccessDenied on include those it derives from the HTTP status, such
    // as ContentNotFoundError for a 404. Such a reply did arrive, so the status decides below;
    // lower codes mean that the connection or proxy failed.
    const bool isBrokenOff =
        reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    if (status == 0 || isBrokenOff)
        return {.transportError = reply.errorString()};
    if (status != HTTP_OK && !anyStatus)
        return {.transportError = QString("HTTP status %1").arg(status), .status = status};
    return {.status = status, .body = reply.readAll()};
}

}

/// One request on its way. Dropping it aborts the request.
class HttpClient::Exchange : public Object {
public:
    Exchange(HttpClient& client, HttpRequest request, const Callback<const HttpResult&>& onDone)
        : _client(client), _request(std::move(request)), _onDone(onDone)
    {
        ++inFlight;
        // Starting the network stack takes a while, so the caller's turn ends first.
        _timer.start(0ms, {this, &Exchange::start});
    }

    ~Exchange() override
    {
        --inFlight;
        if (!_reply)
            return;
        // Must come before abort(), which emits finished() at once and would call finish() on an
        // exchange that is being destroyed.
        _reply->disconnect(_reply);
        _reply->abort();
        // The destructor may be running inside one of the reply's own signals, so the reply cannot
        // be deleted on the spot.
        _reply->deleteLater();
    }

private:
    void start()
    {
        QNetworkRequest request{QUrl(_request.url)};
        if (request.url().scheme() != "http" && request.url().scheme() != "https")
            return finish({.transportError = "not an http or https address"});
        if (_request.form)
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // A form that is present but empty still makes a POST, with an empty body.
        _reply = _request.form ? network().post(request, encoded(*_request.form)) : network().get(request);

        QObject::connect(_reply, &QNetworkReply::finished, _reply,
                         [this] { finish(resultOf(*_reply, _request.anyStatus)); });
        QObject::connect(_reply, &QNetworkReply::uploadProgress, _reply, [this] { restartIdleTimer(); });
        QObject::connect(_reply, &QNetworkReply::readyRead, _reply, [this] {
            // Nothing reads the reply before it has finished, so the bytes available are the whole
            // body so far.
            if (_reply->bytesAvailable() > LONGEST_REPLY)
                finish({.transportError = "the reply is too long"});
            else
                restartIdleTimer();
        });
        restartIdleTimer();
        // Runs from here and is not restarted by progress, unlike the idle timer.
        _deadline.start(_request.deadline, {this, [this] { finish({.transportError = "deadline passed"}); }});
    }

    void restartIdleTimer()
    {
        if (_request.idleTimeout)
            _timer.start(*_request.idleTimeout, {this, [this] { finish({.transportError = "idle time-out"}); }});
    }

    // Erasing may destroy this exchange, so the callback is copied first and no member is used
    // afterwards. `result` belongs to the caller and remains valid. The callback may thus send
    // again, cancel everything or destroy the client.
    void finish(const HttpResult& result)
    {
        const auto onDone = _onDone;
        std::erase(_client._exchanges, shared(this));
        guarded([&] { onDone(result); });
    }

    HttpClient& _client;
    HttpRequest _request;
    Callback<const HttpResult&> _onDone;
    QPointer<QNetworkReply> _reply;
    Timer _timer;
    Timer _deadline;
};

// Exchanges that are still waiting go with the list, which aborts them without calling back.
HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, const Callback<const HttpResult&>& onDone)
{
    _exchanges.push_back(std::make_shared<Exchange>(*this, request, onDone));
}

int HttpClient::requestsInFlight()
{
    return inFlight;
}

}
