#pragma once
// pgmBehaviourRandom: what the random action and random skill behaviours
// share. Both are stage machines that draw weighted entries of their
// definition with random pauses between draws: the stage (kStageOff once
// activation finds nothing to draw), the pause's waiting time, the sum of
// the entries' weights, the saved "Stage" (a stored value outside the key
// table reads as NONE) and their "...\Stage" and "...\WaitingTime"
// properties. It has no class record of its own: each behaviour registers
// under its own name with pgmBehaviour as its parent.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
class pgmBehaviourRandom : public pgmBehaviour
{
public:
    // The stage of a behaviour with nothing to draw (it has no name).
    static constexpr int32_t kStageOff = 5;

    int32_t getStage() const { return m_stage; }
    void setStage(int32_t stage) { m_stage = stage; }
    float getWaitingTime() const { return m_waitingTime; }
    void setWaitingTime(float seconds) { m_waitingTime = seconds; }
    uint32_t getTotalWeight() const { return m_totalWeight; }

    // The stage (read only, through the behaviour's key table) and the
    // waiting time (read and write) of a behaviour of that class.
    template <typename Behaviour>
    static gcoPropertyDescriptor describeStage(const char* name, const CommonCore::zdEnumDictionaryEntry* stages)
    {
        return gcoDescribeProperty(name, gcoPropertyType::ENUM, &getStageOf<Behaviour>,
                                   gcoPropertySetter<int32_t>(nullptr), stages);
    }
    template <typename Behaviour> static gcoPropertyDescriptor describeWaitingTime(const char* name)
    {
        return gcoDescribeProperty(name, gcoPropertyType::FLOAT, &getWaitingTimeOf<Behaviour>,
                                   &setWaitingTimeOf<Behaviour>);
    }

protected:
    // The weights of the entries (a null entry weighs nothing).
    template <typename Entry, typename Entries> void sumWeights(const Entries& entries)
    {
        m_totalWeight = 0;
        for (const Entry* entry : entries)
            m_totalWeight += entry ? uint32_t(entry->weight) : 0u;
    }
    // Switches the behaviour off (kStageOff) when nothing can be drawn: no
    // weight, no entry that resolves, or maxTime below minTime. Answers
    // whether it did.
    bool switchOffWhenIdle(bool resolves, float minTime, float maxTime);
    // "Stage" through the key table; a damaged save cannot leave the
    // behaviour in a stage it never steps out of.
    void serializeStage(Zendel::zdiArchive& archive, const CommonCore::zdEnumDictionaryEntry* stages);

    int32_t m_stage = 0;
    float m_waitingTime = 0.0f;
    uint32_t m_totalWeight = 0;

private:
    template <typename Behaviour> static bool getStageOf(int32_t* out, gcoGameObject** object, int32_t)
    {
        const Behaviour* behaviour = gcoInstanceAs<Behaviour>(object);
        if (!behaviour || !out)
            return false;
        *out = behaviour->getStage();
        return true;
    }
    template <typename Behaviour> static bool getWaitingTimeOf(float* out, gcoGameObject** object, int32_t)
    {
        const Behaviour* behaviour = gcoInstanceAs<Behaviour>(object);
        if (!behaviour || !out)
            return false;
        *out = behaviour->getWaitingTime();
        return true;
    }
    template <typename Behaviour> static bool setWaitingTimeOf(gcoGameObject** object, const float* value, int32_t)
    {
        Behaviour* behaviour = gcoInstanceAs<Behaviour>(object);
        if (!behaviour || !value)
            return false;
        behaviour->setWaitingTime(*value);
        return true;
    }
};
} // namespace ZendelGame
