/*
 * Holds what a character has in play: gauges, attributes, spent points, experience, typed states,
 * quick infos and stun, and both saves them and offers them as editable properties. Points and the
 * character's definition go through the form into the attribute table, whose maxima then clamp the
 * gauges. The form is made during initialisation, so until an owner with a character element is
 * there the attributes stay as they are. The owner keeps a copy of the dead and controllable
 * answers, which the setters here refresh before they send events. The level is not stored but
 * worked out from the experience.
 */
#include "Play/PlayGame/Characters/pgmCharacterState.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterStateFormMob.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGCoExperienceController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiLeaderboardService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayLibrary/Characters/pliAttributes.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillParameters.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace ZendelGame
{
namespace
{
constexpr const char* kCharacterStateSource = "PlayGame\\pgmCharacterState";
// Passed with the source label to both the create and the destroy calls of m_form, so the two name
// the same place.
constexpr uint32_t kFormLine = 31;
// The fight-bars screen and its message that the bars changed.
constexpr int32_t kFightBarsScreen = 80;
constexpr int32_t kRefreshBarsMessage = 78;

// The names of the main attributes in saved games, in point order.
constexpr const char* kUsedKeys[4] = {"UsedStrength", "UsedEndurance", "UsedAgility", "UsedMind"};
// Entry i of both key lists belongs to entry i of m_usedPoints and m_extraPoints. The strings are
// the keys of existing saves, so changing one makes old values unreadable.
constexpr const char* kExtraKeys[4] = {"ExtraStrength", "ExtraEndurance", "ExtraAgility", "ExtraMind"};
// initialiseKeeping carries these types over its reset and serializeState writes them in this
// order. isSavedStateType names the same types by hand, so a type added here has to be added there
// as well.
constexpr int32_t kSavedStates[] = {pliECharacterStateType_DYING_TYPE, pliECharacterStateType_VISIBILITY};

// The attributes a fight frame reads of every character, in the order the
// table stores them first: what a regeneration reads (the maxima clamp the
// gauges), the turn speed and aggressivity read every frame, the skill cost
// multipliers, then the resting rates. The others follow in index order. An
// entry takes 40 bytes and a read its last 18: with the table 200 bytes into
// the state (a line-aligned block), the two read every frame share one line
// and the costs two.
constexpr int32_t kLeadingAttributes[] = {
    pliLibECharacterAttribute_LIFE_MAX,
    pliLibECharacterAttribute_CONCENTRATION_MAX,
    pliLibECharacterAttribute_RAGE_MAX,
    pliLibECharacterAttribute_LIFE_REGEN,
    pliLibECharacterAttribute_LIFE_CONSUMPTION,
    pliLibECharacterAttribute_CONCENTRATION_REGEN,
    pliLibECharacterAttribute_CONCENTRATION_CONSUMPTION,
    pliLibECharacterAttribute_RAGE_REGEN,
    pliLibECharacterAttribute_RAGE_CONSUMPTION,
    pliLibECharacterAttribute_ROTATION_SPEED,
    pliLibECharacterAttribute_BEHAVIOUR_AGGRESSIVITY,
    pliLibECharacterAttribute_CONCENTRATION_COST_MULT,
    pliLibECharacterAttribute_RAGE_COST_MULT,
    pliLibECharacterAttribute_LIFE_COST_MULT,
    pliLibECharacterAttribute_LIFE_REGEN_NOFIGHT,
    pliLibECharacterAttribute_CONCENTRATION_REGEN_NOFIGHT,
    pliLibECharacterAttribute_RAGE_REGEN_NOFIGHT,
};

struct AttributeSlots
{
    // Indexed by attribute number, gives the position in m_attributes. One byte is enough as long
    // as there are at most 256 attributes.
    uint8_t slot[pgmCharacterState::kAttributeCount] = {};
};

constexpr AttributeSlots makeAttributeSlots()
{
    // Built in two passes: the 17 leading attributes take slots 0 to 16 in the order of their
    // list, then the first attribute not in that list takes slot 17 and the rest follow.
    AttributeSlots slots;
    bool leading[pgmCharacterState::kAttributeCount] = {};
    int32_t next = 0;
    for (int32_t index : kLeadingAttributes)
    {
        leading[index] = true;
        slots.slot[index] = static_cast<uint8_t>(next++);
    }
    for (int32_t index = 0; index < pgmCharacterState::kAttributeCount; ++index)
        if (!leading[index])
            slots.slot[index] = static_cast<uint8_t>(next++);
    return slots;
}

// With the sizes given above and lines of 64 bytes, ROTATION_SPEED has slot 9, which starts at 200
// + 9 x 40 = 560 and is read at 582 to 599. BEHAVIOUR_AGGRESSIVITY in slot 10 is read at 622 to
// 639, so both lie in the line from 576 to 639. Moving an entry in the leading list shifts these
// positions.
constexpr AttributeSlots kAttributeSlots = makeAttributeSlots();

// Every index has a slot of its own.
constexpr bool isSlotPermutation()
{
    // An attribute listed twice among the leading ones would use up two slots, and the last
    // attribute would then get slot kAttributeCount. The range test catches that at compile time,
    // before it could index past the table.
    bool taken[pgmCharacterState::kAttributeCount] = {};
    for (uint8_t slot : kAttributeSlots.slot)
    {
        if (slot >= pgmCharacterState::kAttributeCount || taken[slot])
            return false;
        taken[slot] = true;
    }
    return true;
}
static_assert(isSlotPermutation(), "each attribute is stored once");

// An unsigned counter through the archive's int32 form.
void serializeCount(Zendel::zdiArchive& archive, const char* key, uint32_t& value)
{
    // The cast keeps the bits, so a counter above INT32_MAX is stored as a negative number and
    // comes back whole: 4294967295 is written as -1. When the archive does not deliver the key,
    // the counter keeps its value.
    int32_t stored = static_cast<int32_t>(value);
    if (archive.serializeInt(key, stored) && archive.isReading())
        value = static_cast<uint32_t>(stored);
}

// A gauge: a stored value that is not a finite number (a damaged save) reads
// as missing, so the gauge keeps what it held.
bool serializeGauge(Zendel::zdiArchive& archive, const char* key, float& value)
{
    // The archive works on a copy, so a failed or rejected read cannot leave a half-valid number
    // in the gauge.
    float stored = value;
    if (!archive.serializeFloat(key, stored) || !std::isfinite(stored))
        return false;
    value = stored;
    return true;
}
} // namespace

gcoGameObjectDefinition pgmCharacterState::s_classDefinition;

const char* pgmCharacterState::getRegisteredName() { return "CharacterState"; }

pgmCharacterState::pgmCharacterState(Zendel::zdiEngineId engineComponent) : gcoGameComponent(engineComponent)
{
    // Without owner this changes nothing; the gauges start at the (zero) maxima.
    updateMainAttributes();
    m_life = getLifeMax();
    m_concentration = getConcentrationMax();
}

// The state owns its form; initialiseKeeping destroys the previous one in the same way before it
// makes another.
pgmCharacterState::~pgmCharacterState() { CommonCore::destroy(m_form, kCharacterStateSource, kFormLine); }

gcoGameObject* pgmCharacterState::createWithArg(uintptr_t engineComponent)
{
    // The argument is the engine component's id passed as an integer. The block is allocated first
    // and the object built in place, so a failed allocation gives null and runs no constructor.
    void* block = CommonCore::memoryAlloc(static_cast<uint32_t>(sizeof(pgmCharacterState)),
                                          "PlayGame\\pgmCharacterState.h", __LINE__, nullptr);
    return block ? ::new (block) pgmCharacterState(static_cast<Zendel::zdiEngineId>(engineComponent)) : nullptr;
}

pgmCharacterState* pgmCharacterState::fromObject(gcoGameObject* object)
{
    return object && object->isKindOf(&s_classDefinition) ? static_cast<pgmCharacterState*>(object) : nullptr;
}

pgmGAcCharacter* pgmCharacterState::getOwnerCharacter() const { return pgmGAcCharacter::fromActor(getOwner()); }

// --- attributes

int32_t pgmCharacterState::getAttributeSlot(int32_t index) { return kAttributeSlots.slot[index]; }

float pgmCharacterState::getAttribute(int32_t index) const
{
    // getAttributeSlot indexes its table without a check, so the range test has to come first. An
    // index outside the table reads as 0 here and gives a null entry in getAttributeEntry.
    return index >= 0 && index < kAttributeCount ? m_attributes[getAttributeSlot(index)].getValue() : 0.0f;
}

pgmCharacterAttribute* pgmCharacterState::getAttributeEntry(int32_t index)
{
    return index >= 0 && index < kAttributeCount ? &m_attributes[getAttributeSlot(index)] : nullptr;
}

void pgmCharacterState::setAttributeBase(int32_t index, float base)
{
    if (pgmCharacterAttribute* entry = getAttributeEntry(index))
        entry->base = base;
}

// --- gauges

void pgmCharacterState::setLife(float value)
{
    // Setting the life already held is no change at all: it also leaves a saved life waiting in
    // m_savedLife.
    if (value == m_life)
        return;
    // A negative value means that no saved life is waiting. A new life value replaces the one from
    // the save, so refreshAttributesKeepingLife goes by the ratio from then on.
    m_savedLife = -1.0f;
    const float previous = m_life;
    float life = std::max(std::min(value, getLifeMax()), 0.0f);
    const float floor = lifeFloor();
    // Anything within 0.001 of the floor, or below it, lands exactly on the floor. With a floor of
    // 0, a life of 0.0005 becomes 0, which isDead needs because it compares with 0 exactly.
    if (life < floor + 0.001f)
        life = floor;
    m_life = life;
    // Compared again after clamping: healing a character that is already at its maximum asks for a
    // different value but changes nothing, so no notice goes out.
    if (m_life != previous)
    {
        // The owner's copy is refreshed before onLifeChanged posts its events, so that whoever
        // handles them finds the new answer there.
        keepAnswersInOwner();
        onLifeChanged(previous);
    }
}

void pgmCharacterState::setLifeFraction(float fraction) { setLife(getLifeMax() * fraction); }

void pgmCharacterState::refreshAttributesKeepingLife(float lifeRatio)
{
    // The attributes come first because both ways of setting life below clamp to the maximum they
    // produce.
    updateMainAttributes();
    if (m_savedLife < 0.0f)
    {
        setLifeFraction(lifeRatio);
        return;
    }
    // setLife resets m_savedLife, so the value is copied before and put back after. That keeps the
    // full saved figure through several refreshes: a saved 80 under a maximum of 50 gives 50 now,
    // and 80 once the maximum has risen to 100.
    const float saved = m_savedLife;
    setLife(saved);
    m_savedLife = saved;
}

void pgmCharacterState::setConcentration(float value)
{
    // Clamped to the range from 0 to the current maximum, so the attributes must be up to date
    // before a gauge is filled. Rage follows the same rule.
    if (value != m_concentration)
        m_concentration = std::max(std::min(value, getConcentrationMax()), 0.0f);
}

void pgmCharacterState::setRage(float value)
{
    if (value != m_rage)
        m_rage = std::max(std::min(value, getRageMax()), 0.0f);
}

void pgmCharacterState::resetPoints(bool refill)
{
    if (refill)
    {
        setLife(getLifeMax());
        setConcentration(getConcentrationMax());
    }
    // Rage goes back to 0 whether or not the other gauges are refilled.
    setRage(0.0f);
}

void pgmCharacterState::onLifeChanged(float)
{
    pgmGAcCharacter* character = getOwnerCharacter();
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    // setLife calls this only after a real change, so a character that stays at 0 does not post
    // its death events again with each further blow.
    if (!definition || m_life > 0.0f)
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    for (const pliDeathEvent& death : definition->deathEvents)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::GENERIC;
        // The event carries the address of the definition's name as an integer, not a copy of the
        // text.
        event.param0 = reinterpret_cast<intptr_t>(death.name.get());
        host->postEvent(&event);
    }
}

