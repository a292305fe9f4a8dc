#pragma once
// The host's renderer settings that follow the game: the point the view is
// focused on (depth of field, level of detail and streaming around it are
// the host's matter).

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiRenderService
{
public:
    virtual void setFocusPoint(const float point[3]) = 0;
    // A cutscene's own view: entered when a cutscene takes the game and left
    // when it gives it back, with the two switches its rendering settings
    // hang on (1 on, 0 off).
    virtual void enterCutsceneView() = 0;
    virtual void leaveCutsceneView() = 0;
    virtual void setCutsceneSwitch(int32_t value) = 0;
    virtual void setSecondCutsceneSwitch(int32_t value) = 0;
    // Drops every post effect a cutscene or dialogue set (back to the level's own).
    virtual void resetPostEffects() = 0;
    // Shows the named full-screen filter ("furtive", "berserk", "test"); null
    // shows none.
    virtual void setScreenFilter(const char* name) = 0;

protected:
    ~zdiRenderService() = default;
};
} // namespace Zendel
