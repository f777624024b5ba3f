/*
 * Keeps the application's records in one database file, over a main connection for direct calls
 * and an asynchronous one for the upload queries. Registration claims the folder, puts the first
 * database in place if there is none and opens both connections; announce() comes after it and
 * does nothing if no mapper was made. Most changes pass through writeIfValid(), which turns
 * database failures into a list of errors, while reads let them through as exceptions. Notices of
 * a change go out only after its write has succeeded.
 */
#include "core/proxy/LocalDbProxy.h"

#include "core/notifications/InternalNfts.h"
#include "core/proxy/ConfigProxy.h"
#include "runtime/assets/AssetFile.h"
#include "runtime/device/Host.h"
#include "runtime/log/Logger.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace oru::core {
namespace {

constexpr Logger logger("LocalDbProxy");

// The copy is checked under another name and then renamed, so that neither half a copy nor a damaged shipped file
// ever takes the database's place: a damaged database is never replaced, so it would stay for good.
void copyFirstTimeFile(const QString& sourcePath, const QString& targetPath)
{
    QFile source(sourcePath);
    logger.info("first time db file url: {0} native path {1} exists? {2}", QUrl::fromLocalFile(sourcePath).toString(),
                sourcePath, source.exists());
    const QString partPath = targetPath + ".part";
    // QFile::copy() does not overwrite, so a part file left by an interrupted start would make
    // this copy fail.
    QFile::remove(partPath);
    if (!source.copy(partPath))
        throw DatabaseError(sourcePath + ": " + source.errorString());
    // The connection lives only inside this block, so it is destroyed before the handler removes
    // the file or the rename moves it.
    try {
        Database copy;
        copy.open(partPath);
        // SQLite answers a single row "ok" for a sound file, and otherwise rows that describe the
        // damage, of which the first becomes the error text.
        const QString verdict = copy.execute("PRAGMA quick_check").rows.at(0).at(0).toString();
        if (verdict != "ok")
            throw DatabaseError(verdict);
    } catch (const DatabaseError& error) {
        QFile::remove(partPath);
        throw DatabaseError(sourcePath + ": " + error.message());
    }
    // QFile::rename() refuses an existing target, so a database that is already there is not
    // overwritten.
    if (!QFile::rename(partPath, targetPath))
        throw DatabaseError(targetPath + ": cannot be put in place", targetPath);
}

// Before the copy, so that the page names the folder rather than the file that could not be copied into it.
void checkFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        throw DatabaseNotWritableError(folder + ": is not a folder that can be written", folder);
}

/// Runs a write unless `validate` objects. A database failure in either comes back as one more error.
ValidationErrors writeIfValid(const std::function<ValidationErrors()>& validate, const std::function<void()>& write)
{
    // Validation runs inside the try as well, because some validators query the database. The
    // write runs at most once and only after an empty list, so it may rely on what the validator
    // prepared.
    try {
        ValidationErrors errors = validate();
        if (errors.empty())
            write();
        return errors;
    } catch (const DatabaseBusyError& error) {
        // What was typed stays in the form, to be saved once the other program lets go.
        logger.error("the database is busy: {0}", error);
        return {{"db", LocalDbProxy::BUSY_REFUSAL}};
    } catch (const DatabaseError& error) {
        logger.error("cannot write to the database: {0}", error);
        return {{"db", "保存失败，请重试"}};
    }
}

ValidationErrors tryToWrite(const std::function<void()>& write)
{
    return writeIfValid([] { return ValidationErrors(); }, write);
}

template <class R>
std::shared_ptr<R> firstRow(EntityMapper& mapper)
{
    // Null for an empty table. No order is given, so this suits tables that hold a single row.
    const auto rows = mapper.find<R>({.limit = 1});
    return rows.empty() ? nullptr : rows.front();
}

template <class R>
std::shared_ptr<R> storedRow(EntityMapper& mapper, int id)
{
    // A missing row is thrown as a DatabaseError, which rolls back a surrounding transaction and
    // which writeIfValid() turns into a refusal.
    auto row = mapper.load<R>(id);
    if (!row)
        throw DatabaseError(QString("%1 %2 is not stored").arg(R::kind().className).arg(id));
    return row;
}

// A column that was added to an older file is empty in the old rows.
template <class R>
int countWithout(EntityMapper& mapper, const QString& flag)
{
    const QString sql = QString("SELECT count(*) AS cnt FROM %1 WHERE ifnull(%2, 0) = 0").arg(R::kind().table, flag);
    return mapper.connectionFor<R>().execute(sql).value(0, "cnt").toInt();
}

}

