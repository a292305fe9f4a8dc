#pragma once
// The action manager: runs the action controllers in their places of the
// frame.
//
// - updateCharacterActionsTimeSliced: the sliced update of the character
//   action controllers. The heavy part of a character's displacement work
//   (path requests) runs for one character per turn, heavyPerSecond turns a
//   second (25 by default), the character that waited longest first and
//   only one that has somewhere to go; every other character gets the light
//   form of the same update. With slicing off every character gets a heavy
//   update every frame.
// - updateCharacterActions: the post-update of the character controllers.
// - updatePlayActions: every action controller's update (after the skills).
//
// A singleton of the game data object (registered name "ActionManager").

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmGCoCharacterActionController;
struct gcoFrameData;

class pgmActionManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmActionManager)

public:
    static constexpr double kDefaultHeavyPerSecond = 25.0;
    // Bits of the update flags.
    static constexpr uint32_t kFlagSlicing = 1u << 0;
    static constexpr uint32_t kFlagSecond = 1u << 1;

    pgmActionManager() = default;

    // The sliced update of the enabled character action controllers of
    // the world; nothing without a world.
    virtual void updateCharacterActionsTimeSliced(const gcoFrameData* frameData, Zendel::zdiWorld* world);
    // The post-update of the character action controllers; nothing without
    // a world.
    virtual void updateCharacterActions(const gcoFrameData* frameData, Zendel::zdiWorld* world);
    // Every enabled action controller of the world (characters' included)
    // is updated; nothing without a world.
    virtual void updatePlayActions(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // Bit 0: slicing on; bit 1: a second flag kept for the host.
    uint32_t getUpdateFlags() const;
    void setUpdateFlags(uint32_t flags);
    bool isSlicingEnabled() const { return m_slicingEnabled; }
    void setSlicingEnabled(bool on) { m_slicingEnabled = on; }
    double getHeavyPerSecond() const { return m_heavyPerSecond; }
    // Turns per second; a value of 0 or less keeps the current one.
    void setHeavyPerSecond(double perSecond);
    // Room in the sliced update's lists for one more character controller
    // (a character's set-up asks), made half as large again when it must
    // grow, so that the lists are made with the characters, not in the first
    // play frame. The asks add up to the characters the last sliced pass
    // found, so the room follows the most characters alive at once. False
    // when refused.
    bool reserveCharacterRoom();
    int32_t getCharacterRoom() const { return m_heavyList.getCapacity(); }

    // The debug views the character controllers draw for every character
    // ("ACTION\DebugShow...").
    struct DebugViews
    {
        bool path = false;
        bool bestRaycasts = false;
        bool otherRaycasts = false;
        bool movement = false;
        bool fullUpdate = false;
        bool requests = false;
    };
    DebugViews& getDebugViews() { return m_debugViews; }
    const DebugViews& getDebugViews() const { return m_debugViews; }

private:
    // The places of the list's controllers in the order of an exchange sort
    // of the keys, longest waiting first; null when the room for it is
    // refused or a key is NaN.
    const int32_t* orderHeavyList(const float* keys, int32_t count);

    // The enabled character controllers of the frame, as the world gives
    // them (sorted in place only when their order is not found).
    CommonCore::zdVector<pgmGCoCharacterActionController*> m_heavyList;
    // Beside it, each controller's sort key, read once a frame.
    CommonCore::zdVector<float> m_heavyKeys;
    // The list's places in the sorted order, and the counts that find it.
    CommonCore::zdVector<int32_t> m_heavyOrder;
    CommonCore::zdVector<uint64_t> m_heavyTree;
    // The character controllers room was asked for: those the last sliced
    // pass found and those set up since.
    int32_t m_characterRoomAsked = 0;
    bool m_slicingEnabled = true;
    bool m_secondFlag = true;
    double m_heavyPerSecond = kDefaultHeavyPerSecond;
    // Seconds until the next heavy turn.
    float m_heavyTimer = 0.0f;
    DebugViews m_debugViews;
};
} // namespace ZendelGame
