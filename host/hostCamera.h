#pragma once
// The stand-in host's view: what the game makes of the active camera.
//
// The game writes its camera's position, look-at point and field of view as
// parameters of the active camera object ("CAMERA\CamPosition",
// "CAMERA\CamLookAt", "VIEW\FOV"). `CameraRecord::capture` takes them once
// per frame (the frame's owner calls it after the game's frame), so a test
// or the runner can show the path the camera took. The render service keeps
// the focus points the game hands it; the camera info says whose view is
// shown (kind 2: the game's own camera; a cutscene that takes the view sets
// another kind).

#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "hostScene.h"

#include <string>
#include <algorithm>
#include <vector>

namespace ZendelHost
{
class ParameterService;

class RenderService final : public Zendel::zdiRenderService
{
public:
    const std::vector<Vec3>& focusPoints() const { return m_focusPoints; }
    void setFocusPoint(const float point[3]) override { m_focusPoints.push_back({point[0], point[1], point[2]}); }
    void enterCutsceneView() override { m_inCutsceneView = true; }
    void leaveCutsceneView() override { m_inCutsceneView = false; }
    void setCutsceneSwitch(int32_t value) override { m_cutsceneSwitch = value; }
    void setSecondCutsceneSwitch(int32_t value) override { m_secondCutsceneSwitch = value; }
    void resetPostEffects() override { ++m_postEffectResets; }
    int postEffectResets() const { return m_postEffectResets; }
    // Depth of field: the five values and how many times one was written.
    float getDofFocusStart() override { return m_dof[0]; }
    float getDofFocusEnd() override { return m_dof[1]; }
    float getDofFocusOut() override { return m_dof[2]; }
    float getDofRadius() override { return m_dof[3]; }
    float getDofCoeff() override { return m_dof[4]; }
    void setDofFocusStart(float value) override { setDof(0, value); }
    void setDofFocusEnd(float value) override { setDof(1, value); }
    void setDofFocusOut(float value) override { setDof(2, value); }
    void setDofRadius(float value) override { setDof(3, value); }
    void setDofCoeff(float value) override { setDof(4, value); }
    int dofWrites() const { return m_dofWrites; }
    // Cutscene post effects, as last set (blends and bloom pairs in call order).
    struct GradingBlend
    {
        std::string tableA;
        std::string tableB;
        float blend;
    };
    void setColorGradingBlend(const char* tableA, const char* tableB, float blend) override
    {
        m_gradingBlends.push_back({tableA ? tableA : "", tableB ? tableB : "", blend});
    }
    const std::vector<GradingBlend>& gradingBlends() const { return m_gradingBlends; }
    void setBloomMultiplier(float value) override { m_bloom.push_back({"multiplier", value}); }
    void setBloomThresholdMultiplier(float value) override { m_bloom.push_back({"threshold", value}); }
    const std::vector<std::pair<std::string, float>>& bloom() const { return m_bloom; }
    void setShadowSplitDistances(const float distances[4]) override
    {
        for (int i = 0; i < 4; ++i)
            m_splits[i] = distances[i];
    }
    const float* shadowSplits() const { return m_splits; }
    void getShadowSplitDistances(float distances[4]) override
    {
        for (int i = 0; i < 4; ++i)
            distances[i] = m_splits[i];
    }
    // The view ranges last shown (cleared by endViewRanges) and how many
    // times each call came.
    struct ViewRanges
    {
        float distances[4];
        float colors[16];
        Vec3 position;
        Vec3 axis;
        float viewProjection[16];
    };
    void drawViewRanges(const float distances[4], const float colors[16], const float position[3], const float axis[3],
                        const float viewProjection[16]) override
    {
        ViewRanges shown{};
        std::copy(distances, distances + 4, shown.distances);
        std::copy(colors, colors + 16, shown.colors);
        shown.position = {position[0], position[1], position[2]};
        shown.axis = {axis[0], axis[1], axis[2]};
        std::copy(viewProjection, viewProjection + 16, shown.viewProjection);
        m_viewRanges = shown;
        m_hasViewRanges = true;
        ++m_viewRangeDraws;
    }
    void endViewRanges() override
    {
        m_hasViewRanges = false;
        ++m_viewRangeEnds;
    }
    const ViewRanges* viewRanges() const { return m_hasViewRanges ? &m_viewRanges : nullptr; }
    int viewRangeDraws() const { return m_viewRangeDraws; }
    int viewRangeEnds() const { return m_viewRangeEnds; }
    void setForcedCascadedLight(Zendel::zdiHandle object) override { m_forcedLight = object; }
    Zendel::zdiHandle forcedCascadedLight() const { return m_forcedLight; }
    bool isForcedCascadedLight(Zendel::zdiHandle object) override { return object != 0 && object == m_forcedLight; }
    void refreshShadowCasterSelection() override { ++m_casterRefreshes; }
    int casterRefreshes() const { return m_casterRefreshes; }
    // Recorded: the filter shown ("" for none) and every request in order.
    void setScreenFilter(const char* name) override
    {
        m_screenFilter = name ? name : "";
        m_screenFilterRequests.push_back(m_screenFilter);
    }
    const std::string& screenFilter() const { return m_screenFilter; }
    const std::vector<std::string>& screenFilterRequests() const { return m_screenFilterRequests; }
    // The light nodes that light the scene, in the order they were added; a
    // light added twice is listed once, and a removal of one not listed is
    // counted as a fault.
    void addLight(Zendel::zdiHandle light) override
    {
        if (std::find(m_lights.begin(), m_lights.end(), light) == m_lights.end())
            m_lights.push_back(light);
    }
    void removeLight(Zendel::zdiHandle light) override
    {
        auto it = std::find(m_lights.begin(), m_lights.end(), light);
        if (it == m_lights.end())
            ++m_lightFaults;
        else
            m_lights.erase(it);
    }
    const std::vector<Zendel::zdiHandle>& lights() const { return m_lights; }
    int lightFaults() const { return m_lightFaults; }
    bool inCutsceneView() const { return m_inCutsceneView; }
    int32_t cutsceneSwitch() const { return m_cutsceneSwitch; }
    int32_t secondCutsceneSwitch() const { return m_secondCutsceneSwitch; }

private:
    void setDof(int index, float value)
    {
        m_dof[index] = value;
        ++m_dofWrites;
    }

