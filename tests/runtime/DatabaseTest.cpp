/*
 * Runs the entity mapper on a database file in the test app's user folder, with pets that may
 * refer to an owner. The fixture opens the file, and its helpers save a pet and list the names
 * that a query finds. Dates come from the test clock, so waiting on the app moves them. Several
 * cases open a second connection to the same file to prepare an older table or to hold a lock, and
 * the asynchronous mapper is checked by the order of its callbacks.
 */
#include "runtime/db/AsyncMapper.h"
#include "support/TestApp.h"

#include <QDir>

#include <atomic>
#include <thread>

namespace oru::test {
namespace {

struct OwnerVo : Record {
    static const RecordKind& kind()
    {
        // Built at the first call and kept for the rest of the program, so the reference returned
        // stays valid.
        static const auto kind = RecordKind::of<OwnerVo>("OwnerVo", "owners", {Column::field("name", &OwnerVo::name)});
        return kind;
    }

    QString name;
};

struct PetVo : Record {
    static const RecordKind& kind()
    {
        // Criteria use the names given here, such as "petName", while the table has them as
        // pet_name, is_fed and created_at.
        static const auto kind =
            RecordKind::of<PetVo>("PetVo", "pets",
                                  {Column::field("petName", &PetVo::petName), Column::field("isFed", &PetVo::isFed),
                                   Column::field("createdAt", &PetVo::createdAt), Column::reference(&PetVo::owner)});
        return kind;
    }

    QString petName;
    bool isFed = false;
    QDateTime createdAt;
    // Null for a pet without an owner.
    std::shared_ptr<OwnerVo> owner;
};

struct EntityMapperTest : testing::Test {
    EntityMapperTest() { mapper.open(path); }

    // The copy returned carries the id that saving gave it, so a test can load the row again.
    PetVo store(const QString& name, const std::shared_ptr<OwnerVo>& owner = nullptr)
    {
        PetVo pet;
        pet.petName = name;
        pet.owner = owner;
        mapper.save(pet);
        return pet;
    }

    QString namesFound(const Criteria& criteria)
    {
        QStringList names;
        for (const auto& pet : mapper.find<PetVo>(criteria))
            names.append(pet->petName);
        return names.join(' ');
    }

