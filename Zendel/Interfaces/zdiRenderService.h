#pragma once
// The host's renderer settings that follow the game: the point the view is
// focused on (depth of field, level of detail and streaming around it are
// the host's matter).

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiSceneTypes.h"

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
    // Depth of field: the focus range (start, end, the distance at which the
    // blur is full), the blur radius and the strength (0: none).
    virtual float getDofFocusStart() = 0;
    virtual float getDofFocusEnd() = 0;
    virtual float getDofFocusOut() = 0;
    virtual float getDofRadius() = 0;
    virtual float getDofCoeff() = 0;
    virtual void setDofFocusStart(float value) = 0;
    virtual void setDofFocusEnd(float value) = 0;
    virtual void setDofFocusOut(float value) = 0;
    virtual void setDofRadius(float value) = 0;
    virtual void setDofCoeff(float value) = 0;
    // Post effects a cutscene animates: the blend of two colour-grading
    // tables (0: all the first), bloom, the four cascade split distances of
    // the shadows.
    virtual void setColorGradingBlend(const char* tableA, const char* tableB, float blend) = 0;
    virtual void setBloomMultiplier(float value) = 0;
    virtual void setBloomThresholdMultiplier(float value) = 0;
    virtual void setShadowSplitDistances(const float distances[4]) = 0;
    virtual void getShadowSplitDistances(float distances[4]) = 0;
    // A camera's view volume shown cut at four distances, each range in its
    // colour (red, green, blue, alpha on 0-1; four per range), from the
    // camera's position along its look axis, with its view-projection
    // matrix; shown until endViewRanges.
    virtual void drawViewRanges(const float distances[4], const float colors[16], const float position[3],
                                const float axis[3], const float viewProjection[16]) = 0;
    virtual void endViewRanges() = 0;
    // The object (handle) whose light casts cascaded shadows; 0 for none.
    virtual void setForcedCascadedLight(zdiHandle object) = 0;
    // Whether the object (handle) is the one set by setForcedCascadedLight.
    virtual bool isForcedCascadedLight(zdiHandle object) = 0;
    // Chooses again which objects cast shadows.
    virtual void refreshShadowCasterSelection() = 0;
    // Shows the named full-screen filter ("furtive", "berserk", "test"); null
    // shows none.
    virtual void setScreenFilter(const char* name) = 0;
    // Light nodes (zdiSceneService::createNode) the renderer lights the
    // scene with, from addLight until removeLight.
    virtual void addLight(zdiHandle light) = 0;
    virtual void removeLight(zdiHandle light) = 0;

protected:
    ~zdiRenderService() = default;
};
} // namespace Zendel
