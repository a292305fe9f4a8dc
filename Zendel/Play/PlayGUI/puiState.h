#pragma once
// puiState: the base of the game's screens. On top of the state tree it
// tells the host when the screen has opened (game event {5, 47, name}) and
// when it starts to close ({5, 48, name}), and lets the tutorial manager
// (state 101) show an info box in the screen's own scene, for a time or until
// a game event, reporting to the manager when the box's time has run out or
// its event came (kind 89) and when the screen closed with a box shown (90).

#include "Common/CommonCore/zdString.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiState.h"

namespace ZendelGame
{
class puiState : public guiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kTutorialManager = 101;
    static constexpr int32_t kBoxConditionMet = 89;
    static constexpr int32_t kBoxScreenClosed = 90;

    puiState(const char* name, int32_t id) : guiState(name, id) {}

    void onMessage(const guiMessage& message) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void onClosed() override;

    void showBox(const char* controlName, const char* titleKey, const char* textKey, double timeout);
    void showBoxUntilEvent(const char* controlName, const char* titleKey, const char* textKey, int32_t eventCode,
                           const char* eventName);
    void hideBox();
    // The box shown goes once this many seconds have passed since it came
    // (the tutorial cuts a pop-up short when another message waits).
    void setBoxTimeout(double seconds);
    const char* getBoxName() const { return m_boxName.c_str() ? m_boxName.c_str() : ""; }
    bool hasBox() const { return !m_boxName.isEmpty(); }

protected:
    void layoutBox(const char* controlName, const char* titleKey, const char* textKey);
    // Posts the game event {5, code, name} to the host.
    void postNavigationEvent(int32_t code) const;
    // Moves to the next transition phase once the screen's own scene has
    // finished its animation (screens that open or close by an animation).
    void advanceWhenSceneIdle();

    CommonCore::zdString m_boxName;
    double m_boxTimeout = 0.0;
    double m_boxStartTime = -1.0;
    int32_t m_awaitedEventCode = 0;
    CommonCore::zdString m_awaitedEventName;
};
} // namespace ZendelGame