bool pgmCharacterState::isDead() const
{
    // Three things decide the answer: life exactly 0, the cheat off and the GOD_MODE state reading
    // 1. The owner holds a copy of the result, so code that changes one of them has to see that
    // keepAnswersInOwner runs afterwards, or the copy goes stale.
    return m_life == 0.0f && !m_cheatGodMode && getStateValue(pliECharacterStateType_GOD_MODE) == 1;
}

void pgmCharacterState::keepAnswersInOwner() const
{
    pgmGAcCharacter* character = getOwnerCharacter();
    // A state that the character does not hold as its own must not overwrite the answers of the
    // one it does hold.
    if (character && character->getCharacterState() == this)
        character->keepStateAnswers(isDead(), m_canBeControlled);
}

void pgmCharacterState::setCheatGodMode(bool on)
{
    m_cheatGodMode = on;
    keepAnswersInOwner();
}

void pgmCharacterState::setDead(bool dead)
{
    if (dead == isDead())
        return;
    if (dead)
    {
        // Death goes through setLife and so through its floor, its owner update and the death
        // events.
        setLife(0.0f);
        return;
    }
    setRage(0.0f);
    setConcentration(0.0f);
    // Revival writes the gauge directly: the character comes back with 1 life point, 0 rage and 0
    // concentration, and onLifeChanged is not called. The owner's copy therefore has to be
    // refreshed here.
    m_life = 1.0f;
    keepAnswersInOwner();
}

// --- main attributes

void pgmCharacterState::computeMainAttributes(pgmCharacterAttributeTable attributes, const uint32_t* pending) const
{
    // Callers check m_form first, as it is used below without a test. A missing definition is
    // allowed here and counts as four zeros.
    pgmGAcCharacter* character = getOwnerCharacter();
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    const pliAttributes* main = definition ? definition->attributes.get() : nullptr;
    const float fromDefinition[4] = {main ? float(main->strength) : 0.0f, main ? float(main->endurance) : 0.0f,
                                     main ? float(main->agility) : 0.0f, main ? float(main->mind) : 0.0f};
    for (int32_t i = 0; i < 4; ++i)
    {
        const uint32_t extra = pending ? pending[i] : 0;
        // Relies on the four main attributes having consecutive numbers from STRENGTH on, in the
        // order of fromDefinition. With 5 used points, 10 from the definition, 2 extra and 3
        // pending, a preview gives a base of 20 and a real update 17. Only the base is written, so
        // overrides pushed on the attribute remain.
        attributes[pliLibECharacterAttribute_STRENGTH + i].base =
            float(m_usedPoints[i]) + fromDefinition[i] + float(m_extraPoints[i]) + float(extra);
    }
    // Runs last because the dependent attributes are worked out from the table that has just
    // received the four main ones.
    m_form->computeDependentAttributes(attributes, character);
}

