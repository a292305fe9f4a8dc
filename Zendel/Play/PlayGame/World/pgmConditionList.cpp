/*
 * Decides whether a set of conditions holds for the list's owner and remembers the answer. Own
 * conditions are edited by slot and stored in level data, external ones are added beside them;
 * evaluate fills the gaps of a context, checks the own list and turns to the external one when the
 * own list is empty or leaves the question open. Gameplay events and the editor's refresh switch
 * run the same evaluation with a default context. The property descriptors at the end give the
 * editor access through small accessors that call these methods.
 */
#include "Play/PlayGame/World/pgmConditionList.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayGame/World/pgmScriptListSlots.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

#include <cstring>

namespace ZendelGame
{
// Defined ahead of the registration and the property table, which use it during static
// initialisation; within one source file that runs in order of definition.
gcoGameObjectDefinition pgmConditionList::s_classDefinition;

const char* pgmConditionList::getRegisteredName() { return "ConditionList"; }

// Not created by name: owners embed it.
[[maybe_unused]] static const bool s_conditionListRegistered = pgmConditionList::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmConditionList), &pgmConditionList::getRegisteredName);

namespace
{
constexpr const char* kConditionListTypePrefix = "pliCommandCondition_";
// Level data is read and written under this key, so changing it would cut existing data off.
constexpr const char* kConditionsKey = "LibConditions";

// The actor a list speaks for: its owner, or the actor owning its owner
// component.
gcoGameActor* ownerActor(gcoGameObject* owner)
{
    if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(owner))
        return actor;
    // Only one step up is tried: an actor further up the chain of owners is not found.
    return owner ? gcoInstanceAs<gcoGameActor>(owner->getOwner()) : nullptr;
}
} // namespace

pgmConditionList::pgmConditionList() : m_cache(true) { m_own.resize(kInitialSlots); }

// clear needs getOwner, which still works here because the base class is destroyed after this
// body.
pgmConditionList::~pgmConditionList() { clear(); }

gcoGameLevelObject* pgmConditionList::getLevelOwner() const { return gcoInstanceAs<gcoGameLevelObject>(getOwner()); }

bool pgmConditionList::isDebugDisplayEnabled() const { return gcoGameObject::isDebugDisplayEnabled(); }

bool pgmConditionList::copyInto(gcoGameObject* target) const
{
    pgmConditionList* list = gcoInstanceAs<pgmConditionList>(target);
    return list && copyTo(*list);
}

void pgmConditionList::evaluate(const pliConditionContext& context)
{
    // The caller's context is const, so the defaults go into a copy; a subject or target already
    // given is kept.
    pliConditionContext run(context);
    if (!run.getSubject())
        run.setSubject(ownerActor(getOwner()));
    if (!run.getTarget())
    {
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(run.getWorld());
        run.setTarget(gameState ? gameState->getControlledCharacter() : nullptr);
    }

    // The cache is rewound once per evaluation, not between the two lists, which share it.
    m_cache.setCursor(0);
    // With no slots in either list the result is true, as nothing can fail.
    if (m_own.getCount() != 0)
    {
        const bool own = pliCommandCondition::checkList(m_own, run, m_validationType, &m_cache);
        m_lastResult = own;
        // The own result settles the matter when it is false under ALL or true under AT_LEAST_ONE;
        // the external list is then not checked. Under ALL with own true, or AT_LEAST_ONE with own
        // false, the external result replaces it, which equals joining both.
        const bool undecided = (m_validationType == ALL && own) || (m_validationType == AT_LEAST_ONE && !own);
        if (!m_external.isEmpty() && undecided)
            m_lastResult = pliCommandCondition::checkList(m_external, run, m_validationType, &m_cache);
    }
    else if (!m_external.isEmpty())
        m_lastResult = pliCommandCondition::checkList(m_external, run, m_validationType, &m_cache);
    else
        m_lastResult = true;
}

void pgmConditionList::evaluateDefault()
{
    gcoGameLevelObject* owner = getLevelOwner();
    // The null target makes evaluate fall back to the controlled character; a list without a level
    // owner is evaluated with a null world.
    evaluate(pliConditionContext(owner ? owner->getWorld() : nullptr, ownerActor(getOwner()), nullptr));
}

