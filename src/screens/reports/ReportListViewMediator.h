#pragma once

#include "core/vo/TestResultVo.h"
#include "screens/reports/TestResultListPanel.h"
#include "shell/ViewMediator.h"
#include "touch/viewcomponents/NativeText.h"

namespace oru::screens {

/// The list of stored reports, newest first, with a search by the student's name. A row opens its report behind
/// the teacher's security code; its send button opens the send options at once.
class ReportListViewMediator final : public shell::ViewMediator {
public:
    static constexpr auto MEDIATOR_NAME = "ReportListViewMediator";
    /// How long a reload waits, so that a burst of changes reloads once.
    static constexpr Millis SEARCH_DELAY = 500ms;

    explicit ReportListViewMediator(std::shared_ptr<Container> listContainer);

    /// Reloads the list after the delay.
    void refreshView();
    void refreshViewWithSearchResult(const core::TestResults& results);

private:
    void onRegister() override;
    void buildList(const QPointF& start);
    void setupSearch();
    void search(bool delayed);
    void runSearch();
    void clearSearch();
    void onRowChosen();
    /// The teacher whose code was typed is the report's own.
    void openReport(const core::UserPtr&);
    void onSendTapped(ReportListItemRenderer& row);
    void onDelivered(const core::TestResults& results);

    std::shared_ptr<Clip> _header;
    std::shared_ptr<Node> _headerBackground;
    std::shared_ptr<touch::NativeText> _searchField;
    std::shared_ptr<Node> _clearButton;
    std::shared_ptr<TestResultListPanel> _panel;
    core::TestResultPtr _selectedResult;
    Weak<ReportListItemRenderer> _rememberedRow;
};

}
