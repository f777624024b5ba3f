/*
 * Tells the report requests apart and passes the work on: page switches to the root mediator,
 * searches to the local store, uploads and deliveries to the remote proxy. A search is answered
 * from here with its results, and a save with either SAVE_REPORT_SUCCESS or SAVE_REPORT_FAILURE.
 */
#include "core/controller/ReportCmd.h"

#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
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
        // The type names the asking mediator and has to travel along, because the answer comes
        // back under it.
        RemoteDataProxy::of(facade()).sendReport(notification.body(InternalNfts::DELIVER_REPORT), notification.type());
    } else if (notification.is(InternalNfts::SEARCH_REPORT)) {
        const QString& text = notification.body(InternalNfts::SEARCH_REPORT);
        send(InternalNfts::SEARCH_REPORT_RESULT, LocalDbProxy::of(facade()).findTestResultByStudentName(text));
    } else if (notification.is(SAVE_REPORT)) {
        save(notification.body(SAVE_REPORT));
    }
}

void ReportCmd::save(const TestResultPtr& result)
{
    LocalDbProxy& store = LocalDbProxy::of(facade());
    // A refused result ends here, so nothing is read back for it.
    if (const ValidationErrors errors = store.createTestResult(*result); !errors.empty())
        return send(SAVE_REPORT_FAILURE, errors);
    TestResultPtr stored;
    try {
        stored = store.findTestResult(result->id);
    } catch (const DatabaseError& error) {
        // The report is stored; the record that was written serves as well.
        logger.warn("cannot read the report back: {0}", error);
    }
    // `stored` is still null when the read threw, and listeners then get the object that was
    // passed in.
    send(SAVE_REPORT_SUCCESS, stored ? stored : result);
}

}