    // Order matters: path asks app for its folder, and mapper, declared last, is destroyed before
    // the app that it works in.
    TestApp app;
    QString path = app.host.folders().user + "/test.db";
    EntityMapper mapper;
};

TEST_F(EntityMapperTest, StoresAndReadsBackWithReferencesAndDates)
{
    const auto owner = std::make_shared<OwnerVo>();
    owner->name = "王老师";
    mapper.save(*owner);
    // Puts milliseconds into the dates, which a format of whole seconds would lose.
    app.wait(123ms);
    PetVo pet = store("O'Malley", owner);
    app.wait(1s);
    pet.isFed = true;
    mapper.save(pet);
    // A marked owner no longer turns up in find, yet the pet's reference still leads to it.
    mapper.markForDeletion(*owner);

    const auto read = mapper.load<PetVo>(pet.id);
    EXPECT_EQ(read->petName + read->owner->name, "O'Malley王老师");
    EXPECT_TRUE(read->isFed);
    // The second save came 1 s after the first: it moves updated_at and leaves createdAt alone.
    EXPECT_EQ(read->createdAt, Clock::instance().date().addSecs(-1));
    EXPECT_EQ(mapper.connectionFor<PetVo>().execute("SELECT * FROM pets").value(0, "updated_at"),
              Clock::instance().date().toUTC().toString(Qt::ISODateWithMs));
    EXPECT_TRUE(mapper.find<OwnerVo>().empty());
    EXPECT_FALSE(mapper.load<PetVo>(0));
}

TEST_F(EntityMapperTest, FindsByCriteria)
{
    for (const char* name : {"ann", "bob", "Anna", "joanne"}) {
        store(name);
        app.wait(1s);
    }
    // Row 1 is ann, the oldest. With this date she sorts first when descending, then joanne; Anna
    // matches too, as LIKE ignores ASCII case, but falls to the limit of 2.
    mapper.connectionFor<PetVo>().execute("UPDATE pets SET created_at = '2030-01-01T00:00:00.000Z' WHERE id = 1");
    const Criteria::Condition hasAnn{"petName", Criteria::Condition::Like, "%ann%"};
    EXPECT_EQ(namesFound({.conditions = {hasAnn}, .sortBy = "createdAt", .descending = true, .limit = 2}),
              "ann joanne");
    // firstResult counts from 0, so 1 skips ann.
    EXPECT_EQ(namesFound({.firstResult = 1, .limit = 2}), "bob Anna");
    // The text is compared as a name. Pasted into the statement, its quotes would make the
    // condition true for every row.
    EXPECT_EQ(namesFound({{{"petName", Criteria::Condition::Equals, "' OR ''='"}}}), "");
    EXPECT_THROW(namesFound({.sortBy = "id; DROP TABLE pets"}), DatabaseError);
}

TEST_F(EntityMapperTest, AnOlderTableGainsItsColumnsAndKeepsItsRows)
{
    Database old;
    old.open(path);
    // The mapper has the file open already, so it adds what this table lacks when pets are first
    // used, not on opening.
    old.execute("CREATE TABLE pets (id integer primary key autoincrement, pet_name text, created_at date, extra text)");
    // A date as a Julian day. Those days begin at noon, so the .5 is midnight: 2456293.5 is
    // 2013-01-01 00:00 UTC.
    old.execute("INSERT INTO pets VALUES (1, 'rex', 2456293.5, 'kept')");

    // In SQL a null does not equal false, so the added column has to give old rows a false.
    EXPECT_EQ(namesFound({{{"isFed", Criteria::Condition::Equals, false}}}), "rex");
    EXPECT_EQ(mapper.load<PetVo>(1)->createdAt, QDateTime({2013, 1, 1}, {0, 0}, Qt::UTC));
    EXPECT_EQ(old.execute("SELECT extra FROM pets").value(0, "extra"), "kept");
}

TEST_F(EntityMapperTest, AFailureChangesNothing)
{
    const auto owner = std::make_shared<OwnerVo>();
    // An id other than 0 stands for a stored row. There is no row 99, so saving must fail rather
    // than insert one.
    owner->id = 99;
    EXPECT_THROW(mapper.save(*owner), DatabaseError);
    // The first pet is saved without trouble; the second refers to the missing owner, and its
    // failure must take the first one back as well.
    EXPECT_THROW(mapper.transaction([&] { store("first"), store("orphan", owner); }), DatabaseError);
    EXPECT_EQ(namesFound({}), "");

    owner->id = 0;
    mapper.save(*owner);
    store("owned", owner);
    // The pet stored above still refers to the owner, so the row may not go.
    EXPECT_THROW(mapper.connectionFor<OwnerVo>().execute("DELETE FROM owners"), DatabaseError);
}

TEST_F(EntityMapperTest, TheAsynchronousMapperAnswersLaterAndRefusesADamagedFile)
{
    store("rex");
    app.home.write("damaged.db", QByteArray(4096, '?'));
    QStringList heard;
    const Callback<> onOpen{&app, [&] { heard.append("open"); }};
    const AsyncMapper::ErrorHandler onError{&app, [&] { heard.append("error"); }};
    AsyncMapper async;
    async.open(app.host.folders().application + "/damaged.db", onOpen, onError);
    async.open(path, onOpen, onError);
    async.run({&app, [&](EntityMapper& later) { heard.append(later.find<PetVo>().at(0)->petName); }}, onError);
    EXPECT_TRUE(heard.isEmpty());
    app.wait();
    // Requests are answered in the order they were made, and the failed open does not spoil the
    // one after it on the same mapper.
    EXPECT_THAT(heard, testing::ElementsAre("error", "open", "rex"));
    EXPECT_EQ(app.home.read("damaged.db"), QByteArray(4096, '?'));
}

// Another program holding the file is not a damaged file: the work that met it gives up after one short wait, and
// the same connection works again once the file is let go.
TEST_F(EntityMapperTest, AFileThatAnotherProgramHoldsIsBusyUntilItIsLetGo)
{
    store("rex");
    Database other;
    other.open(path);
    // An exclusive transaction keeps out readers too, so the query below fails like the saves.
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_THROW(namesFound({}), DatabaseBusyError);
    EXPECT_THROW(store("fido"), DatabaseBusyError);
    EXPECT_THROW(mapper.transaction([&] { store("fido"); }), DatabaseBusyError);
    other.execute("COMMIT");

    // None of the refused saves left a fido behind.
    EXPECT_EQ(namesFound({}), "rex");
    store("fido");
    EXPECT_EQ(namesFound({}), "rex fido");
}

// A wait in vain leaves the next statements their own wait, so a short hold that follows a long one is waited out.
TEST_F(EntityMapperTest, EveryStatementWaitsOutAShortHold)
{
    store("rex");
    Database other;
    other.open(path);
    other.execute("BEGIN EXCLUSIVE");
    // Uses up one whole wait before the short holds begin.
    EXPECT_THROW(namesFound({}), DatabaseBusyError);
    other.execute("COMMIT");

    for (const auto& work : std::initializer_list<std::function<void()>>{[&] { EXPECT_EQ(namesFound({}), "rex"); },
                                                                         [&] { store("fido"); }}) {
        std::atomic<bool> isHeld = false;
        std::thread holder([&] {
            Database briefly;
            briefly.open(path);
            briefly.execute("BEGIN EXCLUSIVE");
            isHeld = true;
            std::this_thread::sleep_for(Database::BUSY_WAIT / 4);
            briefly.execute("COMMIT");
        });
        // The work may start only when the lock is really held; otherwise it could slip in first
        // and wait for nothing.
        while (!isHeld)
            std::this_thread::yield();
        EXPECT_NO_THROW(work());
        // The thread uses isHeld and path by reference, and destroying it unjoined would end the
        // program. EXPECT_NO_THROW catches what the work throws, so this line is reached.
        holder.join();
    }
    EXPECT_EQ(namesFound({}), "rex fido");
}

TEST_F(EntityMapperTest, AWriteCheckFindsAFolderThatTakesNoJournalAndLeavesTheFileAsItWas)
{
    store("rex");
    mapper.checkWritable();
    EXPECT_EQ(namesFound({}), "rex");

    // SQLite cannot make its journal where a folder of that name stands.
    ASSERT_TRUE(QDir().mkdir(path + "-journal"));
    try {
        mapper.checkWritable();
        ADD_FAILURE() << "no error";
    } catch (const DatabaseNotWritableError& error) {
        // A handler of its own, ahead of the general one, since the test also asks which file the
        // error names.
        EXPECT_EQ(error.file(), path);
    } catch (const DatabaseError& error) {
        ADD_FAILURE() << "taken for another failure: " << error.message().toStdString();
    }
    // The folder has to go before the mapper can write with a journal again.
    QDir().rmdir(path + "-journal");
    EXPECT_EQ(namesFound({}), "rex");
}

}
}