void pgmCharacterState::updateMainAttributes()
{
    pgmGAcCharacter* character = getOwnerCharacter();
    if (!m_form || !character || !character->getCharacterElement())
        return;
    // m_attributes is stored in slot order, so the table needs the slot map to find an entry by
    // its attribute number.
    computeMainAttributes(pgmCharacterAttributeTable(m_attributes, kAttributeSlots.slot), nullptr);
}

void pgmCharacterState::previewMainAttributes(pgmCharacterAttribute* out) const
{
    pgmGAcCharacter* character = getOwnerCharacter();
    if (!out || !m_form || !character || !character->getCharacterElement())
        return;
    // The caller's array is wrapped without the slot map, so it is indexed by plain attribute
    // number, unlike m_attributes. The pending points count here, and the state itself stays
    // unchanged.
    computeMainAttributes(pgmCharacterAttributeTable(out), m_pendingPoints);
}

void pgmCharacterState::initialise(bool refill) { initialiseKeeping(refill, false); }

// Values read from a save survive this initialisation, while initialise drops them whatever was
// read.
void pgmCharacterState::initialiseForCharacter(bool refill) { initialiseKeeping(refill, m_holdsSavedValues); }

void pgmCharacterState::initialiseKeeping(bool refill, bool keepSaved)
{
    // The flag was already passed in as keepSaved; clearing it makes a loaded save count for one
    // initialisation only, so a later one starts afresh.
    m_holdsSavedValues = false;
    constexpr int32_t kSavedCount = static_cast<int32_t>(sizeof(kSavedStates) / sizeof(kSavedStates[0]));
    int32_t savedStates[kSavedCount];
    // Read before resetStates replaces the contents of the stacks.
    for (int32_t i = 0; i < kSavedCount; ++i)
        savedStates[i] = m_states[kSavedStates[i]].getValue();
    pgmGAcCharacter* character = getOwnerCharacter();
    if (character && character->getCharacterElement())
    {
        CommonCore::destroy(m_form, kCharacterStateSource, kFormLine);
        m_form = CommonCore::create<pgmCharacterStateFormMob>(kCharacterStateSource, kFormLine);
        // Room for the quick infos of a busy frame (a blow's figure, a heal,
        // an effect's name), so that the first ones queued in a fight do not
        // make the list; more grow it, as before.
        constexpr int32_t kQuickInfoRoom = 4;
        m_quickInfos.reserve(kQuickInfoRoom);
        if (m_form)
        {
            m_form->resetStates(m_states);
            if (keepSaved)
                for (int32_t i = 0; i < kSavedCount; ++i)
                    m_states[kSavedStates[i]].set(savedStates[i]);
            // Order matters: the restored states go in first, their kept values follow, and only
            // then does the announcement let listeners read them. updateMainAttributes needs the
            // new form and gives the maxima that the refill below uses.
            keepStateValues();
            announceState(kAllCharacterStates);
            updateMainAttributes();
        }
    }
    // The gauges stay as loaded, and m_savedLife stays set so that refreshAttributesKeepingLife
    // can still return to the saved life once the maximum is right.
    if (keepSaved)
        return;
    m_savedLife = -1.0f;
    if (refill)
    {
        setLife(getLifeMax());
        setConcentration(getConcentrationMax());
    }
    setRage(0.0f);
}

// --- experience and levels

pgmGCoExperienceController* pgmCharacterState::getExperienceController() const
{
    pgmGAcCharacter* owner = getOwnerCharacter();
    return owner ? pgmGCoExperienceController::fromObject(
                       owner->findComponent(&pgmGCoExperienceController::s_classDefinition))
                 : nullptr;
}

pgmLevelTable pgmCharacterState::getLevelTable() const
{
    // The owner's experience controller supplies the table if there is one; otherwise, also
    // without an owner, the default table applies.
    const pgmGCoExperienceController* controller = getExperienceController();
    return controller ? controller->getTable() : pgmGetDefaultLevelTable();
}

int32_t pgmCharacterState::getLevel() const { return getLevelTable().getLevelForExperience(m_experience); }

// Sets the experience that the table gives for the level, so a rise goes through the same events
// and quick infos as experience that was earned.
void pgmCharacterState::setLevel(int32_t level) { setExperience(getLevelTable().getExperienceForLevel(level), true); }

float pgmCharacterState::getLevelProgress() const { return getLevelTable().getLevelProgress(m_experience); }

void pgmCharacterState::addExperience(float amount, bool notify)
{
    if (amount != 0.0f)
        setExperience(m_experience + amount, notify);
}

void pgmCharacterState::setExperience(float value, bool notify)
{
    if (value == m_experience)
        return;
    const pgmLevelTable table = getLevelTable();
    // The gain as the quick info shows it, truncated (and kept in range).
    const double gain = std::clamp(double(value) - double(m_experience), double(INT32_MIN), double(INT32_MAX));
    const int32_t gained = std::isnan(gain) ? 0 : int32_t(gain);
    // The old level has to be read before m_experience is overwritten, and from the same table as
    // the new one, or the comparison below would mean nothing.
    const int32_t oldLevel = table.getLevelForExperience(m_experience);
    m_experience = value;
    const int32_t newLevel = table.getLevelForExperience(m_experience);

    pgmGAcCharacter* owner = getOwnerCharacter();
    Zendel::zdiWorld* world = getWorld();
    if (!world && owner)
        world = owner->getWorld();
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    // The quick infos below are for the controlled character; others gain experience and levels
    // without them. The game state is known to be non-null wherever this is true.
    const bool isControlled = owner && gameState && gameState->getControlledCharacter() == owner;

    if (notify && isControlled)
    {
        pgmQuickInfo& gainInfo = gameState->draftQuickInfo("quickinfo_xp_gained");
        gainInfo.intParams.pushBack(gained);
        gameState->addQuickInfo(gainInfo);
    }

    // A jump over several levels sends one event, not one for each level. A falling level skips
    // this block, but the new experience is still published.
    if (newLevel > oldLevel)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::PLAYER_LEVEL_UP;
        if (owner)
            owner->onGameEvent(&event);
        if (puiGuiManager* gui = puiGuiManager::getInstance())
            gui->onGameEvent(&event);
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(kFightBarsScreen, kRefreshBarsMessage, 0, 0, 0);

        // The table's figures are totals up to a level, so the difference covers every level
        // passed: with totals of 3 at level 4 and 6 at level 6, going from 4 to 6 reports 3 new
        // points.
        const int32_t newSkills = table.getSkillPointsAtLevel(newLevel) - table.getSkillPointsAtLevel(oldLevel);
        const int32_t newPerks = table.getPerkPointsAtLevel(newLevel) - table.getPerkPointsAtLevel(oldLevel);
        if (isControlled)
        {
            gameState->addQuickInfo(gameState->draftQuickInfo("quickinfo_level_up", newLevel));
            pgmQuickInfo& points = gameState->draftQuickInfo("quickinfo_level_up_skills");
            points.intParams.pushBack(newSkills);
            points.intParams.pushBack(newPerks);
            gameState->addQuickInfo(points);
        }
        m_hasNewSkillPoints = newSkills > 0;
        m_hasNewPerksPoints = newPerks > 0;
    }
    publishExperience();
}

