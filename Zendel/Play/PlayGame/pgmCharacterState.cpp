/*
 * Holds a character's gauges, attributes, typed states, stun, icons and queued infos, and saves
 * part of them. initialise creates the form, which resets the states and computes the dependent
 * attributes; without a form updateMainAttributes changes nothing. It does so before refilling, so
 * the gauges are set against the updated attributes. Life changes made through setLife lead to
 * onLifeChanged, which posts the death events at zero, while changes of typed states are announced
 * straight to the owning actor.
 */
#include "Play/PlayGame/pgmCharacterState.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/pgmCharacterStateFormMob.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayLibrary/pliAttributes.h"
#include "Play/PlayLibrary/pliCharacter.h"
#include "Play/PlayLibrary/pliSkill.h"
#include "Play/PlayLibrary/pliSkillParameters.h"

#include <algorithm>
#include <new>

namespace ZendelGame
{
namespace
{
constexpr const char* kSource = "PlayGame\\pgmCharacterState";
constexpr uint32_t kHitDisplayLine = 30;
constexpr uint32_t kFormLine = 31;

// The names of the main attributes in saved games, in point order.
constexpr const char* kUsedKeys[4] = {"UsedStrength", "UsedEndurance", "UsedAgility", "UsedMind"};
constexpr const char* kExtraKeys[4] = {"ExtraStrength", "ExtraEndurance", "ExtraAgility", "ExtraMind"};
// serializeState writes these types in this order. isSavedStateType names the same two and has to
// change along with the list.
constexpr int32_t kSavedStates[] = {pliECharacterStateType_DYING_TYPE, pliECharacterStateType_VISIBILITY};

// An unsigned counter through the archive's int32 form.
void serializeCount(Zendel::zdiArchive& archive, const char* key, uint32_t& value)
{
    // The count travels as a signed copy: 4294967295 is stored as -1 and comes back unchanged. The
    // member is written only when a read succeeds, so a failed one leaves the old count.
    int32_t stored = static_cast<int32_t>(value);
    if (archive.serializeInt(key, stored) && archive.isReading())
        value = static_cast<uint32_t>(stored);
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
    m_hitDisplay = CommonCore::create<pgmCharacterHitDisplay>(kSource, kHitDisplayLine);
}

pgmCharacterState::~pgmCharacterState()
{
    CommonCore::destroy(m_form, kSource, kFormLine);
    CommonCore::destroy(m_hitDisplay, kSource, kHitDisplayLine);
}

gcoGameObject* pgmCharacterState::createWithArg(uintptr_t engineComponent)
{
    void* block = CommonCore::memoryAlloc(static_cast<uint32_t>(sizeof(pgmCharacterState)),
                                          "PlayGame\\pgmCharacterState.h", __LINE__, nullptr);
    // Builds the object in place in the allocated block, or gives null when there is no block.
    return block ? ::new (block) pgmCharacterState(static_cast<Zendel::zdiEngineId>(engineComponent)) : nullptr;
}

pgmCharacterState* pgmCharacterState::fromObject(gcoGameObject* object)
{
    return object && object->isKindOf(&s_classDefinition) ? static_cast<pgmCharacterState*>(object) : nullptr;
}

pgmGAcCharacter* pgmCharacterState::getOwnerCharacter() const { return pgmGAcCharacter::fromActor(getOwner()); }

// --- attributes

float pgmCharacterState::getAttribute(int32_t index) const
{
    return index >= 0 && index < kAttributeCount ? m_attributes[index].getValue() : 0.0f;
}

pgmCharacterAttribute* pgmCharacterState::getAttributeEntry(int32_t index)
{
    return index >= 0 && index < kAttributeCount ? &m_attributes[index] : nullptr;
}

void pgmCharacterState::setAttributeBase(int32_t index, float base)
{
    // Only the base is written; the override of the entry stays as it is. An index out of range is
    // ignored.
    if (pgmCharacterAttribute* entry = getAttributeEntry(index))
        entry->base = base;
}

// --- gauges

void pgmCharacterState::setLife(float value)
{
    if (value == m_life)
        return;
    const float previous = m_life;
    // With a maximum of 100 and a floor of 0, 130 becomes 100 and -5 becomes 0. A value less than
    // 0.001 above the floor drops onto it, so 0.0004 becomes exactly 0, which matters because
    // isDead compares life with 0 exactly.
    float life = std::max(std::min(value, getLifeMax()), 0.0f);
    const float floor = lifeFloor();
    if (life < floor + 0.001f)
        life = floor;
    m_life = life;
    // Compared after clamping: setting 120 on a full gauge of 100 changes nothing and triggers
    // nothing.
    if (m_life != previous)
        onLifeChanged(previous);
}

void pgmCharacterState::setLifeFraction(float fraction) { setLife(getLifeMax() * fraction); }

void pgmCharacterState::setConcentration(float value)
{
    // The lower bound is applied last, so even a negative maximum would give 0.
    if (value != m_concentration)
        m_concentration = std::max(std::min(value, getConcentrationMax()), 0.0f);
}

void pgmCharacterState::setRage(float value)
{
    if (value != m_rage)
        m_rage = std::max(std::min(value, getRageMax()), 0.0f);
}

// Rage is emptied in either case; refill decides only about life and concentration. Unlike
// initialise, this leaves the form and the states alone.
void pgmCharacterState::resetPoints(bool refill)
{
    if (refill)
    {
        setLife(getLifeMax());
        setConcentration(getConcentrationMax());
    }
    setRage(0.0f);
}

void pgmCharacterState::onLifeChanged(float)
{
    pgmGAcCharacter* character = getOwnerCharacter();
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    // setLife calls this only on a real change, so the events go out once for each fall to zero
    // and not again while life stays there.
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
        event.param0 = reinterpret_cast<intptr_t>(death.name.get());
        host->postEvent(&event);
    }
}

bool pgmCharacterState::isDead() const
{
    // Zero life alone is not death: the cheat flag or a god mode state other than 1 keeps the
    // character from counting as dead.
    return m_life == 0.0f && !m_cheatGodMode && getStateValue(pliECharacterStateType_GOD_MODE) == 1;
}

void pgmCharacterState::setDead(bool dead)
{
    if (dead == isDead())
        return;
    if (dead)
    {
        // Goes through setLife, so the life floor applies and the death events are posted.
        setLife(0.0f);
        return;
    }
    setRage(0.0f);
    setConcentration(0.0f);
    // Written directly, so a revived character gets 1 life without the clamping or onLifeChanged.
    m_life = 1.0f;
}

// --- main attributes

void pgmCharacterState::computeMainAttributes(pgmCharacterAttribute* attributes, const uint32_t* pending) const
{
    // Both callers check m_form beforehand, since it is used below without a test.
    pgmGAcCharacter* character = getOwnerCharacter();
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    const pliAttributes* main = definition ? definition->attributes.get() : nullptr;
    const float fromDefinition[4] = {main ? float(main->strength) : 0.0f, main ? float(main->endurance) : 0.0f,
                                     main ? float(main->agility) : 0.0f, main ? float(main->mind) : 0.0f};
    // Relies on strength, endurance, agility and mind being consecutive attribute indices in the
    // same order as the point arrays.
    for (int32_t i = 0; i < 4; ++i)
    {
        // With 3 used points, 10 from the definition and 2 extra the base is 15; a preview with 4
        // pending points makes it 19.
        const uint32_t extra = pending ? pending[i] : 0;
        attributes[pliLibECharacterAttribute_STRENGTH + i].base =
            float(m_usedPoints[i]) + fromDefinition[i] + float(m_extraPoints[i]) + float(extra);
    }
    // Comes after the loop because the dependent attributes are worked out on the array whose main
    // entries have just been set.
    m_form->computeDependentAttributes(attributes, character);
}

void pgmCharacterState::updateMainAttributes()
{
    pgmGAcCharacter* character = getOwnerCharacter();
    if (!m_form || !character || !character->getCharacterElement())
        return;
    computeMainAttributes(m_attributes, nullptr);
}

void pgmCharacterState::previewMainAttributes(pgmCharacterAttribute* out) const
{
    pgmGAcCharacter* character = getOwnerCharacter();
    if (!out || !m_form || !character || !character->getCharacterElement())
        return;
    // The result goes to out, which is indexed like m_attributes; the character's own attributes
    // do not change. When the check above fails, out is left untouched.
    computeMainAttributes(out, m_pendingPoints);
}

void pgmCharacterState::initialise(bool refill)
{
    pgmGAcCharacter* character = getOwnerCharacter();
    if (character && character->getCharacterElement())
    {
        // A repeated call replaces the form and resets the states again.
        CommonCore::destroy(m_form, kSource, kFormLine);
        m_form = CommonCore::create<pgmCharacterStateFormMob>(kSource, kFormLine);
        if (m_form)
        {
            // The states are reset before the announcement, so the owner finds the new values when
            // it reacts.
            m_form->resetStates(m_states);
            announceState(kAllCharacterStates);
            updateMainAttributes();
        }
    }
    // Done even without a character, and after the attributes so that the gauges fill to the new
    // maxima.
    if (refill)
    {
        setLife(getLifeMax());
        setConcentration(getConcentrationMax());
    }
    setRage(0.0f);
}

void pgmCharacterState::setUsedPoints(int32_t index, uint32_t points)
{
    // Other indices are ignored. The attributes follow only when updateMainAttributes next runs.
    if (isMain(index))
        m_usedPoints[index] = points;
}

void pgmCharacterState::setExtraPoints(int32_t index, uint32_t points)
{
    if (isMain(index))
        m_extraPoints[index] = points;
}

void pgmCharacterState::setPendingPoints(int32_t index, uint32_t points)
{
    // Pending points count in previewMainAttributes only, until they are entered as used or extra
    // points.
    if (isMain(index))
        m_pendingPoints[index] = points;
}

// --- skill costs

float pgmCharacterState::getSkillConcentrationCost(const pliSkillParameters* parameters) const
{
    // The attribute is a relative change: a cost of 20 with -0.25 gives 15, and with 0 it stays
    // 20.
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
    // Without parameters there is nothing to pay. The overload for a skill ends here too when the
    // skill is null or has no parameters.
    if (!parameters)
        return kCostsPaid;
    return parameters->checkCosts(m_concentration, getAttribute(pliLibECharacterAttribute_CONCENTRATION_COST_MULT),
                                  m_rage, getAttribute(pliLibECharacterAttribute_RAGE_COST_MULT), m_life,
                                  getAttribute(pliLibECharacterAttribute_LIFE_COST_MULT));
}

int32_t pgmCharacterState::checkSkillCosts(const pliSkill* skill) const
{
    return checkSkillCosts(skill ? skill->skillParameters.get() : nullptr);
}

// --- typed states

void pgmCharacterState::announceState(int32_t type)
{
    // The event is handed straight to the owner and not posted to the host, so it is handled
    // before this returns. param1 holds the type, or kAllCharacterStates after a full reset.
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
    // An unknown type yields a default handle. Keep the handle: removeStateValue needs it, with
    // the same type, to take the value back.
    pgmValueStackHandle<int32_t> handle;
    if (isStateType(type))
        handle = m_states[type].push(value);
    // Announced after the push, so that a listener reads the new value.
    announceState(type);
    return handle;
}

void pgmCharacterState::setStateValue(int32_t type, int32_t value)
{
    if (isStateType(type))
        m_states[type].set(value);
    announceState(type);
}

void pgmCharacterState::removeStateValue(int32_t type, const pgmValueStackHandle<int32_t>& handle)
{
    if (isStateType(type))
        m_states[type].remove(handle);
    announceState(type);
}

bool pgmCharacterState::isSavedStateType(int32_t type)
{
    return type == pliECharacterStateType_DYING_TYPE || type == pliECharacterStateType_VISIBILITY;
}

void pgmCharacterState::applyEnabled(bool enabled)
{
    // Switches the state stacks and the attribute overrides together; the attribute bases are not
    // touched.
    for (pgmValueStack<int32_t>& state : m_states)
        state.setActive(enabled);
    for (pgmCharacterAttribute& attribute : m_attributes)
        attribute.override.setActive(enabled);
}

// --- quick infos

bool pgmCharacterState::addQuickInfo(const pgmCharacterQuickInfo& info)
{
    // Infos with the same source are merged: a queued 5 and a new 3 become one record of 8, which
    // keeps its own delay and mode. An info without a source always gets its own record.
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
    // Runs backwards because removeAt shifts the later records, which have been dealt with by
    // then. The output therefore receives the newest record first.
    for (int32_t i = m_quickInfos.getCount() - 1; i >= 0; --i)
    {
        pgmCharacterQuickInfo& info = m_quickInfos[i];
        // A record marked for the take after next is not due now; it only changes mode and can go
        // out from the following take on. Its delay must be below 0, so a delay of 0 still waits
        // for ageQuickInfos to subtract something.
        bool due = false;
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
    // Only records in the countdown mode age: a delay of 0.5 is passed after two steps of 0.3.
    for (pgmCharacterQuickInfo& info : m_quickInfos)
        if (info.delayMode == pgmCharacterQuickInfo::SHOW_WHEN_DELAY_PASSED)
            info.delay -= elapsed;
}

// --- stun, icons, flags

void pgmCharacterState::setStun(bool on, float duration)
{
    if (on)
    {
        // A running stun can be lengthened but not shortened: with 2 left, a new 1.5 changes
        // nothing and a new 3 sets it to 3.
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
    // Sets the remainder back to 0, so no overshoot is left behind when the stun ends.
    if (m_stunRemaining <= 0.0f)
    {
        m_stunRemaining = 0.0f;
        m_isStun = false;
    }
}

void pgmCharacterState::addStateIcon(int32_t icon)
{
    // Icons are counted, so one requested twice stays visible until it has been removed twice.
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
    // The entry stays in the list at count 0 and keeps its place for a later add. Each call has to
    // answer one addStateIcon, since getStateIcons shows any count other than 0.
    for (StateIcon& entry : m_stateIcons)
        if (entry.icon == icon)
            --entry.count;
}

void pgmCharacterState::getStateIcons(CommonCore::zdVector<int32_t>& out) const
{
    // Appends to out without clearing it first.
    for (const StateIcon& entry : m_stateIcons)
        if (entry.count != 0)
            out.pushBack(entry.icon);
}

void pgmCharacterState::setCanBeControlled(bool on)
{
    // The flag is set before the event is posted, and the event goes out even when the value is
    // the same as before. Without a host only the flag changes.
    m_canBeControlled = on;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::CONTROLLABLE_PLAYER_CHANGED;
        host->postEvent(&event);
    }
}

// --- saved state

bool pgmCharacterState::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, kStateVersion, "CharacterState");
    // Fields added by later versions are skipped for older saves and keep their present values. A
    // version 3 save has the extra points and the states, but no perks points and no flags for new
    // points.
    const uint32_t stored = version.getStoredVersion();
    const bool reading = archive.isReading();

