#pragma once
// pgmCharacterState: the component that carries a character's numbers: its
// 118 attributes, its life, concentration and rage gauges, experience and
// point counters, its 25 typed states, the floating quick infos shown over
// it, the stun timer, the state icons and the control and follow flags.
// Fights, skills and effects read and change it; the launch check of a skill
// compares it with the skill's costs.
//
// An attribute reads (base + bonus) x (1 + factor) unless an override is
// pushed: additive contributions add to the bonus, multipliers add
// (multiplier - 1) to the factor. The bases of the main attributes come from
// the definition and the points spent (updateMainAttributes); the form
// derives the dependent ones from them.
//
// A gauge is clamped to [0, its maximum attribute]; life stops at a floor of
// 1 while the character may not die (the god-mode cheat, or its GOD_MODE
// state at ALLOW). When life reaches 0 the definition's death events are
// posted to the host, once.
//
// A typed state is a value stack: skills push values and withdraw them in
// any order. Every change is announced to the owner actor as the game event
// {5, 36, 0, type, 0} (type 25: all states).
//
// Registered under the short name "CharacterState".

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Characters/pgmCharacterQuickInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"
#include "Play/PlayGame/Characters/pgmLevelTable.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

namespace ZendelGame
{
struct pliSkill;
struct pliSkillParameters;
class pgmCharacterStateFormBase;
class pgmGAcCharacter;
class pgmGCoExperienceController;

// One attribute entry. A frame reads many attributes of many characters:
// the override's value and push id and the three numbers sit together at
// the end of the entry, the numbers in the override's tail padding, so that
// an entry takes 40 bytes instead of 48 and the table of 118 fewer lines.
struct pgmCharacterAttribute
{
    // The overriding value while any push is in force.
    [[no_unique_address]] pgmValueStack<float> override;
    float base = 0.0f;
    // Sum of multiplier contributions, each as (multiplier - 1).
    float factor = 0.0f;
    // Sum of additive contributions.
    float bonus = 0.0f;

    float getValue() const
    {
        return override.getPushId() != 0 ? override.getValue() : (base + bonus) * (1.0f + factor);
    }
    // The float a modifier of the kind changes: kind 1 the factor, any other the bonus.
    float* getModifierPart(int32_t kind) { return kind == 1 ? &factor : &bonus; }
    pgmValueStackHandle<float> pushOverride(float value) { return override.push(value); }
};
static_assert(sizeof(pgmCharacterAttribute) == 40, "the numbers of an attribute fill the override's tail padding");

// A table of the 118 attributes addressed by the library's index: a plain
// array in index order, or the state's own table, which stores them in the
// order of a slot map.
class pgmCharacterAttributeTable
{
public:
    // An array in index order.
    explicit pgmCharacterAttributeTable(pgmCharacterAttribute* entries) : m_entries(entries) {}
    // Entries stored at the slots the map gives each index.
    pgmCharacterAttributeTable(pgmCharacterAttribute* entries, const uint8_t* slots)
        : m_entries(entries), m_slots(slots)
    {
    }
    pgmCharacterAttribute& operator[](int32_t index) const { return m_entries[m_slots ? m_slots[index] : index]; }

private:
    pgmCharacterAttribute* m_entries;
    const uint8_t* m_slots = nullptr;
};

// The record of the hit display shown over a character after an attack.
struct pgmCharacterHitDisplay
{
    bool active = false;
    // The remaining time capped at 1.
    float fade = 0.0f;
    float remaining = 0.0f;
};

class pgmCharacterState : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kAttributeCount = 118;
    static constexpr int32_t kStateTypeCount = kCharacterStateTypeCount;
    // Launch failures of checkSkillCosts.
    static constexpr int32_t kCostsPaid = 0;
    static constexpr int32_t kNotEnoughLife = 2;
    static constexpr int32_t kNotEnoughConcentration = 3;
    static constexpr int32_t kNotEnoughRage = 4;
    // The version of the saved section "CharacterState".
    static constexpr uint32_t kStateVersion = 5;

    explicit pgmCharacterState(Zendel::zdiEngineId engineComponent = 0);
    ~pgmCharacterState() override;

    // The class record's factory: a state bound to that engine component.
    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    // The object when it is a character state (or of a derived class), else
    // null; null for null.
    static pgmCharacterState* fromObject(gcoGameObject* object);

