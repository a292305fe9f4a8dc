#pragma once
// pgmGAcPlayerGameState: what a game session keeps of one player character
// across levels and saves ("PlayerGameState"). It lives in the session world,
// one per entry of the player library. While no level is played it holds the
// character's components (equipment, character state, skill tree, action
// controller); spawning the character lends them to it, storing it takes
// them back. At a snapshot it records where the character stood and the
// tags of its node record, which a load gives back.
//
// Saved as the section "PlayerGameState" version 2: CharacterTag, Position,
// Orientation, from version 2 TagCount and the tags (each under "Tag";
// empty and repeated tags are skipped when read), then the actor's section.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmGAcCharacter;

class pgmGAcPlayerGameState : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kSectionVersion = 2;
    // The character components the state carries between levels, in order.
    static const char* const kCharacterComponents[4];

    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // A new state for the player entry in the world: an engine object of the
    // entry's class, its actor, its components; null when refused.
    static pgmGAcPlayerGameState* createInWorld(Zendel::zdiWorld* world, const char* playerEntry);

    bool copyInto(gcoGameObject* target) const override;
    bool serializeState(Zendel::zdiArchive& archive) override;
    // Finds or makes the four character components.
    void initComponents() override;

    // The character in the level: a "PlayPlayer" around a new engine object
    // named and classed by the tag, given the state's components (the state
    // keeps its engine components bound to them). Null when refused.
    pgmGAcCharacter* spawnCharacter(Zendel::zdiWorld* levelWorld);
    // The level's character of that tag gives the components back and goes.
    void storeCharacter(Zendel::zdiWorld* levelWorld);
    // Position, yaw and node tags of the character now.
    bool recordCharacter(gcoGameActor* character);
    // Gives the recorded tags to the character's node record.
    void applyTags(gcoGameActor* character) const;

    const CommonCore::zdString& getCharacterTag() const { return m_characterTag; }
    bool setCharacterTag(const char* tag);
    const CommonCore::zdVec3& getSavedPosition() const { return m_position; }
    void setSavedPosition(const CommonCore::zdVec3& position) { m_position = position; }
    float getSavedOrientation() const { return m_orientation; }
    void setSavedOrientation(float yaw) { m_orientation = yaw; }
    const CommonCore::zdVector<CommonCore::zdString>& getTags() const { return m_tags; }
    // Appends the tag unless empty or already listed; false when refused.
    bool addTag(const char* tag);

private:
    CommonCore::zdString m_characterTag;
    CommonCore::zdVec3 m_position;
    float m_orientation = 0.0f;
    CommonCore::zdVector<CommonCore::zdString> m_tags;
};

// The yaw a party state records of its character: the character's, unless
// the character still faces the recorded one. The host keeps angles in
// degrees, and radians through degrees and back may come out one unit in the
// last place off, so a character placed at a loaded yaw would otherwise save
// a slightly different one (and a save loaded and saved again would differ).
float pgmRecordedYaw(const gcoGameActor& character, float recorded);

// Moves a game component, by its class short name, from the actor of one
// engine object to another: bound to the engine component of the destination
// that already carries it, else to the one named "<name>_(<label>)" below the
// destination. With keep-source the source's engine component stays and
// keeps the game component as its game object; without, it is destroyed.
// With attach-first the destination component object is attached before the
// component is bound. False when the source has no such component or the
// destination no component object for it.
bool pgmMoveComponent(Zendel::zdiEngineObject* source, Zendel::zdiEngineObject* destination, const char* className,
                      bool keepSource, bool attachFirst);
// The four character components, in order, without attach-first.
void pgmMovePlayerComponents(Zendel::zdiEngineObject* source, Zendel::zdiEngineObject* destination, bool keepSource);
} // namespace ZendelGame
