#pragma once

#include "touch/swivo/ScrollList.h"

namespace oru::touch {

/// Holds one scroll list and gives it a size of its own; the panel's size serves only the panel's skin.
class ListPanel : public SwivoComponent {
public:
    using SwivoComponent::SwivoComponent;

    const std::shared_ptr<ScrollList>& contentList() const { return _contentList; }
    QRectF contentListSize() const { return _contentListSize; }
    void setContentListSize(const QRectF& size);

protected:
    virtual std::shared_ptr<ScrollList> createContentList() { return make<ScrollList>(); }
    void createChildren() override;
    void invalidateSize() override;

    std::shared_ptr<ScrollList> _contentList;
    QRectF _contentListSize{0, 0, 300, 300};
};

}