    // --- overrides
    // Section "CharacterState" version 5, then the level-object part. Loading
    // stores gauges and points raw (no clamp, no setter) and applies saved
    // typed states as outright sets without event; fields an older save lacks
    // keep their values.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // (De)activates the 25 typed states and the 118 overrides: every handle
    // issued before goes stale. Values stay.
    void applyEnabled(bool enabled) override;

    // Called by setLife whenever life changed: at 0, the death events.
    virtual void onLifeChanged(float previousLife);

    // The owner when it is a character, else null.
    pgmGAcCharacter* getOwnerCharacter() const;
    // Debug overlay: "Life : LIFE / LIFE_MAX" on the screen, 100 pixels left
    // of and 200 above where the view shows the owner, whiter the fuller
    // its life. Nothing without owner, host or a view that shows it.
    void drawDebugText() const;

    // --- attributes (an index outside the table reads 0 and changes nothing)
    float getAttribute(int32_t index) const;
    // The entry of an index, or null outside the table.
    pgmCharacterAttribute* getAttributeEntry(int32_t index);
    void setAttributeBase(int32_t index, float base);

    // --- gauges
    float getLife() const { return m_life; }
    float getConcentration() const { return m_concentration; }
    float getRage() const { return m_rage; }
    float getLifeMax() const { return getAttribute(pliLibECharacterAttribute_LIFE_MAX); }
    float getConcentrationMax() const { return getAttribute(pliLibECharacterAttribute_CONCENTRATION_MAX); }
    float getRageMax() const { return getAttribute(pliLibECharacterAttribute_RAGE_MAX); }
    // A gauge over its maximum; 0 when the maximum is 0.
    float getLifeRatio() const { return ratio(m_life, getLifeMax()); }
    float getConcentrationRatio() const { return ratio(m_concentration, getConcentrationMax()); }
    float getRageRatio() const { return ratio(m_rage, getRageMax()); }

    // Life becomes min(value, maximum), at least 0, and exactly the floor (1
    // while the character may not die, else 0) below the floor + 0.001.
    // Nothing when value is the current life; onLifeChanged when it changed.
    void setLife(float value);
    // setLife(maximum x fraction).
    void setLifeFraction(float fraction);
    // The attributes computed again after a bonus came or went: life keeps
    // its share of the maximum it had before (the ratio given). A life read
    // from a save was measured against the maximum of a character wearing
    // his bonuses: while the bonuses come back on after the load, that life
    // stands as read (clamped to the maximum) instead of growing with each
    // of them, until the life first changes.
    void refreshAttributesKeepingLife(float lifeRatio);
    // min(value, maximum), at least 0; nothing when value is the gauge.
    void setConcentration(float value);
    void setRage(float value);
    // With refill: full life and concentration; rage always to 0.
    void resetPoints(bool refill);

    // The GOD_MODE state at ALLOW: the character may not die. A convenience
    // over the typed state.
    bool isGodModeAllowed() const { return getStateValue(pliECharacterStateType_GOD_MODE) == 0; }
    void setGodModeAllowed(bool allowed) { setStateValue(pliECharacterStateType_GOD_MODE, allowed ? 0 : 1); }
    bool getCheatGodMode() const { return m_cheatGodMode; }
    void setCheatGodMode(bool on);
    bool getCheatNoEnergyCost() const { return m_cheatNoEnergyCost; }
    void setCheatNoEnergyCost(bool on) { m_cheatNoEnergyCost = on; }
    bool getCheatFreezeRage() const { return m_cheatFreezeRage; }
    void setCheatFreezeRage(bool on) { m_cheatFreezeRage = on; }
    // Life exactly 0, no god-mode cheat and GOD_MODE at FORBID.
    bool isDead() const;
    // Dead: setLife(0). Alive: rage and concentration to 0, life exactly 1.
    // Nothing when the character already is so.
    void setDead(bool dead);

    // --- main attributes, form and initialisation
    // The bases of STRENGTH, ENDURANCE, AGILITY and MIND from the points used,
    // the definition and the extra points; then the dependent attributes.
    // Nothing unless the owner is a character with a definition and a form exists.
    void updateMainAttributes();
    // The same into out (118 entries) with the pending points added; this
    // state does not change.
    void previewMainAttributes(pgmCharacterAttribute* out) const;
    // A new form resets the typed states (announced as type 25), the main
    // attributes are updated, and the gauges refilled (refill) or left; rage 0.
    // Without a character owner with a definition no form is made and the
    // attributes stay.
    void initialise(bool refill);
    // initialise as a character takes the state on (made for it, or lent by
    // its player's game state). A state read from a save since its last
    // initialise keeps what the save gave: life, concentration, rage and the
    // saved typed states, so that a loaded game goes on as it was saved (a
    // hero saved hurt or dead is not healed by the load). Otherwise as
    // initialise.
    void initialiseForCharacter(bool refill);
    const pgmCharacterStateFormBase* getForm() const { return m_form; }

