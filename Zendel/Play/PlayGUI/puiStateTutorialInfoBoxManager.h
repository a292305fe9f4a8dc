#pragma once
// puiStateTutorialInfoBoxManager: the tutorial (id 101, no scene, a child of
// the exploration overlay). It holds one stackable per tutorial message of
// the info-message library (type 2, an info box of its own; type 3, a pop-up
// in another screen's scene) and shows them one at a time in the order game
// events asked for them. A message tied to a quest is only queued while that
// quest is active, and showing it completes the quest. An info box pauses
// the game (game type MENU, the host's menu flag) until the player closes
// it. The in-game root suspends the tutorial while a full-screen child is up
// (92/93), message boxes and closing screens send the current message back
// to the front of the queue (90), and the game setting "tutorial" turns it
// all off.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiTutoStackable;
struct gcoGameEvent;

class puiStateTutorialInfoBoxManager : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 101;
    // Boxes waiting their turn in the room kept from the load.
    static constexpr int32_t kQueueRoom = 16;
    static constexpr int32_t kExploreOverlay = 75;
    static constexpr int32_t kQuickInfos = 34;
    // Messages it handles.
    static constexpr int32_t kCloseButton = 82;
    static constexpr int32_t kHideDone = 89;
    static constexpr int32_t kHideNotDone = 90;
    static constexpr int32_t kBoxClosed = 91;
    static constexpr int32_t kSuspend = 92;
    static constexpr int32_t kResume = 93;
    // Messages it posts to the quick infos.
    static constexpr int32_t kParkQuickInfos = 94;
    static constexpr int32_t kUnparkQuickInfos = 95;
    // Info-message types it shows.
    static constexpr int32_t kInfoBoxType = 2;
    static constexpr int32_t kPopUpType = 3;
    static constexpr int32_t kMenuGameType = 5;

    puiStateTutorialInfoBoxManager();
    ~puiStateTutorialInfoBoxManager() override;

    void load() override;
    void unload() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    // Queues the message when the setting, its quest and the queue allow.
    void queueMessage(puiTutoStackable* stackable);
    void showNext();
    void hideCurrent(bool done);
    // The tutorial game setting is on.
    static bool isTutorialOn();

    puiTutoStackable* getCurrent() const { return m_current; }
    int32_t getQueueCount() const { return m_queue.getCount(); }
    puiTutoStackable* getQueued(int32_t index) const { return m_queue[index]; }
    int32_t getStackableCount() const { return m_stackables.getCount(); }
    puiTutoStackable* findStackable(const char* messageId) const;
    int32_t getSavedGameType() const { return m_savedGameType; }
    bool isSuspended() const { return m_suspended; }

private:
    void handleMessage(const guiMessage& message);
    void onGameEvent(const gcoGameEvent& event);
    void build(bool loadNow);
    void dropAll();
    void reset();
    bool canShow() const;
    bool isQueued(const puiTutoStackable* stackable) const;
    void restoreGameType();
    void setPaused(bool paused);

    CommonCore::zdVector<puiTutoStackable*> m_stackables;
    puiTutoStackable* m_current = nullptr;
    CommonCore::zdVector<puiTutoStackable*> m_queue;
    int32_t m_savedGameType = 0;
    bool m_suspended = false;
};
} // namespace ZendelGame