    std::vector<Vec3> m_focusPoints;
    std::vector<Zendel::zdiHandle> m_lights;
    int m_lightFaults = 0;
    float m_dof[5] = {2.0f, 1500.0f, 3500.0f, 6.0f, 0.0f};
    std::vector<GradingBlend> m_gradingBlends;
    std::vector<std::pair<std::string, float>> m_bloom;
    float m_splits[4] = {1000.0f, 2000.0f, 4000.0f, 8000.0f};
    Zendel::zdiHandle m_forcedLight = 0;
    ViewRanges m_viewRanges{};
    bool m_hasViewRanges = false;
    int m_viewRangeDraws = 0;
    int m_viewRangeEnds = 0;
    int m_casterRefreshes = 0;
    int m_dofWrites = 0;
    bool m_inCutsceneView = false;
    int32_t m_cutsceneSwitch = 0;
    int32_t m_secondCutsceneSwitch = 0;
    int m_postEffectResets = 0;
    std::string m_screenFilter;
    std::vector<std::string> m_screenFilterRequests;
};

// The pixel of a screen of width by height at which the camera object's view
// ("CAMERA\\CamPosition", "CAMERA\\CamLookAt", "VIEW\\FOV" vertical, degrees)
// shows the point; false for a point not in front of it or a camera without a
// position, a view direction or a field of view. depth, when given, receives
// the point's distance in front of the view (also for a point behind it,
// then not above 0).
bool projectThroughCamera(ParameterService& parameters, Zendel::zdiEngineId camera, const float world[3], float width,
                          float height, float screen[2], float* depth = nullptr);

// The ray from the camera object's eye through a pixel of a screen of width
// by height: the inverse of projectThroughCamera (a point on the ray projects
// back onto the pixel). False for a camera without a position, a view
// direction or a field of view.
bool rayThroughCamera(ParameterService& parameters, Zendel::zdiEngineId camera, const float screen[2], float width,
                      float height, float origin[3], float direction[3]);

class CameraRecord
{
public:
    struct Frame
    {
        int64_t frame;
        Vec3 position;
        Vec3 lookAt;
        float fov;
    };

    // The active camera's view for the frame; nothing is taken from a camera
    // that has no position yet (its look-at is then the position, its field
    // of view 0 when not set).
    void capture(int64_t frame, ParameterService& parameters, Zendel::zdiEngineId camera);
    const std::vector<Frame>& frames() const { return m_frames; }
    void clear() { m_frames.clear(); }

private:
    std::vector<Frame> m_frames;
};
} // namespace ZendelHost
