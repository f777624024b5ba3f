/*
 * Tests what exercises inherit or share: set-up, the single end event, explanations, the try-again
 * clip, the layout of results, the pool of controllers, the randomizers and the services. Sample
 * and Component are minimal subclasses that let a test trigger an end or a failure directly. Most
 * event checks subscribe with hear() and then compare heard(), which joins the events in order of
 * arrival and empties the list, so a missing, extra or misplaced event shows up as a different
 * string.
 */
#include "exercise/AbstractExerciseComponent.h"
#include "exercise/ArrayUtilities.h"
#include "exercise/ExerciseConstants.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseFixture.h"
#include "runtime/base/Json.h"

namespace oru::test {
namespace {

using Exercise = ExerciseFixture;

ExerciseData dataOf(const char* json, int tries = 1)
{
    return ExerciseData(parseJson(json).toObject(), {}, tries);
}

// The using lines make endExercise and fail callable from a test. The name in the data picks how
// initialize goes wrong: "throws" asks the view for a child it lacks, "fails" calls fail, and any
// other name sets up normally.
struct Sample final : ExerciseController {
    using ExerciseController::ExerciseController;
    using IExerciseComponent::endExercise;
    using IExerciseComponent::fail;

    void initialize(const ExerciseData& data) override
    {
        ExerciseController::initialize(data);
        if (data.name == "throws")
            _view->child("missing");
        if (data.name == "fails")
            fail("no tile");
    }
    void finishTryAgain() override { ++triesFinished; }

    int triesFinished = 0;
};

struct Component final : AbstractExerciseComponent {
    using AbstractExerciseComponent::AbstractExerciseComponent;