    // --- experience and levels
    // The owner character's experience controller, or null.
    pgmGCoExperienceController* getExperienceController() const;
    // The owner's level table; the game's curve when the owner has no
    // experience controller (mobs), so that their levels read the same.
    pgmLevelTable getLevelTable() const;
    float getExperience() const { return m_experience; }
    // The experience as it is, without notification (saved games).
    void setExperienceRaw(float experience) { m_experience = experience; }
    // Nothing when the value is the current experience. Otherwise it is
    // stored; for the controlled character with notify a quick info
    // "quickinfo_xp_gained" (the gain as an integer) goes to the game state;
    // a level-up reaches the owner and the GUI manager as {5, 34, 0, 0, 0},
    // the fight-bars screen as a message, the controlled character's game
    // state as the quick infos "quickinfo_level_up" (the level) and
    // "quickinfo_level_up_skills" (the new skill and perk points), and sets
    // the new-point flags; then the experience is published.
    void setExperience(float value, bool notify);
    void setExperienceNotified(float value) { setExperience(value, true); }
    // setExperience(experience + amount) unless amount is 0.
    void addExperience(float amount, bool notify);
    // The level of the experience.
    int32_t getLevel() const;
    // The experience becomes the start of the level (with notification).
    void setLevel(int32_t level);
    // The share of the current level covered; -1 when its span is not positive.
    float getLevelProgress() const;
    // The experience to the host's leaderboard (board 0, the current user).
    void publishExperience() const;

    // --- intermediate experience, banked during fights
    float getIntermediateExperience() const { return m_intermediateExperience; }
    // Stores the banked value and stamps it with the host's time.
    void setIntermediateExperience(float experience);
    // The banked value as it is (saved games).
    void setIntermediateExperienceRaw(float experience) { m_intermediateExperience = experience; }
    double getIntermediateStamp() const { return m_intermediateStamp; }
    // Seconds since the stamp; -1 without one.
    double getIntermediateExperienceAge() const;
    // False (and nothing) when amount exceeds the banked value; else the
    // banked value drops by amount, and the stamp goes when it reaches 0.
    bool consumeIntermediateExperience(float amount);
    // Consumes the amount and, unless refused or 0, adds it to the
    // experience without the gain's quick info.
    void transferIntermediateExperience(float amount);

    // --- points
    // Index 0 to 3: STRENGTH, ENDURANCE, AGILITY, MIND (others read 0, change nothing).
    uint32_t getUsedPoints(int32_t index) const { return isMain(index) ? m_usedPoints[index] : 0; }
    void setUsedPoints(int32_t index, uint32_t points);
    uint32_t getExtraPoints(int32_t index) const { return isMain(index) ? m_extraPoints[index] : 0; }
    void setExtraPoints(int32_t index, uint32_t points);
    // Adds points (may be negative; the sum stops at 0) to the extra points
    // of an attribute value (pliLibECharacterAttribute): STRENGTH 1 to MIND 4
    // have them, every other value changes nothing.
    void addExtraPoints(int32_t attribute, int32_t points);
    void addExtraAttributePoints(int32_t attribute, int32_t points) { addExtraPoints(attribute, points); }
    uint32_t getPendingPoints(int32_t index) const { return isMain(index) ? m_pendingPoints[index] : 0; }
    void setPendingPoints(int32_t index, uint32_t points);
    uint32_t getUsedSkillPoints() const { return m_usedSkillPoints; }
    void setUsedSkillPoints(uint32_t points) { m_usedSkillPoints = points; }
    uint32_t getUsedPerksPoints() const { return m_usedPerksPoints; }
    void setUsedPerksPoints(uint32_t points) { m_usedPerksPoints = points; }
    bool hasNewSkillPoints() const { return m_hasNewSkillPoints; }
    void setHasNewSkillPoints(bool on) { m_hasNewSkillPoints = on; }
    bool hasNewPerksPoints() const { return m_hasNewPerksPoints; }
    void setHasNewPerksPoints(bool on) { m_hasNewPerksPoints = on; }