    for (int32_t i = 0; i < 4; ++i)
        serializeCount(archive, kUsedKeys[i], m_usedPoints[i]);
    // The gauges go straight to the members, past the setters, so loading neither clamps them nor
    // posts death events.
    archive.serializeFloat("LifePoint", m_life);
    archive.serializeFloat("ConcentrationPoint", m_concentration);
    archive.serializeFloat("RagePoint", m_rage);
    archive.serializeFloat("Experience", m_experience);
    serializeCount(archive, "UsedSkillPoints", m_usedSkillPoints);
    if (stored >= 4)
        serializeCount(archive, "UsedPerksPoints", m_usedPerksPoints);
    archive.serializeBool("CanBeControlled", m_canBeControlled);
    archive.serializeBool("CanFollow", m_canFollow);
    archive.serializeBool("CanBeFollowed", m_canBeFollowed);
    if (stored >= 2)
        for (int32_t i = 0; i < 4; ++i)
            serializeCount(archive, kExtraKeys[i], m_extraPoints[i]);
    if (stored >= 3)
    {
        // When reading, the count from the save replaces this one. kSavedStates is indexed only
        // when writing, so a larger stored count cannot run past it.
        int32_t count = static_cast<int32_t>(sizeof(kSavedStates) / sizeof(kSavedStates[0]));
        archive.serializeInt("NbStates", count);
        for (int32_t i = 0; i < count; ++i)
        {
            int32_t type = reading ? 0 : kSavedStates[i];
            // A save damaged or cut short ends the list where its keys end.
            if (!archive.serializeEnum("CharacterStateType", type, pliECharacterStateTypeEnumDict))
                break;
            // The stack is looked up only when writing, where the type comes from kSavedStates; a
            // type read from a save is not checked until below.
            int32_t value = reading ? 0 : m_states[type].getValue();
            // The names of the values depend on the type, so the type has to be read first.
            const bool found = archive.serializeEnum("CharacterStateValue", value, pgmCharacterStateValueNames(type));
            // A value of an unknown type is read and dropped. The set is not announced to the
            // owner.
            if (reading && found && isStateType(type))
                m_states[type].set(value);
        }
    }
    if (stored >= 5)
    {
        archive.serializeBool("hasNewSkillPoints", m_hasNewSkillPoints);
        archive.serializeBool("hasNewPerksPoints", m_hasNewPerksPoints);
    }
    return gcoGameLevelObject::serializeState(archive);
}

[[maybe_unused]] static const bool s_registered = pgmCharacterState::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmCharacterState), &pgmCharacterState::getRegisteredName,
    &pgmCharacterState::createWithArg);
} // namespace ZendelGame
