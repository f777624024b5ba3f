#pragma once

#include <QTemporaryDir>

#include <memory>

namespace oru::test {

/// Readies the process for TestApps: Qt with no display and no proxy, the hand-driven clock, repeatable randomness.
class TestProcess {
public:
    TestProcess(int& argc, char** argv);

private:
    QTemporaryDir _runtimeFolder;
    std::unique_ptr<QObject> _application;
};

}