    // Skill points the levels granted minus those used (negative when more
    // were used than granted).
    int32_t getSkillPointsLeft() const;
    // Uses one when any is left; the new-point flag goes when none is left.
    void spendSkillPoint();
    void resetSkillPoints();
    int32_t getUnspentPerkPoints() const;
    bool hasPerkPoints(int32_t count) const { return getUnspentPerkPoints() >= count; }
    // Uses count perk points (the caller checks hasPerkPoints first).
    void spendPerkPoints(int32_t count);
    // Attribute points the levels granted minus the pending and used ones.
    int32_t getAttributePointsLeft() const;
    // Index 1 to 4 (STRENGTH to MIND): one more pending point when any is left.
    void addPendingAttributePoint(int32_t attribute);
    void removePendingAttributePoint(int32_t attribute);
    bool hasPendingAttributePoints() const;
    // The pending points become used points.
    void commitPendingAttributePoints();
    void clearPendingAttributePoints();
    void clearUsedAttributePoints();

    // --- skill costs
    // A cost of the skill scaled by (1 + the matching cost multiplier); 0
    // without parameters.
    float getSkillConcentrationCost(const pliSkillParameters* parameters) const;
    float getSkillRageCost(const pliSkillParameters* parameters) const;
    float getSkillLifeCost(const pliSkillParameters* parameters) const;
    // 0 when the gauges pay the scaled costs (a cost equal to the gauge
    // passes), else the launch failure of the first that does not, in the
    // order concentration (3), rage (4), life (2).
    int32_t checkSkillCosts(const pliSkillParameters* parameters) const;
    int32_t checkSkillCosts(const pliSkill* skill) const;
    // A gauge as it will stand once the owner's skills are paid for: minus
    // what its current skill still has to pay (the unpaid share of its
    // costs; nothing once it has ended) and the costs of every skill in its
    // skill controller's queue. The gauge itself without skill controller.
    float getLifeAfterSkillCosts() const;
    float getConcentrationAfterSkillCosts() const;
    float getRageAfterSkillCosts() const;

    // --- typed states (types are not validated beyond 0 to 24; others read -1
    // and change nothing but still announce)
    int32_t getStateValue(int32_t type) const { return isStateType(type) ? m_stateValues[type] : -1; }
    const pgmValueStack<int32_t>* getStateStack(int32_t type) const
    {
        return isStateType(type) ? &m_states[type] : nullptr;
    }
    pgmValueStackHandle<int32_t> pushStateValue(int32_t type, int32_t value);
    // An outright set, announced even when the value is unchanged.
    void setStateValue(int32_t type, int32_t value);
    // Withdraws a push; announced even for a stale handle.
    void removeStateValue(int32_t type, const pgmValueStackHandle<int32_t>& handle);
    // The game event {5, 36, 0, type, 0} to the owner actor (nothing without one).
    void announceState(int32_t type);
    // The typed states a save keeps: DYING_TYPE and VISIBILITY.
    static bool isSavedStateType(int32_t type);

    // --- quick infos
    // A record of a non-null source already queued takes the new amount added
    // (nothing else changes); otherwise a copy is queued. False when the host
    // refuses the memory.
    bool addQuickInfo(const pgmCharacterQuickInfo& info);
    // Moves out the records due, newest first (see the delay modes).
    void takeQuickInfos(CommonCore::zdVector<pgmCharacterQuickInfo>& out);
    // Records waiting for their delay count it down by the frame's time step.
    void ageQuickInfos(float elapsed);
    // Writes the owner's level, experience and gauges to the host's log.
    void dumpState() const;
    const CommonCore::zdVector<pgmCharacterQuickInfo>& getQuickInfos() const { return m_quickInfos; }

