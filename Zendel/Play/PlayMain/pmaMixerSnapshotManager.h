#pragma once
// The mixer snapshot manager: the highest active mixer slot selects the
// snapshot applied to the host's mixer.
//
// Each game state that wants its own mix (exploration, fight, menus, ...) owns
// one slot of a fixed table and only switches it on and off; the mix heard is
// always the one of the highest slot that is on, so a menu over a fight over
// exploration gives the menu's mix, and closing the menu brings the fight's
// back without the callers knowing about each other. Slot 0 is the fallback
// and is always on.
//
// A singleton of the game data object (registered name "MixerSnapshotManager").

#include "Common/CommonCore/zdAssert.h"
#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
struct gcoFrameData;

class pmaMixerSnapshotManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaMixerSnapshotManager)

public:
    static constexpr int32_t kStateCount = 12;
    // The slots the callers use.
    enum : int32_t
    {
        kDefault = 0,
        kExplore = 1,
        kFight = 2,
        kFurtive = 3,
        kBerserk = 4,
        kLowLife = 5,
        kActivePause = 6,
        kCutScene = 7,
        kVoice = 8,
        kSequence2D = 9,
        kVideo = 10,
        kMenu = 11,
    };
    // The fade of every snapshot change, in seconds.
    static constexpr float kFadeSeconds = 0.5f;

    struct State
    {
        const char* snapshot;  // host snapshot name; not owned
        const char* stateName; // label for the debug display; not owned
        uint8_t active;
    };

    pmaMixerSnapshotManager();

    bool copyInto(gcoGameObject* target) const override;

    // The frame's mixer pass: sends a change the host could not take before,
    // then draws the debug display when it is switched on.
    virtual void update(const gcoFrameData* frameData);

    // Switches slot 1 to 11 on; a non-null snapshot name replaces the slot's
    // (the pointer is kept: pass a text that outlives the manager, such as a
    // literal). Any other index changes no slot. Recomputes in every case.
    void activateState(int32_t index, const char* snapshot = nullptr);
    // Switches slot 1 to 11 off (slot 0 stays on); recomputes in every case.
    void deactivateState(int32_t index);
    // The highest slot that is on; 0 when none is.
    int32_t getHighestActiveIndex() const;
    // Applies the highest active slot's snapshot to the host's mixer unless it
    // is the slot and snapshot applied last.
    void recompute();

    // The slot of an index in [0, kStateCount) (ZD_ASSERT).
    const State& getState(int32_t index) const
    {
        ZD_ASSERT(index >= 0 && index < kStateCount);
        return m_states[index];
    }
    int32_t getCurrentIndex() const { return m_currentIndex; }
    // The snapshot applied last; empty (never null) before the first one.
    const char* getCurrentSnapshot() const { return m_currentSnapshot ? m_currentSnapshot : ""; }
    bool getDebugDraw() const { return m_debugDraw != 0; }
    void setDebugDraw(bool on) { m_debugDraw = on ? 1 : 0; }

private:
    friend struct pmaMixerSnapshotManagerProperties;

    State m_states[kStateCount];
    int32_t m_currentIndex = 0;
    // The applied slot's snapshot name, kept by pointer as the slot keeps
    // it, so that switching the mix costs no block.
    const char* m_currentSnapshot = nullptr;
    // A change that could not reach the host yet (it was not valid).
    uint8_t m_pending = 0;
    uint8_t m_debugDraw = 0;
};
} // namespace ZendelGame