    void initialize(const ExerciseData&) override {}
    void start_exercise() override { endExercise(); }
    void destroy() override {}
    std::shared_ptr<ExerciseResult> results() override { return std::make_shared<ExerciseResult>(); }
};

TEST_F(Exercise, SetUpSaysWhetherItWorkedAndLogsWhyNot)
{
    const std::pair<const char*, const char*> broken[] = {{R"({"code": 7, "name": "throws"})", "missing"},
                                                          {R"({"code": 7, "name": "fails"})", "no tile"}};
    for (const auto& [json, reason] : broken) {
        // Both cases log the same line for id 7, so without clearing, the first case's log could
        // satisfy the second's check.
        app.log.clear();
        const auto sample = std::make_shared<Sample>(std::make_shared<Container>());
        EXPECT_FALSE(sample->setup_exercise(dataOf(json)));
        EXPECT_TRUE(app.hasLogged("error in init exercise id[7]"));
        EXPECT_TRUE(app.hasLogged(reason));
    }
}

TEST_F(Exercise, EndsOnceWithItsStampedResult)
{
    const auto sample = std::make_shared<Sample>(show("holder"));
    // The large code checks that eid is written in plain digits; as a double in Qt's default
    // format it would read "1.2e+07". The 0 tries passed here must come out as 1.
    ASSERT_TRUE(sample->setup_exercise(dataOf(R"({"code": 12000000, "show_form": "multi_choice"})", 0)));
    EXPECT_EQ(sample->maxTries(), 1);

    std::shared_ptr<ExerciseResult> result;
    IExerciseComponent& contract = *sample;
    contract.addEventListener(GameEvent::GAME_END, {this, [&](const GameEvent& event) { result = event.result(); }});
    // Listening on the stage works because show() put the view there and the event travels up from
    // it. Three calls follow, but only the first may be heard.
    hear(app.stage(), {GameEvent::GAME_END, GameEvent::GAME_FAILED});
    sample->endExercise();
    sample->endExercise();
    sample->fail("too late");

    EXPECT_EQ(heard(), "GAME_END");
    ASSERT_EQ(result, sample->results());
    EXPECT_EQ(result->eid + result->type + result->result, "12000000multi_choicereport");
}

TEST_F(Exercise, ALaterFailureIsReportedInPlaceOfTheEnd)
{
    const auto sample = std::make_shared<Sample>(show("holder"));
    ASSERT_TRUE(sample->setup_exercise(dataOf("{}")));
    hear(*sample, {GameEvent::GAME_END, GameEvent::GAME_FAILED});
    // The reverse order of the test above: the failure comes first, so the two calls together give
    // one GAME_FAILED and no GAME_END.
    sample->fail("no tile for 7");
    sample->endExercise();
    EXPECT_EQ(heard(), "GAME_FAILED");
    EXPECT_TRUE(app.hasLogged("no tile for 7"));
}

TEST_F(Exercise, AComponentDispatchesOnItselfAndNotOnItsView)
{
    const auto component = std::make_shared<Component>(show("holder"));
    hear(*component, {GameEvent::GAME_END});
    // Both listeners write to the same list, so an event sent on the view as well would read
    // "GAME_END, GAME_END".
    hear(*component->view(), {GameEvent::GAME_END});
    component->start_exercise();
    EXPECT_EQ(heard(), "GAME_END");
}

TEST_F(Exercise, ExplainsByItsExplanationOrElseItsLearningPoints)
{
    // An explanation whose text is empty counts as none, so the second case falls back to the
    // learning points. With an empty list too, the data is null and no event is sent.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"explain": {"sound": "a"}, "learning_point": [1]})", R"({"sound":"a"})"},
        {R"({"explain": {"text": ""}, "learning_point": [1]})", "[1]"},
        {R"({"learning_point": []})", "null"},
    };
    for (const auto& [json, explanation] : cases) {
        Sample sample(std::make_shared<Container>());
        sample.initialize(dataOf(json));
        hear(sample, {ExerciseConstants::EVENT_EXPLAIN});
        sample.showExplainPage();
        EXPECT_EQ(writeJson(sample.explainData()), explanation);
        EXPECT_EQ(heard().isEmpty(), QString(explanation) == "null");
    }
}

TEST_F(Exercise, TheTryAgainClipRestartsLeavesOnceAndEndsWithTheExercise)
{
    const auto sample = std::make_shared<Sample>(show("holder"));
    sample->showTryAgain();
    app.waitFrames(6);
    // Called again while the clip from the first call is still running. The two calls share one
    // clip, so finishTryAgain is counted once, not twice.
    sample->showTryAgain();
    app.waitFrames(6);
    EXPECT_TRUE(app.isShown("tryagain"));
    app.waitFrames(30);
    EXPECT_FALSE(app.isShown("tryagain"));
    EXPECT_EQ(sample->triesFinished, 1);

    sample->showTryAgain();
    // Destroying the exercise in the middle of the clip must also stop it; otherwise the 30 frames
    // below would let it finish and raise the count to 2.
    sample->destroy();
    app.waitFrames(30);
    EXPECT_EQ(sample->triesFinished, 1);
    EXPECT_FALSE(app.isShown("holder"));
}

TEST(ExerciseResult, CountsEveryRecordAndLaysOutTotalOfThem)
{
    ExerciseResult result;
    result.addQuestionRecord({.id = "a", .correct = true});
    result.addQuestionRecord({.id = "b"});
    // The total sets only the length of the layout: 3 leaves a null third slot, 1 drops "b" and -1
    // gives an empty list. The counts stay 1 and 2 through repeated formatting, so they neither
    // add up nor follow the total.
    for (const auto& [total, layout] : {std::pair{3, "ab-"}, {1, "a"}, {-1, ""}}) {
        result.total = total;
        result.formatResult();
        QString ids;
        for (const auto& record : result.record)
            ids += record ? record->id : "-";
        EXPECT_EQ(ids, layout);
        EXPECT_EQ(result.correct, 1);
        EXPECT_EQ(result.finished, 2);
    }
}

// The letter makes each instantiation a class of its own, which lets the pool tell them apart, and
// destroy() writes it down to show the order of removal.
template <char kind>
struct Filed final : Controller {
    Filed(std::shared_ptr<Container> view, QString* destroyed) : Controller(std::move(view)), trace(destroyed) {}
    void destroy() override { *trace += kind; }