// The order matters: the folder is claimed before the file is touched, and the asynchronous
// connection opens only once the file has proved writable. Leaving before the mapper is made keeps
// _mapper empty, which announce() and activate() take as the sign to do nothing.
void LocalDbProxy::onRegister()
{
    ConfigProxy& config = ConfigProxy::of(facade());
    _file = config.dbFile();
    _loggingLevel = config.dbLoggingLevel();
    // Two copies on one file would each keep their own view of the school and take the file from each other.
    if (!Host::current().claimDataFolder(QFileInfo(_file).absolutePath())) {
        logger.info("another copy runs on {0}; this one ends", _file);
        return Host::current().quit();
    }
    // Only a missing file is filled from the shipped one; an existing file is kept, whatever its
    // state.
    if (!QFile::exists(_file)) {
        checkFolder(QFileInfo(_file).absolutePath());
        copyFirstTimeFile(assetPath(config.firstTimeDbPath()), _file);
    }
    _mapper.emplace(_loggingLevel).open(_file);
    // A read-only file must stop the start, not a child's result at its end.
    _mapper->checkWritable();
    openAsyncConnection();
}

void LocalDbProxy::announce()
{
    if (!_mapper)
        return;
    send(DB_SETUP_DONE);
    try {
        initializeAppConfig();
    } catch (const DatabaseBusyError& error) {
        // The start goes on; the row is made by the first change of the settings.
        logger.warn("the settings row is left for later: {0}", error);
    }
    AppConfigUtil::setDbProxy(shared(this));
}

void LocalDbProxy::onRemove()
{
    deactivate();
    AppConfigUtil::setDbProxy({});
}

void LocalDbProxy::activate()
{
    logger.debug("db proxy activate");
    // After a failed copy, opening would put an empty file in the database's place.
    if (!_mapper)
        return;
    _mapper->open(_file);
    openAsyncConnection();
}

void LocalDbProxy::deactivate()
{
    logger.debug("db proxy deactivate");
    // The mappers are closed but kept, so that activate() can open them again on the same file.
    if (_mapper)
        _mapper->close();
    if (_asyncMapper)
        _asyncMapper->close();
}

EntityMapper& LocalDbProxy::mapper()
{
    // Catches only a store that was never set up. After deactivate() the mapper is still there
    // with its connection closed, and this test lets it pass.
    if (!_mapper)
        throw DatabaseError("the database is not set up");
    return *_mapper;
}

void LocalDbProxy::openAsyncConnection()
{
    // The error handler below drops the mapper, so a later activate() makes a new one here. Until
    // then the asynchronous operations find a null pointer and take their path for a lost
    // connection.
    if (!_asyncMapper)
        _asyncMapper = std::make_shared<AsyncMapper>(_loggingLevel);
    const auto onError = [this](const QString& error) {
        _asyncMapper.reset();
        logger.debug("createAsyncDbErrorCallBack {0}", error);
    };
    _asyncMapper->open(_file, {}, {this, onError});
}

SchoolPtr LocalDbProxy::currentSchool()
{
    // Null is not remembered as an answer: while no school is stored, each call queries the table
    // again.
    return _currentSchool ? _currentSchool : realodAndGetcurrentSchool();
}

SchoolPtr LocalDbProxy::realodAndGetcurrentSchool()
{
    return _currentSchool = firstRow<SchoolVo>(mapper());
}

ValidationErrors LocalDbProxy::updateSchool(const SchoolPtr& school)
{
    // Keeps the table to one school. With school 1 stored, a fresh record with id 0 is refused,
    // while a record with id 1 goes on to its own validation; with none stored, any id does.
    const auto validate = [&] {
        const auto current = currentSchool();
        return current && current->id != school->id ? ValidationErrors{{"school", "不能创建多个学校"}}
                                                    : school->validate();
    };
    auto errors = writeIfValid(validate, [&] { mapper().save(*school); });
    // A form edits the cached record itself, and what was refused must not go out with the next report.
    _currentSchool = errors.empty() ? school : nullptr;
    return errors;
}

UserPtr LocalDbProxy::findUser(int id)
{
    // Deletion only marks the row, so the flag is tested here, and a marked teacher is answered
    // with null like an unknown id.
    const auto user = mapper().load<UserVo>(id);
    return user && !user->markedForDeletion ? user : nullptr;
}