    // --- stun, hit display, icons, flags, speed
    // On: starts the stun or lengthens it to duration; off: clears it.
    void setStun(bool on, float duration);
    bool isStunned() const { return m_isStun; }
    void setStunned(bool on) { m_isStun = on; }
    float getStunRemaining() const { return m_stunRemaining; }
    void setStunRemaining(float seconds) { m_stunRemaining = seconds; }
    // Counts the stun down by dt; it ends at 0.
    void updateStun(float dt);
    pgmCharacterHitDisplay* getHitDisplay() { return &m_hitDisplay; }
    void addStateIcon(int32_t icon);
    // The icon's count goes down; the entry stays.
    void removeStateIcon(int32_t icon);
    // Appends the icons whose count is not 0, in entry order.
    void getStateIcons(CommonCore::zdVector<int32_t>& out) const;
    bool canBeControlled() const { return m_canBeControlled; }
    // Stores the flag and posts {5, 38, 0, 0, 0} to the host.
    void setCanBeControlled(bool on);
    bool canFollow() const { return m_canFollow; }
    void setCanFollow(bool on) { m_canFollow = on; }
    bool canBeFollowed() const { return m_canBeFollowed; }
    void setCanBeFollowed(bool on) { m_canBeFollowed = on; }
    // The personal fast-motion factor (1 normally).
    float getFastMotion() const { return m_fastMotion; }
    void setFastMotion(float factor) { m_fastMotion = factor; }

private:
    struct StateIcon
    {
        int32_t icon;
        int32_t count;
    };

    static float ratio(float value, float maximum) { return maximum != 0.0f ? value / maximum : 0.0f; }
    static bool isMain(int32_t index) { return index >= 0 && index < 4; }
    static bool isStateType(int32_t type) { return type >= 0 && type < kStateTypeCount; }
    // The lowest life the character can have.
    float lifeFloor() const { return (m_cheatGodMode || isGodModeAllowed()) ? 1.0f : 0.0f; }
    // The slot of an index (0 to 117) in the table: the attributes a frame
    // reads lead it, so that they share a few lines.
    static int32_t getAttributeSlot(int32_t index);
    void computeMainAttributes(pgmCharacterAttributeTable attributes, const uint32_t* pending) const;
    // The value read of a typed state follows its stack after every change.
    void keepStateValue(int32_t type)
    {
        m_stateValues[type] = m_states[type].getValue();
        if (type == pliECharacterStateType_GOD_MODE)
            keepAnswersInOwner();
    }
    // Whenever the life, the god mode cheat, the GOD_MODE state or the
    // control flag change, the owner character whose state this is keeps the
    // new isDead and canBeControlled (see pgmGAcCharacter::keepStateAnswers);
    // a character takes them when it takes the state.
    void keepAnswersInOwner() const;
    void keepStateValues();
    // initialise, keeping the values a save gave when asked.
    void initialiseKeeping(bool refill, bool keepSaved);

    // A frame reads the typed states, gauges and stun of every character and
    // a few of its attributes: they come first, the states' values kept apart
    // from their stacks, so that they share the object's first lines; the
    // attributes a frame reads lead the table (see getAttributeSlot).
    int32_t m_stateValues[kStateTypeCount] = {};
    float m_life = 0.0f;
    // The life read from a save while it stands (see
    // refreshAttributesKeepingLife); below 0 when none does.
    float m_savedLife = -1.0f;
    float m_concentration = 0.0f;
    float m_rage = 0.0f;
    float m_stunRemaining = 0.0f;
    bool m_isStun = false;
    bool m_cheatGodMode = false;
    bool m_cheatNoEnergyCost = false;
    bool m_cheatFreezeRage = false;
    // Counted down by the owner every frame.
    pgmCharacterHitDisplay m_hitDisplay;
    // Here, it sets the attribute table 200 bytes into the state.
    pgmCharacterStateFormBase* m_form = nullptr;
    // Stored at the slot of getAttributeSlot(index).
    pgmCharacterAttribute m_attributes[kAttributeCount];
    pgmValueStack<int32_t> m_states[kStateTypeCount];
    bool m_hasNewSkillPoints = false;
    bool m_hasNewPerksPoints = false;
    // Read from a save since the last initialise.
    bool m_holdsSavedValues = false;
    float m_experience = 0.0f;
    float m_intermediateExperience = 0.0f;
    double m_intermediateStamp = -1.0;
    uint32_t m_extraPoints[4] = {};
    uint32_t m_usedPoints[4] = {};
    uint32_t m_pendingPoints[4] = {};
    uint32_t m_usedSkillPoints = 0;
    uint32_t m_usedPerksPoints = 0;
    bool m_canBeControlled = true;
    bool m_canFollow = true;
    bool m_canBeFollowed = true;
    CommonCore::zdVector<pgmCharacterQuickInfo> m_quickInfos;
    float m_fastMotion = 1.0f;
    CommonCore::zdVector<StateIcon> m_stateIcons;
};
} // namespace ZendelGame
