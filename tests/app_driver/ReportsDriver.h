#pragma once

#include "app_driver/AssessmentDriver.h"
#include "core/vo/TestResultVo.h"

namespace oru::test {

/// The whole application, with what a teacher does on the report tab and on a report: all by real taps.
class ReportsDriver : public AssessmentDriver {
public:
    using AssessmentDriver::AssessmentDriver;

    /// Shows the report tab, and waits until its list is loaded and unlocked.
    void openReportTab();
    /// Waits until the loading lock has gone.
    void settleList();
    /// The rows that are shown, top first.
    std::vector<std::shared_ptr<Node>> rows() const { return findAll("listitem"); }
    /// The student's names of the shown rows, top first.
    QStringList rowNames() const;
    /// The shown row of the student; throws when there is none.
    std::shared_ptr<Node> row(const QString& studentName) const;
    /// Whether the row of the student has its send button.
    bool canSend(const QString& studentName) const;
    /// Taps the row of the student and types the code.
    void openReport(const QString& studentName, const QString& code = CODE);
    /// Searches for the text, as a teacher types it into the search field, and waits for the answer.
    void search(const QString& text)
    {
        fill("searchField", text);
        settleList();
    }

    /// Shows a result on the main body as the assessment tab does right after a test, without the toolbar.
    void showFreshReport(const core::TestResultPtr& result);
    /// Shows a result on the main body in either mode of the report.
    void showReport(const core::TestResultPtr& result, bool reportListMode);
    /// A result as a test leaves it: not stored, without a student or a teacher.
    static core::TestResultPtr freshResult();

    bool hasSendOptions() const { return isShown("sendReportOptionPanel"); }
    /// Taps the send options' button, "userOnly" or "ccParent", and lets the server answer.
    void choose(const QString& option);
};

}
