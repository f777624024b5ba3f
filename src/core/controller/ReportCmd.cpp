#include "core/controller/ReportCmd.h"

#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "core/proxy/RemoteDataProxy.h"
#include "runtime/log/Logger.h"

namespace oru::core {
namespace {

constexpr Logger logger("ReportCmd");

}

void ReportCmd::execute(const Notification& notification)
{
    if (notification.is(InternalNfts::VIEW_REPORT_LIST)) {
        send(AppNfts::SWITCH_VIEW, AppNfts::REPORT_LIST_VIEW_INDEX);
    } else if (notification.is(InternalNfts::UPLOAD_TEST_RESULTS)) {
        RemoteDataProxy::of(facade()).uploadTestResults();
    } else if (notification.is(InternalNfts::DELIVER_REPORT)) {
        RemoteDataProxy::of(facade()).sendReport(notification.body(InternalNfts::DELIVER_REPORT), notification.type());
    } else if (notification.is(InternalNfts::SEARCH_REPORT)) {
        search(notification.body(InternalNfts::SEARCH_REPORT));
    } else if (notification.is(SAVE_REPORT)) {
        save(*notification.body(SAVE_REPORT));
    }
}

void ReportCmd::search(const QString& text)
{
    TestResults found;
    try {
        found = LocalDbProxy::of(facade()).findTestResultByStudentName(text);
    } catch (const DatabaseError& error) {
        // The list waits under the lock for a result that will not come.
        logger.error("cannot search the reports: {0}", error);
        return send(LoadingNfts::TYPE_LOAD_FAILED);
    }
    send(InternalNfts::SEARCH_REPORT_RESULT, found);
}

void ReportCmd::save(TestResultVo& result)
{
    LocalDbProxy& store = LocalDbProxy::of(facade());
    TestResultPtr stored;
    try {
        if (store.createTestResult(result))
            stored = store.findTestResult(result.id);
    } catch (const DatabaseError& error) {
        logger.error("cannot read the report back: {0}", error);
    }
    if (stored)
        send(SAVE_REPORT_SUCCESS, stored);
    else
        send(SAVE_REPORT_FAILURE);
}

}
