/*
 * Serves scripted answers over real local sockets. A new connection is wired to receive, which
 * waits for a whole request, records it, looks up the answer by path, and then replies at once,
 * replies late, trickles or stays silent. Sockets left waiting go into a list that all servers
 * share, as they share the trickle flag, which is why the static queries need no server. Delays
 * run on the runtime's Timer, so they pass as its clock moves.
 */
#include "support/TestServer.h"

#include "runtime/base/Error.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace oru::test {
namespace {

// A QPointer turns null when its socket is deleted, so an entry may outlive its socket.
QList<QPointer<QTcpSocket>> silentSockets;
bool trickled = false;

}

QMap<QString, QString> TestServer::Request::form() const
{
    QMap<QString, QString> fields;
    for (QByteArray pair : body.split('&')) {
        // Plus signs become spaces before the percent decoding, so an encoded plus survives:
        // "a=1+2%2B3" gives a the value "1 2+3". A pair without "=" gets an empty value, and the
        // last of several equal names wins.
        const QByteArrayList sides = pair.replace('+', ' ').split('=');
        fields[QUrl::fromPercentEncoding(sides.value(0))] = QUrl::fromPercentEncoding(sides.value(1));
    }
    return fields;
}

TestServer::TestServer() : _server(std::make_unique<QTcpServer>())
{
    QObject::connect(_server.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { receive(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    setUp(true);
}

TestServer::~TestServer() = default;

void TestServer::setUp(bool up)
{
    _server->close();
    if (!up)
        return;
    // The first time the port is 0 and the system picks one. Later calls ask for that same port,
    // so addresses handed out earlier still work after the server was down.
    if (!_server->listen(QHostAddress::LocalHost, _port))
        throw Error("the test server cannot listen: " + _server->errorString());
    _port = _server->serverPort();
}

std::vector<TestServer::Request> TestServer::requestsTo(const QString& path) const
{
    std::vector<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found), [&](const Request& r) { return r.path == path; });
    return found;
}

bool TestServer::hasTrickled()
{
    return std::exchange(trickled, false);
}

int TestServer::silentRequests()
{
    // A request whose client has hung up no longer counts as waiting.
    silentSockets.removeIf([](const auto& socket) { return !socket || socket->state() != QTcpSocket::ConnectedState; });
    return int(silentSockets.size());
}

void TestServer::receive(QTcpSocket& socket)
{
    static const QRegularExpression lengthHeader("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
    // Peeking leaves an incomplete request in the socket, so the next readyRead sees it from its
    // start. Without a length header the body counts as 0 bytes long, and the blank line completes
    // the request.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const QString head = received.left(headEnd);
    const QByteArray body = received.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < lengthHeader.match(head).captured(1).toInt())
        return;
    socket.readAll();
    _requests.push_back({head.section(' ', 0, 0), head.section(' ', 1, 1), body});

    // This is a copy, so giving the path a new answer later does not change a reply that is
    // already under way.
    const Answer answer = _answers.value(_requests.back().path, {.status = 404});
    if (answer.manner == Answer::Silent) {
        silentSockets.append(&socket);
        return;
    }
    if (answer.manner == Answer::Trickle)
        return trickle(socket, answer);
    if (answer.delay > 0ms) {
        silentSockets.append(&socket);
        // The client may hang up during the delay, which deletes the socket; the late answer is
        // then dropped.
        const QPointer<QTcpSocket> waiting(&socket);
        const auto answerLate = [waiting, answer] {
            silentSockets.removeAll(waiting);
            if (waiting)
                reply(*waiting, answer);
        };
        _slowAnswers.push_back(std::make_unique<Timer>());
        _slowAnswers.back()->start(answer.delay, {unowned, answerLate});
        return;
    }
    reply(socket, answer);
}

void TestServer::trickle(QTcpSocket& socket, const Answer& answer)
{
    // It never ends, so it is left unanswered on purpose.
    silentSockets.append(&socket);
    // No length is announced, so the client cannot tell that the body has ended.
    socket.write(QString("HTTP/1.1 %1 Trickling\r\nConnection: close\r\n\r\n").arg(answer.status).toUtf8());
    const QPointer<QTcpSocket> waiting(&socket);
    auto timer = std::make_unique<Timer>();
    const auto drip = [waiting, answer, timer = timer.get(), sent = qsizetype(0)]() mutable {
        if (!waiting || waiting->state() != QTcpSocket::ConnectedState)
            return timer->stop();
        // The offset wraps round: a body of 3 bytes sends bytes 0, 1, 2, 0, 1 and so on. The body
        // must therefore have at least one byte.
        waiting->write(answer.body.mid(sent++ % answer.body.size(), 1));
        waiting->flush();
        trickled = true;
    };
    timer->repeat(answer.delay, {unowned, drip});
    _slowAnswers.push_back(std::move(timer));
}

void TestServer::reply(QTcpSocket& socket, const Answer& answer)
{
    // A cut-off answer promises 100 bytes more than it sends: a body of 20 is announced as 120,
    // and the connection closes while the client still expects the rest.
    const qsizetype announced = answer.body.size() + (answer.manner == Answer::CutOff ? 100 : 0);
    socket.write(QString("HTTP/1.1 %1 Scripted\r\nContent-Length: %2\r\nConnection: close\r\n\r\n")
                     .arg(answer.status)
                     .arg(announced)
                     .toUtf8() +
                 answer.body);
    socket.disconnectFromHost();
}

}
