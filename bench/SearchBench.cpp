/*
 * Fills a database with fifty thousand reports, then takes the slowest median time of four
 * searches by student name.
 */
#include "Figure.h"
#include "app_driver/AppDriver.h"

namespace oru::bench {
namespace {

constexpr int REPORTS = 50'000;

/// The slowest of four searches among many reports, each loaded with its student and teacher.
double measureSearch()
{
    test::AppDriver app;
    const core::UserPtr teachers[] = {app.seed(), app.addTeacher("李老师"), app.addTeacher("张老师")};
    const QString surnames = "王李张刘陈杨黄赵吴周";
    app.database().transaction([&] {
        for (int i = 0; i < REPORTS; ++i) {
            // The surname repeats every ten reports, so 王 begins 5,000 of these names, and 小 is in
            // every one.
            app.addReport(surnames[i % surnames.size()] + QString("小") + QChar(0x4E00 + i % 499), teachers[i % 3]);
            Clock::instance().advance(10min);
        }
    });
    app.start();

    // Each text goes with the number of results it must give: 100 even where thousands match, and
    // none for a name nobody has.
    const std::pair<QString, size_t> searches[] = {{"", 100}, {"小", 100}, {"王", 100}, {"无此人", 0}};
    double slowest = 0;
    for (const auto& search : searches) {
        const auto run = [&] {
            // Checked inside the timed work, so a fast but wrong search fails instead of scoring.
            if (app.store().findTestResultByStudentName(search.first).size() != search.second)
                throw Error("the search gave a wrong answer");
        };
        slowest = std::max(slowest, medianMilliseconds(run));
    }
    return slowest;
}

const Figure figure("search_ms", measureSearch);

}

}