int LocalDbProxy::numberOfUsers()
{
    return countWithout<UserVo>(mapper(), "marked_for_deletion");
}

ValidationErrors LocalDbProxy::validateUser(const UserVo& user, bool isNew, bool testCode)
{
    ValidationErrors errors = user.validateUser(testCode);
    // Teacher 3 may keep the email of row 3, but not take that of row 5. A new teacher has no row
    // yet, so any holder of the email counts as another.
    const auto isOther = [&](const UserPtr& holder) { return isNew || holder->id != user.id; };
    if (std::ranges::any_of(mapper().find<UserVo>({{{"email", Criteria::Condition::Equals, user.email}}}), isOther))
        errors.push_back({"email", "email已被占用"});
    if (!currentSchool())
        errors.push_back({"school", "请先填写学校信息"});
    return errors;
}

ValidationErrors LocalDbProxy::createUser(UserVo& user)
{
    return writeIfValid([&] { return validateUser(user, true); }, [&] { mapper().save(user); });
}

ValidationErrors LocalDbProxy::changePassword(UserVo& user)
{
    return writeIfValid([&] { return validateUser(user, false); }, [&] { mapper().save(user); });
}

ValidationErrors LocalDbProxy::updateUserInfoExceptPassword(const UserPtr& user)
{
    UserPtr stored;
    // The three editable fields are copied onto a freshly loaded row, so the stored code survives
    // whatever the given record holds. For the same reason the code is not tested again.
    const auto validate = [&] {
        stored = storedRow<UserVo>(mapper(), user->id);
        stored->name = user->name;
        stored->email = user->email;
        stored->cellPhone = user->cellPhone;
        return validateUser(*stored, false, false);
    };
    auto errors = writeIfValid(validate, [&] { mapper().save(*stored); });
    if (errors.empty())
        send(USER_UPDATED, user);
    return errors;
}

ValidationErrors LocalDbProxy::deleteUser(const UserVo& user, const UserVo& heir)
{
    auto errors = tryToWrite([&] {
        // The heir is looked up after the teacher has been marked. That also catches a teacher
        // named as their own heir: with 4 for both, row 4 is already marked, findUser() gives
        // null, and the throw undoes the transfer and the mark.
        mapper().transaction([&] {
            changeReportOwner(user.id, heir.id);
            mapper().markForDeletion(user);
            // A report opens only with the code of a teacher who is still there.
            if (!findUser(heir.id))
                throw DatabaseError("the heir is not a present teacher");
        });
    });
    if (errors.empty())
        send(USER_DELETED, user.id);
    return errors;
}

void LocalDbProxy::changeReportOwner(int fromId, int toId)
{
    // Both owner columns are set together, and the transfer counter goes from null to 1, then to
    // 2. The statement runs on the main mapper's connection, and so within the transaction of
    // deleteUser().
    const SqlResult result = mapper().connectionFor<TestResultVo>().executeNamed(
        "UPDATE test_results SET user_vo_id = :TO_USER_ID, user_id_fk = :TO_USER_ID, "
        "report_transfer_times = ifnull(report_transfer_times, 0) + 1 WHERE user_vo_id = :FROM_USER_ID",
        {{"TO_USER_ID", toId}, {"FROM_USER_ID", fromId}});
    logger.debug("changeReportOwner result {0} rows", result.rowsAffected);
}

StudentPtr LocalDbProxy::findStudent(int id)
{
    // A stored student counts as one whose gender has been chosen, so the flag is raised on each
    // load.
    auto student = mapper().load<StudentVo>(id);
    if (student)
        student->isGenderSet = true;
    return student;
}

TestResults LocalDbProxy::findTestResultByStudentName(const QString& text)
{
    // The text "li" becomes the pattern "%li%"; an empty text adds no condition and gives the
    // newest 100 results of all students.
    Criteria criteria{.sortBy = "createdAt", .descending = true, .limit = MAX_NUMBER_OF_TEST_RESULTS};
    if (!text.isEmpty())
        criteria.conditions.push_back({"studentCName", Criteria::Condition::Like, QString('%' + text + '%')});
    return mapper().find<TestResultVo>(criteria);
}

int LocalDbProxy::numberOfReportsNotSent()
{
    return countWithout<TestResultVo>(mapper(), "emailed");
}

