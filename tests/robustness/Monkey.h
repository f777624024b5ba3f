#pragma once

#include "support/TestApp.h"

#include <random>
#include <set>

namespace oru::test {

/// Taps, double-taps, drags, types and waits at random, mostly on things that take taps, so that it gets everywhere a
/// child could.
class Monkey {
public:
    Monkey(TestApp& app, std::uint32_t seed) : _app(app), _random(seed) {}

    /// One random action.
    void act();
    /// A whole number from 0 up to, but not including, the bound.
    int below(int bound) { return int(_random() % std::uint32_t(bound)); }
    /// The skin symbols that have been on the screen after an action.
    const std::set<QString>& seen() const { return _seen; }
    /// The latest actions, oldest first, to tell what led to a fault.
    QString history() const { return _history.join('\n'); }
    /// Adds what someone else did to the history.
    void note(const QString& action);

private:
    void pickAction();
    TestApp::Place somewhere();
    TestApp::Place someTarget();
    void note(const QString& action, const TestApp::Place& place);

    void typeSomething();

    TestApp& _app;
    std::mt19937 _random;
    std::set<QString> _seen;
    QStringList _history;
};

}