    QString* trace;
};

TEST_F(Exercise, ThePoolRemovesControllersByClassAndThenLetsTheViewGo)
{
    QString destroyed;
    auto view = std::make_shared<Container>();
    const auto child = std::make_shared<Container>();
    view->addChild(child);
    Controller::addController<Filed<'c'>>(child, &destroyed);
    Controller::removeController(*view, true);
    EXPECT_EQ(destroyed, "") << "the children of a view with no controllers are not visited";

    Controller::addController<Filed<'a'>>(view, &destroyed);
    Controller::addController<Filed<'b'>>(view, &destroyed);
    // Takes only the controller of this class. The next removal names no class and so takes "a"
    // from the view and then "c" from the child, which gives "bac".
    Controller::removeController<Filed<'b'>>(*view, true);
    EXPECT_EQ(destroyed, "b");
    Controller::removeController(*view, true);
    EXPECT_EQ(destroyed, "bac");
    // The pool and its controllers have let go of the view, so the local pointer is its only
    // owner.
    EXPECT_EQ(view.use_count(), 1);
}

TEST(ArrayUtilities, RandomizeReachesEveryOrderButTheGivenOne)
{
    seedRandom(1);
    QSet<QString> orders;
    for (int i = 0; i < 200; ++i) {
        orders << ArrayUtilities::randomize(QString("abc"));
        ASSERT_EQ(ArrayUtilities::randomize(QJsonArray{1, 2}), (QJsonArray{2, 1}));
    }
    EXPECT_EQ(orders, (QSet<QString>{"acb", "bac", "bca", "cab", "cba"}));
    EXPECT_EQ(ArrayUtilities::randomize(std::vector<int>{}), std::vector<int>{});
    // Equal elements have no different order, so the call must return them as they are instead of
    // shuffling until something changes.
    EXPECT_EQ(ArrayUtilities::randomize(QStringList{"a", "a"}), (QStringList{"a", "a"}));
}

TEST(NumberUtilities, RandomIncludesBothBoundsInEitherOrder)
{
    seedRandom(1);
    QSet<double> drawn;
    for (int i = 0; i < 100; ++i)
        drawn << NumberUtilities::random(6, 2, 2);
    EXPECT_EQ(drawn, (QSet<double>{2, 4, 6}));
}

TEST_F(Exercise, TheServicesAreSharedReadyAndAnswerAtOnce)
{
    const auto view = std::make_shared<Container>();
    ServiceProviderProxy first("", nullptr);
    ServiceProviderProxy proxy("", view);
    EXPECT_EQ(Service::getLauncher(), view.get());
    EXPECT_EQ(&first.getMonsterService(), &proxy.getMonsterService());
    // Subscribed after construction and read without waiting, so the proxy has to tell a late
    // listener at once that it is ready.
    hear(proxy, {ServiceProviderProxy::SP_INIT});
    EXPECT_EQ(heard(), "sp_init");

    QJsonObject result{{"correct", 3}};
    proxy.getExerciseService().finishExercise(result);
    EXPECT_EQ(writeJson(result), R"({"correct":3,"experience":3,"intelligence":6,"money":3})");

    QJsonValue books;
    // The reply is read on the next line, so the callback must run before this call returns.
    proxy.getItemService().appGetBookList(2, {this, [&](const QJsonValue& reply) { books = reply; }});
    EXPECT_EQ(writeJson(books[0]), R"({"book_type":1,"free":true,"path":"book4","price":0})");
    EXPECT_EQ(writeJson(books[7]), R"({"book_type":2,"free":false,"path":"book320","price":4})");
}

}
}
