#include "screens/reports/TestResultListPanel.h"

namespace oru::screens {

std::shared_ptr<touch::ScrollList> TestResultListPanel::createContentList()
{
    auto list = touch::make<TestResultScrollList>();
    // The rows touch each other and the frame.
    list->setPadding({});
    list->setSeperatorLength(0);
    list->setPos({});
    return list;
}

}
