#pragma once
// pgmEffectContext: the launch context of effects: who launches them (the
// owner, at whose speed their time runs), at whom (the target with the
// outcome of the attack that carried them) and at which further actors (the
// area targets). The launcher builds it; each container keeps its own copy.
//
// pgmEffectSource: an actor effects are launched for, with the outcome of
// the attack that concerns it.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoActionContext.h"
#include "Play/PlayGame/Fights/pgmAttackResult.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmCrossObjectWay;
class pgmEffect;
class pgmGAcCharacter;

struct pgmEffectSource
{
    pgmEffectSource() = default;
    explicit pgmEffectSource(gcoGameActor* actor_) : actor(actor_) {}
    pgmEffectSource(gcoGameActor* actor_, const pgmAttackResult& result) : actor(actor_), attackResult(result) {}
    void clear() { *this = pgmEffectSource(); }

    gcoGameActor* actor = nullptr;
    pgmAttackResult attackResult;
};

class pgmEffectContext
{
public:
    // The parameters the header holds inside itself: a skill step's launch,
    // which is the skill's launch context (up to a condition context's room)
    // with the skill and its launcher linked to it.
    static constexpr int32_t kHeaderRoom = kConditionContextRoom + 2;

    explicit pgmEffectContext(gcoGameActor* owner = nullptr) : m_owner(owner) {}
    pgmEffectContext(const pgmEffectContext&) = delete;
    pgmEffectContext& operator=(const pgmEffectContext&) = delete;

    // Every field, the lists included; false (and this context unchanged in
    // its lists) when the host refuses their storage.
    bool copy(const pgmEffectContext& other);

    // Back to a new context's state (no owner), keeping the storage of its
    // lists for the next launch.
    void reset();
    // Room in an action context's list for that many parameters: the nodes
    // are made now and kept by the context for its next ones (see
    // gcoActionContext). The context is left reset.
    static bool reserveParams(gcoActionContext& header, int32_t count);

    gcoGameActor* getOwner() const { return m_owner; }
    void setOwner(gcoGameActor* owner) { assignOwner(owner); }
    // The owner's animation speed factor (pgmGetAnimationSpeedFactor), which
    // every running effect of the launch asks for every frame: whether the
    // owner is a character is kept until the owner changes.
    float getOwnerSpeedFactor() const;
    pgmEffectSource& getTarget() { return m_target; }
    const pgmEffectSource& getTarget() const { return m_target; }
    // The attack result of the main target.
    pgmAttackResult& getAttackResult() { return m_target.attackResult; }
    const pgmAttackResult& getAttackResult() const { return m_target.attackResult; }
    CommonCore::zdVector<pgmEffectSource>& getAreaTargets() { return m_areaTargets; }
    const CommonCore::zdVector<pgmEffectSource>& getAreaTargets() const { return m_areaTargets; }
    // Its parameters go into every effect's instance context.
    gcoActionContext& getHeader() { return m_header; }
    const gcoActionContext& getHeader() const { return m_header; }
    // Seconds taken off the start timer of every effect launched with it.
    float getStartOffset() const { return m_startOffset; }
    void setStartOffset(float seconds) { m_startOffset = seconds; }
    // Nonzero: an effect whose start is refused ends; 0: it only pauses.
    int32_t getFinishUnstartable() const { return m_finishUnstartable; }
    void setFinishUnstartable(int32_t value) { m_finishUnstartable = value; }

    // Relaunch from another context: the start offset becomes 0; direction
    // 0 keeps the source's owner, target and attack result, 1 swaps them
    // (the source's target launches at its owner, with the same result),
    // both without area targets; any other direction changes nothing else.
    // The header and the finish-unstartable word stay as they are.
    void setFromContext(const pgmEffectContext& source, int32_t direction);

    // The first object parameter of the context that is an effect, or null.
    static pgmEffect* findEffect(const gcoActionContext& context);
    // The first library element of that type linked to the context (its
    // element parameters: the skill and launcher a skill's step links), or
    // null.
    static const void* findLinkedElement(const gcoActionContext& context, const void* metadata);
    // The first object parameter (an object or a reference) of the context
    // that is a crossing object's way, or null.
    static pgmCrossObjectWay* findCrossObjectWay(const gcoActionContext& context);

private:
    void assignOwner(gcoGameActor* owner)
    {
        m_owner = owner;
        m_ownerCharacterKnown = false;
    }

    gcoActionContextRoom<kHeaderRoom> m_header{nullptr, nullptr, 0};
    gcoGameActor* m_owner;
    // The owner as a character (null for another actor), once known.
    mutable const pgmGAcCharacter* m_ownerCharacter = nullptr;
    mutable bool m_ownerCharacterKnown = false;
    pgmEffectSource m_target;
    CommonCore::zdVector<pgmEffectSource> m_areaTargets;
    float m_startOffset = 0.0f;
    int32_t m_finishUnstartable = 1;
};

// findLinkedElement for a definition type.
template <typename T> const T* pgmFindLinkedElement(const gcoActionContext& context)
{
    return static_cast<const T*>(pgmEffectContext::findLinkedElement(context, T::getStaticMetadata()));
}
} // namespace ZendelGame