void pgmCharacterState::publishExperience() const
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    Zendel::zdiLeaderboardService* board = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLeaderboardService);
    // Without either service nothing is written; the experience itself is already set by then.
    if (platform && board)
        board->writeScore(0, platform->getCurrentUser(), double(m_experience));
}

void pgmCharacterState::setIntermediateExperience(float experience)
{
    m_intermediateExperience = experience;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Without a clock the amount still changes, but the stamp keeps its former value.
    if (const double* now = host ? host->getTime() : nullptr)
        m_intermediateStamp = *now;
}

double pgmCharacterState::getIntermediateExperienceAge() const
{
    // A result of -1 stands for no age: either no stamp is set or there is no clock to compare it
    // with.
    if (m_intermediateStamp == -1.0)
        return -1.0;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const double* now = host ? host->getTime() : nullptr;
    return now ? *now - m_intermediateStamp : -1.0;
}

bool pgmCharacterState::consumeIntermediateExperience(float amount)
{
    // An amount larger than what is held is refused whole, with nothing taken. With 30 held,
    // taking 10 leaves 20 and the stamp; taking 20 more leaves 0 and resets the stamp to -1.
    if (amount > m_intermediateExperience)
        return false;
    m_intermediateExperience -= amount;
    if (m_intermediateExperience == 0.0f)
        m_intermediateStamp = -1.0;
    return true;
}

void pgmCharacterState::transferIntermediateExperience(float amount)
{
    // The amount is moved only when it could be taken, so experience is not created from nothing.
    // Passing false leaves out the gain info, while a level reached this way still has its usual
    // effects.
    if (consumeIntermediateExperience(amount) && amount != 0.0f)
        setExperience(m_experience + amount, false);
}

// --- points

int32_t pgmCharacterState::getSkillPointsLeft() const
{
    // Worked out in 64 bits because the used count is unsigned and a subtraction in 32 bits would
    // wrap. The result can be negative: 3 points at the present level with 5 already used gives
    // -2.
    return int32_t(int64_t(getLevelTable().getSkillPointsAtLevel(getLevel())) - int64_t(m_usedSkillPoints));
}

void pgmCharacterState::spendSkillPoint()
{
    if (getSkillPointsLeft() <= 0)
        return;
    ++m_usedSkillPoints;
    // Asked again after the spending, so the notice of new points goes out together with the last
    // point.
    if (getSkillPointsLeft() <= 0)
        m_hasNewSkillPoints = false;
}

void pgmCharacterState::resetSkillPoints()
{
    m_usedSkillPoints = 0;
    m_hasNewSkillPoints = false;
}

int32_t pgmCharacterState::getUnspentPerkPoints() const
{
    return int32_t(int64_t(getLevelTable().getPerkPointsAtLevel(getLevel())) - int64_t(m_usedPerksPoints));
}

void pgmCharacterState::spendPerkPoints(int32_t count)
{
    // The balance is not checked here, so the caller must compare with getUnspentPerkPoints first.
    // A negative count gives points back through unsigned wraparound: -2 on 5 used leaves 3.
    m_usedPerksPoints += uint32_t(count);
    if (getUnspentPerkPoints() <= 0)
        m_hasNewPerksPoints = false;
}

