/*
 * A single entry point tells the requests apart; saving has its own helper, because it needs two
 * store calls.
 */
#pragma once

#include "core/notifications/ReportNfts.h"
#include "runtime/mvc/Command.h"

namespace oru::core {

/// Stores, searches, e-mails and uploads reports.
class ReportCmd final : public Command, public ReportNfts {
public:
    void execute(const Notification& notification) override;

private:
    void save(const TestResultPtr& result);
};

}
