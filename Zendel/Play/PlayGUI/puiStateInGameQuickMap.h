#pragma once
// puiStateInGameQuickMap: the quick map of the exploration overlay (id 68),
// open while its key is held or latched by the toggle key; the map manager
// shows the map, dimmed.
// by the toggle key; the map manager shows the map.

#include "Play/PlayGUI/puiStateInGameMapPage.h"

namespace ZendelGame
{
class puiStateInGameQuickMap : public puiStateInGameMapPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 68;

    puiStateInGameQuickMap() : puiStateInGameMapPage("puiStateInGameQuickMap", kId, true) {}
};
} // namespace ZendelGame