int32_t pgmCharacterState::getAttributePointsLeft() const
{
    // Pending points count as spent, so they cannot be given out twice before they are committed.
    // At a level worth 10 points, 6 used and 3 pending leave 1. Extra points do not come out of
    // this budget.
    int64_t left = getLevelTable().getAttributePointsAtLevel(getLevel());
    for (int32_t i = 0; i < 4; ++i)
        left -= int64_t(m_pendingPoints[i]) + int64_t(m_usedPoints[i]);
    return int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

void pgmCharacterState::addPendingAttributePoint(int32_t characterStateAttribute)
{
    // The argument is one higher than the index of the counter, so 1 means the first entry.
    // setUsedPoints, setExtraPoints and setPendingPoints take the index itself.
    if (isMain(characterStateAttribute - 1) && getAttributePointsLeft() != 0)
        ++m_pendingPoints[characterStateAttribute - 1];
}

void pgmCharacterState::removePendingAttributePoint(int32_t characterStateAttribute)
{
    // The test for more than 0 keeps the unsigned counter from wrapping round to a huge number.
    if (isMain(characterStateAttribute - 1) && m_pendingPoints[characterStateAttribute - 1] > 0)
        --m_pendingPoints[characterStateAttribute - 1];
}

bool pgmCharacterState::hasPendingAttributePoints() const
{
    return std::any_of(m_pendingPoints, m_pendingPoints + 4, [](uint32_t points) { return points != 0; });
}

void pgmCharacterState::commitPendingAttributePoints()
{
    // Points move from pending to used, so getAttributePointsLeft gives the same number before and
    // after. The attributes do not follow by themselves: updateMainAttributes has to run for the
    // new points to count.
    for (int32_t i = 0; i < 4; ++i)
        m_usedPoints[i] += m_pendingPoints[i];
    clearPendingAttributePoints();
}

void pgmCharacterState::clearPendingAttributePoints() { std::fill(m_pendingPoints, m_pendingPoints + 4, 0u); }

void pgmCharacterState::clearUsedAttributePoints() { std::fill(m_usedPoints, m_usedPoints + 4, 0u); }

void pgmCharacterState::setUsedPoints(int32_t index, uint32_t points)
{
    if (isMain(index))
        m_usedPoints[index] = points;
}

void pgmCharacterState::setExtraPoints(int32_t index, uint32_t points)
{
    if (isMain(index))
        m_extraPoints[index] = points;
}

void pgmCharacterState::addExtraPoints(int32_t characterStateAttribute, int32_t points)
{
    const int32_t index = characterStateAttribute - 1;
    if (!isMain(index))
        return;
    // Added in 64 bits and then held between 0 and UINT32_MAX, so taking 5 from 2 leaves 0 and
    // does not wrap.
    const int64_t sum = int64_t(m_extraPoints[index]) + points;
    m_extraPoints[index] = sum < 0 ? 0u : sum > int64_t(UINT32_MAX) ? UINT32_MAX : uint32_t(sum);
}

void pgmCharacterState::setPendingPoints(int32_t index, uint32_t points)
{
    if (isMain(index))
        m_pendingPoints[index] = points;
}

// --- skill costs

float pgmCharacterState::getSkillConcentrationCost(const pliSkillParameters* parameters) const
{
    // The multiplier is an addition to 1, so 0 means the plain cost: a cost of 40 with -0.25 comes
    // to 30. Null parameters cost nothing. Rage and life costs work in the same way.
    return parameters ? float(parameters->concentrationCost) *
                            (1.0f + getAttribute(pliLibECharacterAttribute_CONCENTRATION_COST_MULT))
                      : 0.0f;
}

float pgmCharacterState::getSkillRageCost(const pliSkillParameters* parameters) const
{
    return parameters ? float(parameters->rageCost) * (1.0f + getAttribute(pliLibECharacterAttribute_RAGE_COST_MULT))
                      : 0.0f;
}

float pgmCharacterState::getSkillLifeCost(const pliSkillParameters* parameters) const
{
    return parameters ? float(parameters->lifeCost) * (1.0f + getAttribute(pliLibECharacterAttribute_LIFE_COST_MULT))
                      : 0.0f;
}

int32_t pgmCharacterState::checkSkillCosts(const pliSkillParameters* parameters) const
{
    // A skill without parameters has nothing to pay and passes.
    if (!parameters)
        return kCostsPaid;
    // Compares with the gauges as they stand now; what the current and queued skills still have to
    // pay is counted by getLifeAfterSkillCosts and its two companions instead.
    return parameters->checkCosts(m_concentration, getAttribute(pliLibECharacterAttribute_CONCENTRATION_COST_MULT),
                                  m_rage, getAttribute(pliLibECharacterAttribute_RAGE_COST_MULT), m_life,
                                  getAttribute(pliLibECharacterAttribute_LIFE_COST_MULT));
}

int32_t pgmCharacterState::checkSkillCosts(const pliSkill* skill) const
{
    return checkSkillCosts(skill ? skill->skillParameters.get() : nullptr);
}

namespace
{
using SkillCost = float (pgmCharacterState::*)(const pliSkillParameters*) const;

// The share of a skill's cost that is still to be paid: the whole for a
// queued skill, what the payments so far left for the current one, nothing
// for a skill that has ended (its definition is gone).
float unpaidCost(const pgmCharacterState& state, const pgmSkill* skill, SkillCost cost)
{
    const pliSkill* definition = skill ? skill->getDefinition() : nullptr;
    if (!definition)
        return 0.0f;
    // A skill of cost 40 that has paid a fraction of 0.25 still owes 30. The lower bound keeps a
    // fraction above 1 from turning the debt into a gain.
    const float unpaid = std::max(0.0f, 1.0f - skill->getPaidFraction());
    return unpaid * (state.*cost)(definition->skillParameters.get());
}

float gaugeAfterSkillCosts(const pgmCharacterState& state, float gauge, SkillCost cost)
{
    const pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(state.getOwnerCharacter());
    if (!skills)
        return gauge;
    // The cost method passed in selects the gauge, so life, concentration and rage share this walk
    // over the current skill and the queue. The result is not clamped: a negative number shows by
    // how much the gauge falls short.
    gauge -= unpaidCost(state, skills->getCurrentSkill(), cost);
    for (int32_t i = 0; i < skills->getQueuedCount(); ++i)
        gauge -= unpaidCost(state, skills->getQueuedSkill(i), cost);
    return gauge;
}
} // namespace

float pgmCharacterState::getLifeAfterSkillCosts() const
{
    return gaugeAfterSkillCosts(*this, m_life, &pgmCharacterState::getSkillLifeCost);
}

float pgmCharacterState::getConcentrationAfterSkillCosts() const
{
    return gaugeAfterSkillCosts(*this, m_concentration, &pgmCharacterState::getSkillConcentrationCost);
}

float pgmCharacterState::getRageAfterSkillCosts() const
{
    return gaugeAfterSkillCosts(*this, m_rage, &pgmCharacterState::getSkillRageCost);
}

// --- typed states

void pgmCharacterState::announceState(int32_t type)
{
    // Goes straight to the owning actor, with the type in param1; initialiseKeeping sends
    // kAllCharacterStates there to cover them all at once. An owner that is not a game actor, or
    // none, hears nothing.
    gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    if (!owner)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::CHARACTER_STATE_CHANGED;
    event.param1 = type;
    owner->onGameEvent(&event);
}

pgmValueStackHandle<int32_t> pgmCharacterState::pushStateValue(int32_t type, int32_t value)
{
    // The caller keeps the handle and gives it to removeStateValue to take this one value off
    // again. An unknown type yields an untouched handle, though the announcement still goes out.
    pgmValueStackHandle<int32_t> handle;
    if (isStateType(type))
    {
        handle = m_states[type].push(value);
        // Done before the announcement, so that a listener that reads the state in its handler
        // meets the new value. The other two writers keep the same order.
        keepStateValue(type);
    }
    announceState(type);
    return handle;
}

void pgmCharacterState::setStateValue(int32_t type, int32_t value)
{
    if (isStateType(type))
    {
        m_states[type].set(value);
        keepStateValue(type);
    }
    announceState(type);
}

void pgmCharacterState::removeStateValue(int32_t type, const pgmValueStackHandle<int32_t>& handle)
{
    if (isStateType(type))
    {
        m_states[type].remove(handle);
        keepStateValue(type);
    }
    announceState(type);
}

bool pgmCharacterState::isSavedStateType(int32_t type)
{
    return type == pliECharacterStateType_DYING_TYPE || type == pliECharacterStateType_VISIBILITY;
}

void pgmCharacterState::keepStateValues()
{
    for (int32_t type = 0; type < kStateTypeCount; ++type)
        keepStateValue(type);
}

void pgmCharacterState::applyEnabled(bool enabled)
{
    // Switches the state stacks and the attributes' overrides together, while attribute bases,
    // gauges and points are left alone.
    for (pgmValueStack<int32_t>& state : m_states)
        state.setActive(enabled);
    for (pgmCharacterAttribute& characterStateAttribute : m_attributes)
        characterStateAttribute.override.setActive(enabled);
}

// --- quick infos

bool pgmCharacterState::addQuickInfo(const pgmCharacterQuickInfo& info)
{
    // Infos of the same source become one: 12 and then 8 show as 20, with the text, delay and
    // other fields of the first. A null source skips the search, so such infos each get an entry
    // of their own.
    if (info.source)
        for (pgmCharacterQuickInfo& queued : m_quickInfos)
            if (queued.source == info.source)
            {
                queued.amount += info.amount;
                return true;
            }
    return m_quickInfos.pushBack(info);
}

void pgmCharacterState::takeQuickInfos(CommonCore::zdVector<pgmCharacterQuickInfo>& out)
{
    out.reserve(out.getCount() + m_quickInfos.getCount());
    // Walks from the back because removeAt shifts what lies behind the removed entry; going
    // forwards would skip one after each removal. Due infos therefore reach the output in falling
    // index order.
    for (int32_t i = m_quickInfos.getCount() - 1; i >= 0; --i)
    {
        pgmCharacterQuickInfo& info = m_quickInfos[i];
        bool due = false;
        // SHOW_TAKE_AFTER_NEXT sits out one take and turns into a delayed info. With the default
        // delay of -1 it is then due at the following take; with a positive delay it starts to
        // count down only after the change.
        if (info.delayMode == pgmCharacterQuickInfo::SHOW_NEXT_TAKE)
            due = true;
        else if (info.delayMode == pgmCharacterQuickInfo::SHOW_TAKE_AFTER_NEXT)
            info.delayMode = pgmCharacterQuickInfo::SHOW_WHEN_DELAY_PASSED;
        else if (info.delayMode == pgmCharacterQuickInfo::SHOW_WHEN_DELAY_PASSED)
            due = info.delay < 0.0f;
        // A record the output cannot take stays queued rather than being lost.
        if (due && out.pushBack(std::move(info)))
            m_quickInfos.removeAt(i);
    }
}

void pgmCharacterState::ageQuickInfos(float elapsed)
{
    for (pgmCharacterQuickInfo& info : m_quickInfos)
        if (info.delayMode == pgmCharacterQuickInfo::SHOW_WHEN_DELAY_PASSED)
            info.delay -= elapsed;
}

// --- stun, icons, flags

void pgmCharacterState::setStun(bool on, float duration)
{
    if (on)
    {
        // Stuns do not add up; the longer one counts. With 2 seconds left, a new stun of 1.5
        // changes nothing and one of 3 raises the rest to 3.
        if (!m_isStun)
        {
            m_isStun = true;
            m_stunRemaining = duration;
        }
        else if (duration > m_stunRemaining)
            m_stunRemaining = duration;
    }
    else if (m_isStun)
    {
        m_isStun = false;
        m_stunRemaining = 0.0f;
    }
}

void pgmCharacterState::updateStun(float dt)
{
    if (!m_isStun)
        return;
    m_stunRemaining -= dt;
    // The remaining time is put back to exactly 0 so that no negative rest shows. A stun begun
    // with a duration of 0 ends at the first update.
    if (m_stunRemaining <= 0.0f)
    {
        m_stunRemaining = 0.0f;
        m_isStun = false;
    }
}

void pgmCharacterState::addStateIcon(int32_t icon)
{
    // Icons are counted because several effects may ask for the same one: two adds need two
    // removes before it goes. An entry whose count is back at 0 stays in the list and is used
    // again.
    for (StateIcon& entry : m_stateIcons)
        if (entry.icon == icon)
        {
            ++entry.count;
            return;
        }
    m_stateIcons.pushBack(StateIcon{icon, 1});
}

void pgmCharacterState::removeStateIcon(int32_t icon)
{
    for (StateIcon& entry : m_stateIcons)
        if (entry.icon == icon)
            --entry.count;
}

void pgmCharacterState::getStateIcons(CommonCore::zdVector<int32_t>& out) const
{
    // Entries left over with a count of 0 are passed over here rather than erased at removal. The
    // icons are appended, so what out already holds remains.
    for (const StateIcon& entry : m_stateIcons)
        if (entry.count != 0)
            out.pushBack(entry.icon);
}

void pgmCharacterState::setCanBeControlled(bool on)
{
    // The flag and the owner's copy are set before the event and before the question to the game
    // state, so that both see the new answer when the next character is chosen.
    m_canBeControlled = on;
    keepAnswersInOwner();
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::CONTROLLABLE_PLAYER_CHANGED;
        host->postEvent(&event);
    }
    // A character that may no longer be controlled hands control on.
    pgmGAcCharacter* owner = getOwnerCharacter();
    Zendel::zdiWorld* world = owner ? owner->getWorld() : nullptr;
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    pmaGameStateManager* manager = pmaGameStateManager::getInstance();
    // Asked on each call, whether control was given or taken; the game state picks the index from
    // what is controllable now.
    if (state && manager)
        manager->requestSwitchCharacter(world, int32_t(state->chooseControllableIndex()));
}

