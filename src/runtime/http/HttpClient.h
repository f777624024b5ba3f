#pragma once

#include "runtime/base/Callback.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace oru::inline runtime {

/// How a request ended.
struct HttpResult {
    /// Why no whole reply came, or why the reply that came is not an answer: see HttpRequest::anyStatus.
    std::optional<QString> transportError;
    int status = 0;
    QByteArray body;
};

using FormFields = std::vector<std::pair<QString, QString>>;

struct HttpRequest {
    QString url;
    /// When present, the request is a POST of these fields; otherwise a GET.
    std::optional<FormFields> form;
    /// The longest silence that is waited out.
    std::optional<Millis> idleTimeout;
    /// The longest wait for the whole reply, however busy the server seems: one that trickles counts as silent.
    Millis deadline = 60s;
    /// Whether a reply of any status answers the request. Otherwise only a 200 does: a server in trouble may still
    /// send a body that reads like success.
    bool anyStatus = false;
};

/// Sends HTTP requests. Each is answered exactly once, by its deadline at the latest, unless the client cancels it or
/// goes.
class HttpClient : public Object {
public:
    ~HttpClient() override;

    void send(const HttpRequest& request, const Callback<const HttpResult&>& onDone);
    void cancelAll() { _exchanges.clear(); }

    /// The unanswered requests of all clients.
    static int requestsInFlight();

private:
    class Exchange;

    std::vector<std::shared_ptr<Exchange>> _exchanges;
};

}
