#pragma once
// puiStateInventoryObjectsComparer: the order of the book's items page.
// Items with craft settings come first, then the sellable ones, then the
// rest; a row whose item has no description goes behind every row that has
// one. It ranks many rows equal, so the order among those is the one the
// vector's exchange sort makes.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiSInventoryItem.h"

namespace ZendelGame
{
class puiStateInventoryObjectsComparer : public CommonCore::zdVector<puiSInventoryItem>::Comparer
{
public:
    bool compare(const puiSInventoryItem& a, const puiSInventoryItem& b) const override;
};
} // namespace ZendelGame
