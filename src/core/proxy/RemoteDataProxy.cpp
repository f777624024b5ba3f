#include "core/proxy/RemoteDataProxy.h"

#include "core/notifications/InternalNfts.h"
#include "core/proxy/ConfigProxy.h"
#include "core/proxy/LocalDbProxy.h"
#include "core/proxy/MobileNativeFuncProxy.h"
#include "core/vo/JsonForm.h"
#include "runtime/base/Json.h"
#include "runtime/log/Logger.h"

namespace oru::core {
namespace {

constexpr Logger logger("RemoteDataProxy");

// A school waits for a report to go, but not for the quiet check at start-up.
constexpr Millis REPORT_TIMEOUT = 20s;
constexpr Millis REPORT_DEADLINE = 30s;
constexpr Millis VERSION_TIMEOUT = 5s;
constexpr Millis VERSION_DEADLINE = 8s;

QString deliveryText(const ReportDeliveryVo& delivery)
{
    QJsonArray results;
    for (const auto& result : delivery.testResults)
        results.append(result->getJsonObject());
    return writeJsonWithoutPasswords(QJsonObject{{"testResults", results}, {"doesCcStudent", delivery.doesCcStudent}});
}

/// The results' ids, "3,5,8": the log names results by these, since a school must not find a child's details there.
StringBuffer idList(const TestResults& results)
{
    StringBuffer ids;
    for (const auto& result : results)
        ids.add((ids.isEmpty() ? "" : ",") + QString::number(result->id));
    return ids;
}

QJsonObject uploadForm(const TestResultVo& result)
{
    QJsonValue user;
    if (const auto& teacher = result.user) // the server spells the key so
        user = QJsonObject{{"name", teacher->name}, {"celLPhone", teacher->cellPhone}, {"email", teacher->email}};
    QJsonValue student;
    if (const auto& child = result.student) {
        student =
            QJsonObject{{"cname", child->cname}, {"isMale", child->isMale},         {"birthYear", child->birthYear},
                        {"grade", child->grade}, {"parentName", child->parentName}, {"email", child->email}};
    }
    return {{"user", user},
            {"student", student},
            {"startLevel", result.startLevel},
            {"resultDisplayMode", result.resultDisplayMode}};
}

}

bool RemoteDataProxy::isResponseOk(const QByteArray& reply, const QString& label)
{
    const QJsonValue status = parseJson(reply)["status"];
    if (status != "ok")
        logger.error("failed to get valid response from {0}: {1}", label, status);
    return status == "ok";
}

void RemoteDataProxy::sendReport(ReportDeliveryVo delivery, const QString& callerType)
{
    // A report that went out but could not be marked is not e-mailed again: only its mark is tried again.
    TestResults alreadySent;
    std::erase_if(delivery.testResults, [&](const TestResultPtr& result) {
        const bool isSent = _sentButUnmarked.contains(result->id);
        if (isSent)
            alreadySent.push_back(result);
        return isSent;
    });
    if (!alreadySent.empty()) {
        logger.info("sendReport: results {0} went out already, so only their mark is made",
                    idList(alreadySent).toString());
        markSent(alreadySent);
        if (delivery.testResults.empty())
            return send(InternalNfts::REPORT_DELIVERY_SUCCESS, alreadySent, callerType);
    }

    if (!MobileNativeFuncProxy::of(facade()).isNetworked())
        return send(InternalNfts::REPORT_DELIVERY_FAILURE, true, callerType);

    FormFields form;
    try {
        form = {{"reportDeliveryVo", deliveryText(delivery)},
                {"school", writeJson(jsonOrNull(LocalDbProxy::of(facade()).currentSchool()))}};
    } catch (const Error& error) {
        // The screen is locked until it hears an answer.
        logger.error("cannot prepare the report: {0}", error);
        return send(InternalNfts::REPORT_DELIVERY_FAILURE, false, callerType);
    }
    logger.debug("sendReport: results {0}, copy to the parent: {1}", idList(delivery.testResults).toString(),
                 delivery.doesCcStudent);

    const auto onReply = [this, results = delivery.testResults, callerType](const HttpResult& reply) {
        if (acceptDelivery(reply, results))
            send(InternalNfts::REPORT_DELIVERY_SUCCESS, results, callerType);
        else
            send(InternalNfts::REPORT_DELIVERY_FAILURE, false, callerType);
    };
    _http.send({ConfigProxy::of(facade()).emailResultURL(), form, REPORT_TIMEOUT, REPORT_DEADLINE}, {this, onReply});
}

bool RemoteDataProxy::acceptDelivery(const HttpResult& reply, const TestResults& results)
{
    if (reply.transportError) {
        logger.error("remote data proxy sendReport io error: {0}", *reply.transportError);
        return false;
    }
    try {
        if (!isResponseOk(reply.body, "sendReport"))
            return false;
    } catch (const Error& error) {
        logger.error("failed to parse response in sendReport: {0}", error);
        return false;
    }
    markSent(results);
    return true;
}

void RemoteDataProxy::markSent(const TestResults& results)
{
    try {
        LocalDbProxy::of(facade()).markTestResultEmailed(results);
        for (const auto& result : results)
            _sentButUnmarked.erase(result->id);
    } catch (const DatabaseError& error) {
        // The e-mails are out: the records shown keep the mark, and a send of them again only tries the mark.
        logger.error("results {0} were sent but cannot be marked sent: {1}", idList(results).toString(), error);
        for (const auto& result : results) {
            result->emailed = true;
            _sentButUnmarked.insert(result->id);
        }
    }
}

void RemoteDataProxy::checkNewAppVersion(const AppUpdateVersionVo& check)
{
    if (!MobileNativeFuncProxy::of(facade()).isNetworked())
        return send(InternalNfts::CHECK_VERSION_FAILURE, check);
    _http.send({.url = ConfigProxy::of(facade()).versioningURL(),
                .idleTimeout = VERSION_TIMEOUT,
                .deadline = VERSION_DEADLINE},
               {this, [this, check](const HttpResult& reply) { onVersionFile(reply, check); }});
}

void RemoteDataProxy::onVersionFile(const HttpResult& reply, AppUpdateVersionVo check)
{
    if (reply.transportError) {
        logger.error("checkNewAppVersion loader io error {0}", *reply.transportError);
        return send(InternalNfts::CHECK_VERSION_FAILURE, check);
    }
    try {
        check.getResponse(parseJson(reply.body));
    } catch (const Error& error) {
        logger.error("failed to parse response in checkNewAppVersion: {0}", error);
        return send(InternalNfts::CHECK_VERSION_FAILURE, check);
    }
    check.hasUpdate = MobileNativeFuncProxy::of(facade()).appInfo().isVersionOutdated(check.latestVersion);
    send(InternalNfts::CHECK_VERSION_SUCCESS, check);
}

void RemoteDataProxy::uploadTestResults()
{
    const auto onFault = [](const QString& error) { logger.debug("findAllTestResultsError {0}", error); };
    LocalDbProxy::of(facade()).findAllTestResultsNeededUploadAsync({this, &RemoteDataProxy::postResults},
                                                                   {this, onFault});
}

void RemoteDataProxy::postResults(const TestResults& results)
{
    if (results.empty())
        return;
    LocalDbProxy& store = LocalDbProxy::of(facade());
    QJsonArray list;
    for (const auto& result : results)
        list.append(uploadForm(*result));
    const StringBuffer ids = idList(results);
    QJsonArray users;
    for (const auto& user : store.findAllUsers())
        users.append(user->getJsonObject());

    FormFields form = {{"testResults", writeJsonWithoutPasswords(list)},
                       {"school", writeJson(jsonOrNull(store.currentSchool()))},
                       {"users", writeJsonWithoutPasswords(users)}};
    const auto& gps = MobileNativeFuncProxy::of(facade()).lastKnownGPS();
    if (gps)
        form.emplace_back("gps", writeJson(gps->getJsonObject()));
    logger.debug("postResultsAndAdidtionalInfo: results {0}, teachers {1}, position known: {2}", ids.toString(),
                 users.size(), bool(gps));

    const auto onReply = [this, ids](const HttpResult& reply) {
        try {
            if (reply.transportError)
                throw Error(*reply.transportError);
            if (isResponseOk(reply.body, "ResultPostHandler"))
                LocalDbProxy::of(facade()).setResultsUploaded(ids);
        } catch (const Error& error) {
            logger.error("cannot update all results: {0}", error);
        }
    };
    _http.send({ConfigProxy::of(facade()).resultUploadURL(), form}, {this, onReply});
}

}