void pgmConditionList::onGameEvent(const gcoGameEvent* event)
{
    // The event's code is not looked at, so each gameplay event costs an evaluation; other kinds
    // are ignored.
    if (event && event->kind == gcoGameEventKind::GAMEPLAY)
        evaluateDefault();
}

bool pgmConditionList::recordOnceConditions(bool isGameActor, Zendel::zdiWorld* world, const char* name, int32_t value)
{
    const int32_t flag = isGameActor ? 1 : 0;
    // Both calls are made before the results are joined: with the calls inside the && a failure in
    // the own list would skip the external one.
    const bool own = pliCommandCondition::recordOnceConditions(value != 0, world, m_own, name, flag);
    const bool external = pliCommandCondition::recordOnceConditions(value != 0, world, m_external, name, flag);
    return own && external;
}

void pgmConditionList::resetOnceConditions(bool value)
{
    gcoGameLevelObject* owner = getLevelOwner();
    gcoGameActor* actor = ownerActor(getOwner());
    // The level owner supplies the world and the actor the name, so without either there is
    // nothing to record under; a false value, as from a switch turned off, is ignored.
    if (!value || !owner || !actor)
        return;
    recordOnceConditions(false, owner->getWorld(), actor->getName(), 1);
}

pliCommandCondition* pgmConditionList::setCondition(int32_t index, CommonCore::zdLibElementMetadata* metadata)
{
    if (!metadata || !metadata->isKindOf(pliCommandCondition::getStaticMetadata()) || index < 0)
        return nullptr;
    // Growing comes before creating, so a refused resize leaves no element to clean up. With 4
    // slots, index 5 resizes to 6.
    if (index >= m_own.getCount() && !m_own.resize(index + 1))
        return nullptr;
    gliLibInstanciableElt* element = gliLibInstanciableElt::create(metadata);
    pliCommandCondition* condition = pgmScriptListSlots::cast<pliCommandCondition>(element);
    // The element was made but is no command condition, so nothing would hold it after this call.
    if (element && !condition)
        gliLibInstanciableElt::destroy(element, getLevelOwner());
    m_own[index] = condition;
    return condition;
}

pliCommandCondition* pgmConditionList::setConditionType(int32_t index, int32_t value)
{
    // The slot is prepared before the type is looked up, so a value without a matching class
    // answers null with that already done.
    if (!pgmScriptListSlots::prepare(m_own, index, getLevelOwner()))
        return nullptr;
    CommonCore::zdLibElementMetadata* metadata = pgmScriptListSlots::typeOfKind(
        kConditionListTypePrefix, pliCommandConditionDefinition::getList().getTypeName(value));
    return metadata ? setCondition(index, metadata) : nullptr;
}

int32_t pgmConditionList::getConditionType(int32_t index) const
{
    return pgmScriptListSlots::typeValue(getOwnCondition(index), kConditionListTypePrefix,
                                         pliCommandConditionDefinition::getList().getEntries());
}

pliCommandCondition* pgmConditionList::getOwnCondition(int32_t index) const
{
    // Null stands for an index out of range and for an empty slot alike.
    return m_own.isIndexValid(index) ? m_own[index] : nullptr;
}

pliCommandCondition* pgmConditionList::getExternalCondition(int32_t index) const
{
    return m_external.isIndexValid(index) ? m_external[index] : nullptr;
}

bool pgmConditionList::addExternalCondition(const gliLibInstanciableElt* element)
{
    // Besides copyTo this is where the external list gains entries; setCondition and serialize
    // work on the own list only.
    return pgmScriptListSlots::appendClone(m_external, element, getLevelOwner());
}

void pgmConditionList::clear() { pgmScriptListSlots::clear(m_own, m_external, getLevelOwner()); }

bool pgmConditionList::copyTo(pgmConditionList& target) const
{
    target.m_validationType = m_validationType;
    // The own list goes first, and a failure there leaves the target's external list untouched;
    // the validation type is set by then. The last result is not copied, so the target keeps its
    // own until it is evaluated.
    return pgmScriptListSlots::cloneInto(m_own, target.m_own) &&
           pgmScriptListSlots::cloneInto(m_external, target.m_external);
}

void pgmConditionList::editValidationType(int32_t type)
{
    m_validationType = type;
    // Only this edit path asks for a quest update; copyTo and serialize write the field directly.
    // The last result is not recomputed here.
    pgmQuestManager::requestQuestUpdate();
}