// --- debug

void pgmCharacterState::drawDebugText() const
{
    const pgmGAcCharacter* owner = getOwnerCharacter();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiDebugDrawService* draw = host ? host->getDebugDrawService() : nullptr;
    if (!owner || !draw)
        return;
    const CommonCore::zdVec3 position = owner->getPosition();
    const float world[3] = {position.x, position.y, position.z};
    float screen[2];
    // A position the host cannot project to the screen gets no text.
    if (!host->projectToScreen(world, screen))
        return;
    constexpr float kLeft = 100.0f;
    constexpr float kUp = 200.0f;
    const float r = getLifeRatio();
    draw->drawScreenText(screen[0] - kLeft, screen[1] - kUp, 1.0f, r, r, 1.0f, "Life : %.2f / %.2f", double(m_life),
                         double(getLifeMax()));
}

// --- saved state

bool pgmCharacterState::serializeState(Zendel::zdiArchive& archive)
{
    // The version comes before the fields, since the tests on it below decide which keys are
    // looked for. A save older than a field leaves that member as it was. A new field needs a
    // higher kStateVersion and a test of its own, at the same place for reading and writing.
    gcoArchiveVersion version(archive, kStateVersion, "CharacterState");
    const uint32_t stored = version.getStoredVersion();
    const bool reading = archive.isReading();

    for (int32_t i = 0; i < 4; ++i)
        serializeCount(archive, kUsedKeys[i], m_usedPoints[i]);
    // Read gauges stand when the character takes the state on.
    if (serializeGauge(archive, "LifePoint", m_life) && reading)
    {
        // Finding a life value marks the whole state as loaded: initialiseForCharacter then leaves
        // the gauges alone. m_savedLife remembers the figure, because the maximum that would clamp
        // it may not be worked out yet.
        m_holdsSavedValues = true;
        m_savedLife = m_life;
    }
    // Written straight into the members without the setters, so nothing is clamped and no event is
    // sent while loading.
    serializeGauge(archive, "ConcentrationPoint", m_concentration);
    serializeGauge(archive, "RagePoint", m_rage);
    serializeGauge(archive, "Experience", m_experience);
    serializeCount(archive, "UsedSkillPoints", m_usedSkillPoints);
    if (stored >= 4)
        serializeCount(archive, "UsedPerksPoints", m_usedPerksPoints);
    archive.serializeBool("CanBeControlled", m_canBeControlled);
    // Waits until both life and the control flag are read, since the owner's copy is made from the
    // two of them.
    if (reading)
        keepAnswersInOwner();
    archive.serializeBool("CanFollow", m_canFollow);
    archive.serializeBool("CanBeFollowed", m_canBeFollowed);
    if (stored >= 2)
        for (int32_t i = 0; i < 4; ++i)
            serializeCount(archive, kExtraKeys[i], m_extraPoints[i]);
    if (stored >= 3)
    {
        // Writing stores the length of kSavedStates. Reading replaces it with the number in the
        // save, so a list of another length can be read; the types then come from the save and not
        // from the array.
        int32_t count = static_cast<int32_t>(sizeof(kSavedStates) / sizeof(kSavedStates[0]));
        archive.serializeInt("NbStates", count);
        for (int32_t i = 0; i < count; ++i)
        {
            int32_t type = reading ? 0 : kSavedStates[i];
            // A save damaged or cut short ends the list where its keys end.
            if (!archive.serializeEnum("CharacterStateType", type, pliECharacterStateTypeEnumDict))
                break;
            // The type has to be known by now, because it selects the dictionary in which the
            // value's name is looked up.
            int32_t value = reading ? 0 : m_states[type].getValue();
            const bool found = archive.serializeEnum("CharacterStateValue", value, pgmCharacterStateValueNames(type));
            // The type came from the save and is checked before it indexes m_states. A value that
            // was not found leaves its state unchanged, and the loop goes on with the next pair.
            if (reading && found && isStateType(type))
            {
                m_states[type].set(value);
                keepStateValue(type);
            }
        }
    }
    if (stored >= 5)
    {
        archive.serializeBool("hasNewSkillPoints", m_hasNewSkillPoints);
        archive.serializeBool("hasNewPerksPoints", m_hasNewPerksPoints);
    }
    return gcoGameLevelObject::serializeState(archive);
}

