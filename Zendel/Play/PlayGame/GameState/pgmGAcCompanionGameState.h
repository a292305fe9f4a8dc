#pragma once
// pgmGAcCompanionGameState: what a game session keeps of the companion in one
// companion slot ("CompanionGameState"): the companion's character tag (its
// entry of the companion library), the slot, its character while a level is
// played, where that character stood at the last snapshot, and the resource
// context of what the companion needs in every level.
//
// Saved as the section "CompanionGameState" version 1: CharacterTag, Slot,
// Position, Orientation, then the actor's section.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmGAcCharacter;
struct pliCompanion;

class pgmGAcCompanionGameState : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kSectionVersion = 1;

    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // A new state in the world for the tag and slot; null when refused.
    static pgmGAcCompanionGameState* createInWorld(Zendel::zdiWorld* world, const char* tag, int32_t slot);
    // A state for a character that is a companion of the companion library
    // (found by its engine name, the entry's actor name); null for another
    // character. The state holds the character.
    static pgmGAcCompanionGameState* createFromCharacter(Zendel::zdiWorld* world, pgmGAcCharacter* character,
                                                         int32_t slot);
    // The first companion state of the world with that slot, or null.
    static pgmGAcCompanionGameState* findBySlot(Zendel::zdiWorld* world, int32_t slot);

    bool copyInto(gcoGameObject* target) const override;
    bool serializeState(Zendel::zdiArchive& archive) override;

    // The companion's entry of the loaded companion library, or null.
    const pliCompanion* getDefinition() const;
    // The companion's character in the level (the level's character named by
    // the entry's actor name); becomes the held character. Null without
    // definition or character.
    pgmGAcCharacter* spawnCharacter(Zendel::zdiWorld* levelWorld);
    // The level's character of the companion is disabled and forgotten.
    void despawnCharacter(Zendel::zdiWorld* levelWorld);
    void recordCharacter(gcoGameActor* character);

    // The resource context "session companion <tag>": made and filled with
    // the companion character's resources, loaded (reusing another state's),
    // unloaded (keeping another state's), released. Loads and unloads wait
    // for the host.
    void createResourceContext();
    void loadResources(const pgmGAcCompanionGameState* other);
    void unloadResources(const pgmGAcCompanionGameState* other);
    void releaseResources();
    uint32_t getResourceContext() const { return m_resourceContext; }
    // Hands the context over (0 after); the caller releases it.
    uint32_t takeResourceContext();

    // Destroys the state's engine object (which takes the state with it).
    void destroyInWorld();

    const CommonCore::zdString& getCharacterTag() const { return m_characterTag; }
    bool setCharacterTag(const char* tag);
    int32_t getSlot() const { return m_slot; }
    void setSlot(int32_t slot) { m_slot = slot; }
    pgmGAcCharacter* getCharacter() const { return m_character; }
    void setCharacter(pgmGAcCharacter* character) { m_character = character; }
    const CommonCore::zdVec3& getSavedPosition() const { return m_position; }
    float getSavedOrientation() const { return m_orientation; }

private:
    CommonCore::zdString m_characterTag;
    int32_t m_slot = 0;
    pgmGAcCharacter* m_character = nullptr;
    CommonCore::zdVec3 m_position;
    float m_orientation = 0.0f;
    uint32_t m_resourceContext = 0;
};
} // namespace ZendelGame