// --- level data

bool pgmConditionList::serialize(Zendel::zdiArchive& archive)
{
    // Made before any field because the stored version decides which layout follows.
    gcoArchiveVersion version(archive, kVersion, getRegisteredName());
    const uint32_t stored = archive.isReading() ? version.getStoredVersion() : kVersion;
    // Version 0 matches neither branch: only the base class part is handled.
    if (stored >= 4)
    {
        pgmScriptListSlots::serializeOwn(archive, kConditionsKey, m_own, pliCommandCondition::getStaticMetadata(),
                                         getLevelOwner());
        archive.serializeInt("validationType", m_validationType);
    }
    else if (stored >= 1)
    {
        // Level data from before condition kinds held up to three quest
        // tests; only the validation type survives.
        CommonCore::zdString questName;
        int32_t questState = 0;
        const char* const names[] = {"questName_1", "questName_2", "questName_3"};
        const char* const states[] = {"questState_1", "questState_2", "questState_3"};
        for (int i = 0; i < 3; ++i)
        {
            archive.serializeString(names[i], questName);
            archive.serializeInt(states[i], questState);
        }
        // Version 2 data, for example, has the three tests and the validation type but neither
        // playerType nor onFight; version 1 keeps the validation type the list has already.
        if (stored >= 2)
            archive.serializeInt("validationType", m_validationType);
        if (stored >= 3)
        {
            int32_t playerType = 2147483647;
            uint32_t onFight = 0xFFFFFFFFu;
            archive.serializeInt("playerType", playerType);
            archive.serializeUInt("onFight", onFight);
        }
    }
    return gcoGameObject::serialize(archive);
}
} // namespace ZendelGame

// --- editor properties: the validation type, the type and the condition of
// the first four own slots in turns, the first four external conditions,
// then the Once reset, the last result and the refresh switch.
namespace ZendelGame
{
namespace
{
// Null for anything but a condition list; the accessors below then answer false and leave the
// output untouched, as they do for a null value pointer.
pgmConditionList* conditionListListOf(gcoGameObject** object) { return gcoInstanceAs<pgmConditionList>(object); }

bool getValidation(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !out)
        return false;
    *out = list->getValidationType();
    return true;
}
bool setValidation(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !value)
        return false;
    list->editValidationType(*value);
    return true;
}
// The slot is a template argument because a descriptor takes a plain function address, so each
// slot needs a function of its own.
template <int32_t Slot> bool conditionListGetType(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !out)
        return false;
    *out = list->getConditionType(Slot);
    return true;
}
template <int32_t Slot> bool conditionListSetType(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !value)
        return false;
    list->setConditionType(Slot, *value);
    return true;
}
template <int32_t Slot, bool External> bool conditionListGetCondition(void** out, gcoGameObject** object, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !out)
        return false;
    *out = External ? list->getExternalCondition(Slot) : list->getOwnCondition(Slot);
    return true;
}
// Reads as off whatever happened before: the two switches using it trigger an action and hold no
// state.
bool conditionListGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !conditionListListOf(object))
        return false;
    *out = false;
    return true;
}
// Shows the stored result without evaluating, so it can be older than the current world state.
bool getLast(bool* out, gcoGameObject** object, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !out)
        return false;
    *out = list->getLastResult();
    return true;
}
bool conditionListSetResetOnce(gcoGameObject** object, const bool* value, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !value)
        return false;
    list->resetOnceConditions(*value);
    return true;
}
bool setRefresh(gcoGameObject** object, const bool* value, int32_t)
{
    pgmConditionList* list = conditionListListOf(object);
    if (!list || !value)
        return false;
    if (*value)
        list->evaluateDefault();
    return true;
}

// The numbers reach m_validationType unconverted, so they must match the enumerators evaluate
// compares with; the null name ends the table.
const CommonCore::zdEnumDictionaryEntry kValidationTypes[] = {{"ALL", 0}, {"AT_LEAST_ONE", 1}, {nullptr, 0}};

