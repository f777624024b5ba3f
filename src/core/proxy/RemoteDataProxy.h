#pragma once

#include "core/proxy/NamedProxy.h"
#include "core/vo/AppUpdateVersionVo.h"
#include "core/vo/ReportDeliveryVo.h"
#include "runtime/http/HttpClient.h"

#include <set>

namespace oru::core {

/// The requests to the server. Nothing is queued or tried again, but for the mark of a report that went out.
class RemoteDataProxy final : public NamedProxy<RemoteDataProxy> {
public:
    static constexpr auto NAME = "RemoteDataProxy";

    /// Whether the reply's "status" is "ok"; throws when the reply is not JSON.
    static bool isResponseOk(const QByteArray& reply, const QString& label);

    /// Answers once, with REPORT_DELIVERY_SUCCESS or REPORT_DELIVERY_FAILURE of the caller's type.
    void sendReport(ReportDeliveryVo delivery, const QString& callerType);
    /// Answers once, with CHECK_VERSION_SUCCESS or CHECK_VERSION_FAILURE.
    void checkNewAppVersion(const AppUpdateVersionVo& check);
    /// Posts the results that are not uploaded yet. Its outcome is only logged.
    void uploadTestResults();

private:
    void onRemove() override { _http.cancelAll(); }

    bool acceptDelivery(const HttpResult& reply, const TestResults& results);
    /// Marks the results e-mailed, or, when the database refuses, remembers that they were.
    void markSent(const TestResults& results);
    void onVersionFile(const HttpResult& reply, AppUpdateVersionVo check);
    void postResults(const TestResults& results);

    HttpClient _http;
    /// The ids of results that the server took this run but that the database would not mark.
    std::set<int> _sentButUnmarked;
};

}