// --- the property table "CharacterState": cheats, gauges, flags, the
// attributes (a write pushes an override that stays until the stack is set or
// re-activated) and the typed states.
namespace
{
using State = pgmCharacterState;

template <bool (State::*Get)() const, void (State::*Set)(bool)> struct BoolProperty
{
    // These templates turn a pair of member functions into the plain functions that a descriptor
    // holds. A null pointer or an object of another class gives false and changes nothing; the
    // last argument is not used.
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !out)
            return false;
        *out = (state->*Get)();
        return true;
    }
    static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !value)
            return false;
        (state->*Set)(*value);
        return true;
    }
};

template <float (State::*Get)() const, void (State::*Set)(float)> struct FloatProperty
{
    static bool get(float* out, gcoGameObject** object, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !out)
            return false;
        *out = (state->*Get)();
        return true;
    }
    static bool set(gcoGameObject** object, const float* value, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !value)
            return false;
        (state->*Set)(*value);
        return true;
    }
};

template <int32_t Attribute> struct AttributeProperty
{
    static bool get(float* out, gcoGameObject** object, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !out)
            return false;
        *out = state->getAttribute(Attribute);
        return true;
    }
    static bool set(gcoGameObject** object, const float* value, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !value)
            return false;
        // The entry is used without a null test because the attribute is a template argument taken
        // from the enumeration, not a number from outside. The base stays beneath the override, so
        // updateMainAttributes can go on changing it without undoing the write.
        state->getAttributeEntry(Attribute)->pushOverride(*value);
        return true;
    }
};

template <int32_t Type> struct StateProperty
{
    static bool get(int32_t* out, gcoGameObject** object, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !out)
            return false;
        *out = state->getStateValue(Type);
        return true;
    }
    static bool set(gcoGameObject** object, const int32_t* value, int32_t)
    {
        State* state = gcoInstanceAs<State>(object);
        if (!state || !value)
            return false;
        state->setStateValue(Type, *value);
        // The editor's write is announced once more, for the views that
        // listen to the editor only.
        state->announceState(Type);
        return true;
    }
};

template <typename Property>
gcoPropertyDescriptor characterStateDescribe(const char* name, int32_t type,
                                             const CommonCore::zdEnumDictionaryEntry* dictionary = nullptr)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    // The accessors are instantiated for each property, so a descriptor needs no data of its own
    // to know which attribute or state it serves. The dictionary is given for the typed states,
    // whose values have names.
    descriptor.value.init(&Property::get, &Property::set, 0, 0, 0, dictionary);
    return descriptor;
}

template <bool (State::*Get)() const, void (State::*Set)(bool)> gcoPropertyDescriptor boolean(const char* name)
{
    return characterStateDescribe<BoolProperty<Get, Set>>(name, gcoPropertyType::BOOL);
}
template <float (State::*Get)() const, void (State::*Set)(float)> gcoPropertyDescriptor real(const char* name)
{
    return characterStateDescribe<FloatProperty<Get, Set>>(name, gcoPropertyType::FLOAT);
}
template <int32_t Attribute> gcoPropertyDescriptor characterStateAttribute(const char* name)
{
    return characterStateDescribe<AttributeProperty<Attribute>>(name, gcoPropertyType::FLOAT);
}
template <int32_t Type> gcoPropertyDescriptor typedState(const char* name)
{
    return characterStateDescribe<StateProperty<Type>>(name, gcoPropertyType::ENUM, pgmCharacterStateValueNames(Type));
}

// One word supplies both the enumerator and the end of the property's path, so the two cannot
// drift apart.
#define ZD_ATTRIBUTE(NAME) characterStateAttribute<pliLibECharacterAttribute_##NAME>("ATTRIBUTES\\" #NAME)
#define ZD_STATE(NAME) typedState<pliECharacterStateType_##NAME>("STATES\\" #NAME)

