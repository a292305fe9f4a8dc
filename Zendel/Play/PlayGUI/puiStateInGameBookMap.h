#pragma once
// puiStateInGameBookMap: the map tab of the book (id 67). The book shell
// holds it and opens it with its tab; the map manager shows the map.
// map manager shows the map.

#include "Play/PlayGUI/puiStateInGameMapPage.h"

namespace ZendelGame
{
class puiStateInGameBookMap : public puiStateInGameMapPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 67;

    puiStateInGameBookMap() : puiStateInGameMapPage("puiStateInGameBookMap", kId, false) {}
};
} // namespace ZendelGame
