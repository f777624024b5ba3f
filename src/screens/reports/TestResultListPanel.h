#pragma once

#include "screens/reports/TestResultScrollList.h"
#include "touch/viewcomponents/ListPanel.h"

namespace oru::screens {

/// Holds the list of reports inside the frame that its skin draws.
class TestResultListPanel final : public touch::ListPanel {
public:
    using ListPanel::ListPanel;

    std::shared_ptr<TestResultScrollList> resultList() const
    {
        return std::static_pointer_cast<TestResultScrollList>(_contentList);
    }
    void destroy() { _contentList->dispose(); }

protected:
    std::shared_ptr<touch::ScrollList> createContentList() override;
};

}
