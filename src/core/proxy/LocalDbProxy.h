#pragma once

#include "core/notifications/LocalDataNfts.h"
#include "core/proxy/NamedProxy.h"
#include "core/proxy/StringBuffer.h"
#include "core/vo/AppConfigUtil.h"
#include "core/vo/SchoolVo.h"
#include "core/vo/TestResultVo.h"
#include "runtime/db/AsyncMapper.h"

namespace oru::core {

/// The data store: the school, teachers, students, results and settings in the database file. An operation that
/// answers with a list has stored its record exactly when the list is empty. Reads throw a DatabaseError on failure.
class LocalDbProxy final : public NamedProxy<LocalDbProxy>, public LocalDataNfts, public AppConfigUtil::Source {
public:
    static constexpr auto NAME = "StudentProxy";
    static constexpr int MAX_NUMBER_OF_TEST_RESULTS = 100;
    /// What a write answers, under the key "db", while another program holds the file.
    static constexpr auto BUSY_REFUSAL = "数据正被另一个程序使用，请稍后再保存";

    /// Tells the core that the store is ready, then makes the settings row when there is none. A copy that handed
    /// over to another announces nothing.
    void announce();
    /// Opens the connections again; they may be open already.
    void activate();
    void deactivate();

    /// Null while there is no school. The record is cached, and shared with every caller.
    SchoolPtr currentSchool();
    SchoolPtr realodAndGetcurrentSchool();
    ValidationErrors updateSchool(const SchoolPtr& school);

    /// These three leave deleted teachers out.
    std::vector<UserPtr> findAllUsers() { return mapper().find<UserVo>(); }
    UserPtr findUser(int id);
    int numberOfUsers();
    ValidationErrors createUser(UserVo& user);
    ValidationErrors changePassword(UserVo& user);
    ValidationErrors updateUserInfoExceptPassword(const UserPtr& user);
    /// Hands the teacher's reports to the heir and marks the teacher deleted: both, or neither.
    ValidationErrors deleteUser(const UserVo& user, const UserVo& heir);

    StudentPtr findStudent(int id);

    TestResultPtr findTestResult(int id) { return mapper().load<TestResultVo>(id); }
    /// The newest results whose student's name holds the text, in which "%" and "_" are wildcards.
    TestResults findTestResultByStudentName(const QString& text);
    int numberOfReportsNotSent();
    /// Stores the result, and its student when that is new, in one transaction: both or neither. What is refused
    /// leaves both records unsaved, so that the same save made again stores the child once.
    ValidationErrors createTestResult(TestResultVo& result);
    /// Marks the rows and the given records, or throws and marks none.
    void markTestResultEmailed(const TestResults& results);
    void findAllTestResultsNeededUploadAsync(const Callback<const TestResults&>& onResult,
                                             const AsyncMapper::ErrorHandler& onFault);
    /// The ids are decimal and separated by ",".
    void setResultsUploaded(const StringBuffer& ids);

    /// Read anew at each call.
    AppConfigPtr appConfig() override;
    /// Takes over the display mode and the new-version counter; false when they could not be stored.
    bool updateAppConfig(const AppConfigVo& settings);

private:
    /// Claims the folder and opens the file; throws a DatabaseError when the file cannot be made, opened or written.
    void onRegister() override;
    void onRemove() override;

    EntityMapper& mapper();
    void openAsyncConnection();
    void initializeAppConfig();
    ValidationErrors validateUser(const UserVo& user, bool isNew, bool testCode = true);
    void changeReportOwner(int fromId, int toId);

    QString _file;
    int _loggingLevel = 0;
    std::optional<EntityMapper> _mapper;
    std::shared_ptr<AsyncMapper> _asyncMapper;
    SchoolPtr _currentSchool;
};

using AbstractLocalDataProxy = LocalDbProxy;

/// Makes and names the data store.
struct LocalDataProxyFactory {
    static std::shared_ptr<AbstractLocalDataProxy> create() { return std::make_shared<LocalDbProxy>(); }
    static QString proxyName() { return LocalDbProxy::NAME; }
};

}
