#pragma once

#include "runtime/clock/Timer.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace oru::test {

/// A scripted HTTP server on 127.0.0.1. A path that was given no answer gets an empty 404.
class TestServer {
public:
    struct Request {
        QString method;
        QString path;
        QByteArray body;

        /// The body's form fields, decoded as a web server would.
        QMap<QString, QString> form() const;
    };

    struct Answer {
        /// A trickling server sends its head at once and then one byte of the body, over and over, every `delay`.
        enum Manner { Whole, Silent, CutOff, Trickle };

        QByteArray body;
        int status = 200;
        Manner manner = Whole;
        /// A slow server keeps quiet this long on the clock before it answers.
        Millis delay{};
    };

    TestServer();
    ~TestServer();

    QString url(const QString& path = {}) const { return QString("http://127.0.0.1:%1%2").arg(_port).arg(path); }
    void answer(const QString& path, const Answer& answer) { _answers[path] = answer; }
    /// While down, connections are refused.
    void setUp(bool up);

    std::vector<Request> requestsTo(const QString& path) const;
    /// The requests that all servers are leaving unanswered on purpose.
    static int silentRequests();
    /// Whether a server has trickled a byte since the last call.
    static bool hasTrickled();

private:
    void receive(QTcpSocket& socket);
    static void reply(QTcpSocket& socket, const Answer& answer);
    void trickle(QTcpSocket& socket, const Answer& answer);

    std::unique_ptr<QTcpServer> _server;
    quint16 _port = 0;
    QHash<QString, Answer> _answers;
    std::vector<Request> _requests;
    /// Slow answers and trickles.
    std::vector<std::unique_ptr<Timer>> _slowAnswers;
};

}