gcoPropertyDescriptor validationProperty()
{
    gcoPropertyDescriptor descriptor("CONDITIONS\\ValidationType", nullptr, gcoPropertyType::ENUM, false);
    descriptor.value.init(&getValidation, &setValidation, 0, 0, 0, kValidationTypes);
    return descriptor;
}
template <int32_t Slot> gcoPropertyDescriptor conditionListTypeProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::ENUM, false);
    descriptor.value.init(&conditionListGetType<Slot>, &conditionListSetType<Slot>, 0, 0, 0,
                          pliCommandConditionDefinition::getList().getEntries());
    return descriptor;
}
template <int32_t Slot, bool External> gcoPropertyDescriptor conditionProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
    // No setter: a condition object is exchanged through its type property.
    descriptor.value.init(&conditionListGetCondition<Slot, External>, nullptr, 0, 0, 0, nullptr);
    descriptor.value.setReferenceType(pliCommandCondition::getStaticMetadata());
    return descriptor;
}
gcoPropertyDescriptor conditionListSwitchProperty(const char* name, gcoPropertyGetter<bool> getter,
                                                  gcoPropertySetter<bool> setter)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(getter, setter, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_validation = validationProperty();
// Names count from 1, slots from 0: ConditionType1 is slot 0 and ConditionType4 slot 3.
gcoPropertyDescriptor s_conditionListType1 = conditionListTypeProperty<0>("CONDITIONS\\ConditionType1");
gcoPropertyDescriptor s_conditionListLib1 = conditionProperty<0, false>("CONDITIONS\\ConditionLib1");
gcoPropertyDescriptor s_conditionListType2 = conditionListTypeProperty<1>("CONDITIONS\\ConditionType2");
gcoPropertyDescriptor s_conditionListLib2 = conditionProperty<1, false>("CONDITIONS\\ConditionLib2");
gcoPropertyDescriptor s_conditionListType3 = conditionListTypeProperty<2>("CONDITIONS\\ConditionType3");
gcoPropertyDescriptor s_conditionListLib3 = conditionProperty<2, false>("CONDITIONS\\ConditionLib3");
gcoPropertyDescriptor s_conditionListType4 = conditionListTypeProperty<3>("CONDITIONS\\ConditionType4");
gcoPropertyDescriptor s_conditionListLib4 = conditionProperty<3, false>("CONDITIONS\\ConditionLib4");
gcoPropertyDescriptor s_conditionListExternal1 = conditionProperty<0, true>("CONDITIONS\\ExternalConditionsLib1");
gcoPropertyDescriptor s_conditionListExternal2 = conditionProperty<1, true>("CONDITIONS\\ExternalConditionsLib2");
gcoPropertyDescriptor s_conditionListExternal3 = conditionProperty<2, true>("CONDITIONS\\ExternalConditionsLib3");
gcoPropertyDescriptor s_conditionListExternal4 = conditionProperty<3, true>("CONDITIONS\\ExternalConditionsLib4");
gcoPropertyDescriptor s_conditionListResetOnce =
    conditionListSwitchProperty("CONDITIONS\\ResetOnceCond", &conditionListGetOff, &conditionListSetResetOnce);
gcoPropertyDescriptor s_last = conditionListSwitchProperty("CONDITIONS\\LastConditionCheck", &getLast, nullptr);
gcoPropertyDescriptor s_refresh =
    conditionListSwitchProperty("CONDITIONS\\RefreshConditions", &conditionListGetOff, &setRefresh);
gcoPropertyDescriptor* const s_conditionListProperties[] = {&s_validation,
                                                            &s_conditionListType1,
                                                            &s_conditionListLib1,
                                                            &s_conditionListType2,
                                                            &s_conditionListLib2,
                                                            &s_conditionListType3,
                                                            &s_conditionListLib3,
                                                            &s_conditionListType4,
                                                            &s_conditionListLib4,
                                                            &s_conditionListExternal1,
                                                            &s_conditionListExternal2,
                                                            &s_conditionListExternal3,
                                                            &s_conditionListExternal4,
                                                            &s_conditionListResetOnce,
                                                            &s_last,
                                                            &s_refresh};
// The count is 1 validation type, 4 pairs of type and condition, 4 external conditions and 3
// switches, 1 + 8 + 4 + 3 = 16; a new property needs an array entry and a higher count.
gcoPropertyTable s_conditionListPropertyTable("ConditionList", &pgmConditionList::s_classDefinition,
                                              s_conditionListProperties, 16);
} // namespace
} // namespace ZendelGame
