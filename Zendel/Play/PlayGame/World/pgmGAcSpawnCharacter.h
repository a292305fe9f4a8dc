#pragma once
// pgmGAcSpawnCharacter: a spawn point ("SpawnCharacter") that brings a
// character into the level; it knows the character it spawned and the name
// of the squad the character belongs to, the name it gives the actor it
// spawns (`actorName`) and the game-actor definition it spawns (`tag`).
// The spawn rule shows the character by switching it on and hides it by
// switching it off. It owns a behaviour set (empty at first) that the
// spawned character's behaviour controller runs after, or instead of, the
// behaviours of the character's definition, by the set's setup mode.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"

namespace ZendelGame
{
class pgmGAcCharacter;
class pgmGAcSquad;
struct pliBehaviourSet;

class pgmGAcSpawnCharacter : public pgmGAcSpawn
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGAcSpawnCharacter(const char* label = nullptr);
    ~pgmGAcSpawnCharacter() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    void showActor() override;
    void hideActor() override;

    // The character spawned here, or null.
    pgmGAcCharacter* getSpawnedCharacter() const { return m_character; }
    void setSpawnedCharacter(pgmGAcCharacter* character) { m_character = character; }

    const CommonCore::zdString& getSquadName() const { return m_squadName; }
    bool setSquadName(const char* name);
    const CommonCore::zdString& getActorName() const { return m_actorName; }
    bool setActorName(const char* name) { return assign(m_actorName, name); }
    const CommonCore::zdString& getTag() const { return m_tag; }
    bool setTag(const char* tag) { return assign(m_tag, tag); }
    // The squad actor ("PlaySquad") of the spawn's world named by the squad
    // name when that name is longer than one character; null otherwise.
    pgmGAcSquad* findSquad() const;
    // A mob of the tag on a new engine object of the actor name, whose spawn
    // point is this one; it becomes the spawned character. Null (and no
    // change) when the mob cannot be made (see pgmGAcMob::createMob).
    pgmGAcCharacter* spawnMob();

    // The experience the party banks when the character spawned here dies,
    // given once.
    float getExperienceReward() const { return m_experienceReward; }
    void setExperienceReward(float experience) { m_experienceReward = experience; }
    bool isRewardGiven() const { return m_rewardGiven; }
    void setRewardGiven(bool given) { m_rewardGiven = given; }

    // The spawn's own behaviour set; null only when the host refused it.
    pliBehaviourSet* getBehaviourSet() const { return m_behaviourSet; }

private:
    // Replaces the text only when the copy kept it (false otherwise).
    static bool assign(CommonCore::zdString& field, const char* text);

    pgmGAcCharacter* m_character = nullptr;
    CommonCore::zdString m_squadName;
    CommonCore::zdString m_actorName;
    CommonCore::zdString m_tag;
    float m_experienceReward = 0.0f;
    bool m_rewardGiven = false;
    pliBehaviourSet* m_behaviourSet = nullptr;
};
} // namespace ZendelGame