// Writes go through the setters, so their clamping and owner updates apply as in play: IsDead set
// to true ends in setLife(0). ConcentrationPercent and RagePercent take points up to the maximum,
// not fractions, whatever their names suggest.
gcoPropertyDescriptor s_characterStateDescriptors[] = {
    boolean<&State::getCheatGodMode, &State::setCheatGodMode>("CHEAT\\GodMode"),
    boolean<&State::getCheatNoEnergyCost, &State::setCheatNoEnergyCost>("CHEAT\\NoEnergyCost"),
    boolean<&State::getCheatFreezeRage, &State::setCheatFreezeRage>("CHEAT\\FreezeRage"),
    boolean<&State::isDead, &State::setDead>("DEAD\\IsDead"),
    boolean<&State::isStunned, &State::setStunned>("STUN\\isStun"),
    real<&State::getStunRemaining, &State::setStunRemaining>("STUN\\StunRemainingTime"),
    real<&State::getFastMotion, &State::setFastMotion>("SPEED\\PersonnalFastMotion"),
    real<&State::getLife, &State::setLife>("JAUGES\\LifePoint"),
    real<&State::getConcentration, &State::setConcentration>("JAUGES\\ConcentrationPercent"),
    real<&State::getRage, &State::setRage>("JAUGES\\RagePercent"),
    real<&State::getExperience, &State::setExperienceNotified>("JAUGES\\ExperiencePoint"),
    real<&State::getIntermediateExperience, &State::setIntermediateExperience>("JAUGES\\IntermediateExperience"),
    boolean<&State::canBeControlled, &State::setCanBeControlled>("CONTROL\\CanBeControlled"),
    boolean<&State::canFollow, &State::setCanFollow>("FOLLOW\\CanFollow"),
    boolean<&State::canBeFollowed, &State::setCanBeFollowed>("FOLLOW\\CanBeFollowed"),
    ZD_ATTRIBUTE(STRENGTH),
    ZD_ATTRIBUTE(ENDURANCE),
    ZD_ATTRIBUTE(MIND),
    ZD_ATTRIBUTE(LIFE_MAX),
    ZD_ATTRIBUTE(LIFE_REGEN),
    ZD_ATTRIBUTE(LIFE_CONSUMPTION),
    ZD_ATTRIBUTE(CONCENTRATION_MAX),
    ZD_ATTRIBUTE(CONCENTRATION_REGEN),
    ZD_ATTRIBUTE(CONCENTRATION_CONSUMPTION),
    ZD_ATTRIBUTE(DEFENSE_PHY),
    ZD_ATTRIBUTE(DEFENSE_ELEC),
    ZD_ATTRIBUTE(DAMAGE_ABSORB_EVADE),
    ZD_ATTRIBUTE(DAMAGE_ABSORB_SHIELD),
    ZD_ATTRIBUTE(DODGE),
    ZD_ATTRIBUTE(DODGE_COUNTER),
    ZD_ATTRIBUTE(PARRY),
    ZD_ATTRIBUTE(PARRY_BEHIND),
    ZD_ATTRIBUTE(PARRY_RANGED),
    ZD_ATTRIBUTE(PARRY_RANGED_BEHIND),
    ZD_ATTRIBUTE(PARRY_ATT2),
    ZD_ATTRIBUTE(PARRY_ATT2_BEHIND),
    ZD_ATTRIBUTE(PARRY_ELEC),
    ZD_ATTRIBUTE(PARRY_COUNTER),
    ZD_ATTRIBUTE(PARRY_COUNTER_TIMING),
    ZD_ATTRIBUTE(EVADE),
    ZD_ATTRIBUTE(EVADE_COUNTER),
    ZD_ATTRIBUTE(DEFLECT),
    ZD_ATTRIBUTE(DEFLECT_COUNTER),
    ZD_ATTRIBUTE(DAMAGE_MELEE_WEAPON),
    ZD_ATTRIBUTE(DAMAGE_MELEE_PUSH),
    ZD_ATTRIBUTE(DAMAGE_TECHNO_SHOCK),
    ZD_ATTRIBUTE(DAMAGE_TECHNO_ARC),
    ZD_ATTRIBUTE(DAMAGE_TECHNO_SHIELD),
    ZD_ATTRIBUTE(DAMAGE_TECHNO_CHARGE),
    ZD_ATTRIBUTE(DAMAGE_TECHNO_EXPLODE),
    ZD_ATTRIBUTE(DAMAGE_ART_FURTIVE),
    ZD_ATTRIBUTE(DAMAGE_ART_RANGED),
    ZD_ATTRIBUTE(DAMAGE_ART_TRAP),
    ZD_ATTRIBUTE(DAMAGE_ART_BOMB),
    ZD_ATTRIBUTE(CRITICAL_MELEE_WEAPON),
    ZD_ATTRIBUTE(CRITICAL_MELEE_PUSH),
    ZD_ATTRIBUTE(CRITICAL_TECHNO_SHIELD),
    ZD_ATTRIBUTE(STUN_RESIST),
    ZD_ATTRIBUTE(BLIND_RESIST),
    ZD_ATTRIBUTE(WOUND_RESIST),
    ZD_ATTRIBUTE(DANGEROUSNESS),
    ZD_ATTRIBUTE(DETECTION_VISION_ANGLE),
    ZD_ATTRIBUTE(DETECTION_VISION_DISTANCE),
    ZD_ATTRIBUTE(DETECTION_AUDITION),
    ZD_ATTRIBUTE(DETECTION_VISIBILITY_DISTANCE),
    ZD_ATTRIBUTE(DETECTION_VISIBILITY_ANGLE),
    ZD_ATTRIBUTE(DETECTION_VISIBILITY_HEIGHT),
    ZD_ATTRIBUTE(DETECTION_AUDIBILITY),
    ZD_ATTRIBUTE(ROTATION_SPEED),
    ZD_ATTRIBUTE(ACCOUTUMANCE_HURTWEAPON_DODGE),
    ZD_ATTRIBUTE(ACCOUTUMANCE_HURTWEAPON_PARRY),
    ZD_ATTRIBUTE(ACCOUTUMANCE_HURTPUSH_DODGE),
    ZD_ATTRIBUTE(ACCOUTUMANCE_HURTPUSH_PARRY),
    ZD_ATTRIBUTE(ACCOUTUMANCE_HURTWEAPONBEHIND_DODGE),
    ZD_ATTRIBUTE(ACCOUTUMANCE_HURTPUSHBEHIND_DODGE),
    ZD_ATTRIBUTE(ACCOUTUMANCE_PARRY_PARRYCOUNTER),
    ZD_ATTRIBUTE(ACCOUTUMANCE_DODGE_DODGECOUNTER),
    ZD_ATTRIBUTE(FEATS_RECYCLE_BONUS),
    ZD_ATTRIBUTE(FEATS_LOOT_BONUS),
    ZD_ATTRIBUTE(FEATS_EXP_BONUS),
    ZD_ATTRIBUTE(FEATS_BUY_BONUS),
    ZD_ATTRIBUTE(FEATS_SELL_BONUS),
    ZD_STATE(IMPACT_REACTION),
    ZD_STATE(DYING_TYPE),
    ZD_STATE(ACTIVEBUFF_TYPE),
    ZD_STATE(FIGHTTECHNIQUE_TYPE),
    ZD_STATE(VISIBILITY),
    ZD_STATE(FIGHT_ATTITUDE),
    ZD_STATE(MOOD),
    ZD_STATE(ALLOW_DISPLACEMENT),
    ZD_STATE(ALLOW_CAMERA_CONTROL),
    ZD_STATE(ALLOW_QUEUESKILL),
    ZD_STATE(ALLOW_NEXTSKILL),
    ZD_STATE(ALLOW_REACTION),
    ZD_STATE(ALLOW_IS_PUSHED),
    ZD_STATE(ALLOW_LOOK_AT),
    ZD_STATE(ALLOW_GRAVITY),
    ZD_STATE(ALLOW_TAKEDAMAGE),
    ZD_STATE(ALLOW_TARGETABLE),
    ZD_STATE(ALLOW_IK),
    ZD_STATE(ALLOW_URGENT_MOVE),
    ZD_STATE(ALLOW_FIGHTINPUTS),
    ZD_STATE(GOD_MODE),
    ZD_STATE(LOOKAT_CONSTRAINTS),
};

#undef ZD_ATTRIBUTE
#undef ZD_STATE

constexpr uint32_t kCharacterStatePropertyCount =
    sizeof(s_characterStateDescriptors) / sizeof(s_characterStateDescriptors[0]);
// Guards against an entry lost or doubled by accident; whoever adds a property raises the number
// too.
static_assert(kCharacterStatePropertyCount == 104, "15 general, 67 attribute and 22 state properties");

// Statics of one source file are initialised from top to bottom, so the descriptors must stand
// before this list, and the list before the table that takes its items.
gcoDescriptorPointers<kCharacterStatePropertyCount> s_characterStateDescriptorList(s_characterStateDescriptors);
gcoPropertyTable s_characterStatePropertyTable("CharacterState", &pgmCharacterState::s_classDefinition,
                                               s_characterStateDescriptorList.items, kCharacterStatePropertyCount);
} // namespace

// The variable exists so that its initialiser runs at startup; that call registers the class under
// gcoGameComponent with its size, its name and its factory.
[[maybe_unused]] static const bool s_characterStateRegistered = pgmCharacterState::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmCharacterState), &pgmCharacterState::getRegisteredName,
    &pgmCharacterState::createWithArg);
} // namespace ZendelGame

namespace ZendelGame
{
void pgmCharacterState::dumpState() const
{
    const pgmGAcCharacter* character = getOwnerCharacter();
    const char* owner = character ? character->getName() : nullptr;
    // A missing character or name is printed as a dash, so the line can be written for a state
    // without owner as well; the level is then taken from the default table.
    CommonCore::logLine("CharacterState %s: level %d, experience %.0f, life %.1f/%.1f, concentration %.1f/%.1f, "
                        "rage %.1f/%.1f",
                        owner ? owner : "-", getLevel(), getExperience(), getLife(), getLifeMax(), getConcentration(),
                        getConcentrationMax(), getRage(), getRageMax());
}
} // namespace ZendelGame