ValidationErrors LocalDbProxy::createTestResult(TestResultVo& result)
{
    // Id 0 marks a student who is not stored yet. A student with another id is neither validated
    // nor saved here, only the result is.
    const StudentPtr student = result.student && result.student->id == 0 ? result.student : nullptr;
    const int resultId = result.id;
    const auto validate = [&] { return student ? student->validate() : ValidationErrors(); };
    auto errors = writeIfValid(validate, [&] {
        mapper().transaction([&] {
            // The student goes first, so that it has its id by the time the result that refers to
            // it is written.
            if (student)
                mapper().save(*student);
            mapper().save(result);
        });
    });
    if (!errors.empty()) {
        // The file has undone the inserts, and so must the records, or the next save would update rows that are not.
        result.id = resultId;
        if (student)
            student->id = 0;
    }
    return errors;
}

void LocalDbProxy::markTestResultEmailed(const TestResults& results)
{
    // Only the flag is changed, on freshly loaded rows, so other edits in the given records do not
    // reach the file. One missing row throws and undoes them all, and the exception goes on to the
    // caller.
    mapper().transaction([&] {
        for (const auto& result : results) {
            const auto stored = storedRow<TestResultVo>(mapper(), result->id);
            stored->emailed = true;
            mapper().save(*stored);
        }
    });
    // The given records follow only after the commit, so they never claim more than the file
    // holds.
    for (const auto& result : results) {
        result->emailed = true;
        logger.debug("test result id {0} marked sent, emailed? {1}", result->id, result->emailed);
    }
}

void LocalDbProxy::findAllTestResultsNeededUploadAsync(const Callback<const TestResults&>& onResult,
                                                       const AsyncMapper::ErrorHandler& onFault)
{
    // Without a connection neither callback is called; the notice is the only answer.
    if (!_asyncMapper)
        return send(InternalNfts::ASYNCHRONOUS_DB_CONNECTION_ERROR);
    // The callback is captured by value, as the query may run after this method has returned.
    const auto query = [onResult](EntityMapper& connection) {
        onResult(connection.find<TestResultVo>({{{"uploaded", Criteria::Condition::Equals, false}}}));
    };
    _asyncMapper->run({this, query}, onFault);
}

void LocalDbProxy::setResultsUploaded(const StringBuffer& ids)
{
    if (ids.isEmpty())
        return;
    // A failure is only logged. The rows then stay unmarked, and the next search for results to
    // upload finds them again.
    const auto onError = [](const QString& error) { logger.debug("setResultsUploadedErorHandler {0}", error); };
    if (!_asyncMapper)
        return onError("no connection");

    const QString sql = "UPDATE test_results SET uploaded = 1 WHERE id IN (SELECT value FROM json_each(?))";
    // The ids "3,7" become the JSON array "[3,7]", which json_each() turns into the rows 3 and 7.
    // One bound parameter thus carries a list of any length.
    const QString list = '[' + ids.toString() + ']';
    logger.debug("setResultsUploaded sql {0} with {1}", sql, list);
    const auto mark = [sql, list](EntityMapper& connection) {
        connection.connectionFor<TestResultVo>().execute(sql, {list});
        logger.debug("setResultsUploadedSuccessHandler called");
    };
    _asyncMapper->run({this, mark}, {this, onError});
}

AppConfigPtr LocalDbProxy::appConfig()
{
    return firstRow<AppConfigVo>(mapper());
}

void LocalDbProxy::initializeAppConfig()
{
    // The defaults are saved only when the table has no row, and AppConfigUtil is then told, so
    // that it agrees with the file.
    if (AppConfigVo defaults; !appConfig()) {
        mapper().save(defaults);
        AppConfigUtil::setStored(defaults);
    }
}

bool LocalDbProxy::updateAppConfig(const AppConfigVo& settings)
{
    AppConfigPtr stored;
    bool modeChanged = false;
    const auto errors = tryToWrite([&] {
        // The start may have left the settings row unmade because the file was busy, so it is made
        // here before it is read.
        initializeAppConfig();
        stored = appConfig();
        // The exchange returns the old mode while storing the new one: from 0 to 1 it compares 0
        // with 1 and gives true.
        modeChanged =
            std::exchange(stored->resultDisplayMode, settings.resultDisplayMode) != settings.resultDisplayMode;
        stored->usageSinceUpgradeWarning = settings.usageSinceUpgradeWarning;
        mapper().save(*stored);
        AppConfigUtil::setStored(*stored);
    });
    // The mode can have changed in the loaded record although the save failed, so both conditions
    // are needed before listeners are told.
    if (errors.empty() && modeChanged)
        send(RESULT_DISPAY_MODE_UPDATED, stored);
    return errors.empty();
}

}
