/*
 * Answers script conditions, alone or in lists, and records the firing of lists that hold a Once
 * entry. A single check goes from the condition's type to its callback table, then to the record
 * and its check function, and applies isFalse last. The list tests look up the first Once entry
 * and share one walk, checkEntries. That walk writes no firing record itself: callers do so
 * through recordOnceConditions, which needs a Range that checkList has not yet advanced. The
 * archive helpers work on a local copy and write the field back when reading.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// Handles isFalse alone; debugBreak has no archive form here. The cast is unchecked, so the record
// must be a pliCommandCondition.
bool serializeBase(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    auto* condition = static_cast<pliCommandCondition*>(record);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition::getStaticMetadata(), record));
    // Stored version 0 counts as success: the flag is not looked for and isFalse keeps the value
    // it had before the call.
    if (archive.isReading() && version.getStoredVersion() == 0)
        return true;
    pliCommandCondition::serializeFlag(archive, "isFalse", condition->isFalse);
    return true;
}

// Copies isFalse and leaves the target's debugBreak as it was.
void copyBase(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<pliCommandCondition*>(target)->isFalse = static_cast<const pliCommandCondition*>(source)->isFalse;
}

// constinit makes the record ready before any dynamic initialiser runs. The list of kinds is
// filled by such an initialiser in another source file, and the order between files is not fixed.
constinit pliCommandConditionDefinition s_baseDefinition(&pliCommandCondition_Metadata::s_instance,
                                                         &pliCommandConditionCheckBase);
// The last argument is the record that getDefinition fetches back through getExtra() and casts
// without a test, so a condition type must put nothing but a pliCommandConditionDefinition there.
gliLibInstanciableEltDef s_baseCallbacks(&copyBase, &serializeBase, nullptr, nullptr, &s_baseDefinition);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition, "pliCommandConditionLibrary", &s_baseCallbacks)

// The base answers false, and records that in the slot it was given.
bool pliCommandConditionCheckBase(pliConditionCache* cache, const pliCommandCondition*, const pliConditionContext&)
{
    // The key is a fixed -1 because the answer depends on neither condition nor context. The
    // lookup comes first, as it supplies the slot that the store needs.
    int32_t slot = -1;
    bool result = false;
    if (pliConditionCache::lookup(cache, -1, slot, result))
        return result;
    pliConditionCache::store(cache, -1, slot, false);
    return false;
}

// The record is local to this source file; the list of kinds reaches it through here, by non-const
// reference as add() requires.
pliCommandConditionDefinition& pliCommandConditionBaseDefinition() { return s_baseDefinition; }

// isKindOf accepts derived kinds too, and it must come before the cast, which tests nothing
// itself.
pliCommandCondition* pliCommandCondition::fromElement(CommonCore::zdLibBaseElement* element)
{
    return element && element->isKindOf(getStaticMetadata()) ? static_cast<pliCommandCondition*>(element) : nullptr;
}

const pliCommandConditionDefinition* pliCommandCondition::getDefinition(const pliCommandCondition* condition)
{
    if (!condition)
        return nullptr;
    // The metadata is that of the object's real type, so a Once condition held by a base pointer
    // still yields the Once record.
    const gliLibInstanciableEltDef* callbacks = gliLibInstanciableElt::getDef(condition->getMetadata());
    return callbacks ? static_cast<const pliCommandConditionDefinition*>(callbacks->getExtra()) : nullptr;
}

bool pliCommandCondition::check(const pliCommandCondition* condition, const pliConditionContext& context,
                                pliConditionCache* cache)
{
    const pliCommandConditionDefinition* definition = getDefinition(condition);
    // A null condition ends here too, since getDefinition gives null for it. This false is not
    // inverted: a condition without a check fails even with isFalse set.
    if (!definition || !definition->check)
        return false;
    const bool answer = definition->check(cache, condition, context);
    // The inversion stays outside the kind's check, so checkWithCache stores the plain answer.
    // With isFalse set, a stored false comes out as true here.
    return condition->isFalse ? !answer : answer;
}

namespace
{
// One list test over any indexable form; `at(i)` gives entry i or null.
template <typename At>
bool checkEntries(uint32_t begin, uint32_t end, At&& at, pliCommandCondition* once, const pliConditionContext& context,
                  int32_t mode, pliConditionCache* cache, uint32_t& stoppedAt)
{
    // Stays at the end when the Once entry fails or the walk completes; an entry that decides the
    // result replaces it.
    stoppedAt = end;
    if (once && !pliCommandCondition::check(once, context, cache))
        return false;
    const CommonCore::zdLibElementMetadata* onceType = pliCommandCondition_Once::getStaticMetadata();
    // Starts as true so that a list with nothing but null and Once entries holds in either mode,
    // once its first Once has passed.
    bool result = true;
    for (uint32_t i = begin; i < end; ++i)
    {
        pliCommandCondition* entry = at(i);
        // Skips the Once already tested above and any later one. For A, Once, null, Once, B in
        // mode 0 the tests run: first Once, A, B.
        if (!entry || entry->getMetadata() == onceType)
            continue;
        if (mode == 0)
        {
            if (!pliCommandCondition::check(entry, context, cache))
            {
                // The first failing entry decides: if entry 1 of 3 fails, stoppedAt is 1 and entry
                // 2 is not tested.
                stoppedAt = i;
                return false;
            }
        }
        else if (mode == 1)
        {
            if (pliCommandCondition::check(entry, context, cache))
            {
                stoppedAt = i;
                return true;
            }
            // Set only after an entry was tested and failed, which separates a list where nothing
            // held from one with nothing to test.
            result = false;
        }
        else
        {
            stoppedAt = i;
            return false;
        }
    }
    return result;
}
} // namespace

bool pliCommandCondition::checkList(const Vector& list, const pliConditionContext& context, int32_t mode,
                                    pliConditionCache* cache)
{
    uint32_t stoppedAt = 0;
    return checkEntries(
        0, static_cast<uint32_t>(list.getCount()), [&list](uint32_t i) { return list[static_cast<int32_t>(i)]; },
        findFirstOfExactKind(list, pliCommandCondition_Once::getStaticMetadata()), context, mode, cache, stoppedAt);
}

// Entries before range.current take no part, not even a Once among them.
bool pliCommandCondition::checkList(Range& range, const pliConditionContext& context, int32_t mode,
                                    pliConditionCache* cache)
{
    uint32_t stoppedAt = range.end;
    const bool result = checkEntries(
        range.current, range.end, [&range](uint32_t i) { return range.at(i); },
        findFirstOfExactKind(range, pliCommandCondition_Once::getStaticMetadata()), context, mode, cache, stoppedAt);
    // Moves to the deciding entry, not past it. With entries 0 to 3 in mode 1 and entry 2 holding,
    // current becomes 2; after a full walk it equals end and the range counts as empty. Copy the
    // range first if the whole list is still needed.
    range.current = stoppedAt;
    return result;
}

bool pliCommandCondition::checkElements(const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& elements,
                                        const pliConditionContext& context, int32_t mode, pliConditionCache* cache)
{
    // Read in place: a list checked for every item the book shows asks the
    // host for no copy of its entries.
    const uint32_t count = elements.getCount();
    pliCommandCondition* once = nullptr;
    // A full pass before any test, so that a wrong entry at the end fails the list before a check
    // has run. It also picks out the first Once. An empty list passes and holds.
    for (uint32_t i = 0; i < count; ++i)
    {
        pliCommandCondition* condition = fromElement(elements[i]);
        if (!condition)
            return false;
        if (!once && condition->getMetadata() == pliCommandCondition_Once::getStaticMetadata())
            once = condition;
    }
    uint32_t stoppedAt = 0;
    return checkEntries(
        0, count, [&elements](uint32_t i) { return fromElement(elements[i]); }, once, context, mode, cache, stoppedAt);
}

pliCommandCondition* pliCommandCondition::findFirstOfExactKind(const Vector& list,
                                                               const CommonCore::zdLibElementMetadata* metadata)
{
    for (int32_t i = 0; i < list.getCount(); ++i)
    {
        // Metadata is compared by address, which is what keeps derived types out.
        if (list[i] && list[i]->getMetadata() == metadata)
            return list[i];
    }
    return nullptr;
}

pliCommandCondition* pliCommandCondition::findFirstOfExactKind(const Range& range,
                                                               const CommonCore::zdLibElementMetadata* metadata)
{
    for (uint32_t i = range.current; i < range.end; ++i)
    {
        pliCommandCondition* entry = range.at(i);
        if (entry && entry->getMetadata() == metadata)
            return entry;
    }
    return nullptr;
}

bool pliCommandCondition::hasOnce(const Vector& list)
{
    return findFirstOfExactKind(list, pliCommandCondition_Once::getStaticMetadata()) != nullptr;
}

bool pliCommandCondition::hasOnce(const Range& range)
{
    return findFirstOfExactKind(range, pliCommandCondition_Once::getStaticMetadata()) != nullptr;
}

namespace
{
// level: a zdFileName or a level name in its stored form.
template <typename Level>
bool recordOnce(bool flag, Zendel::zdiWorld* world, const Level& level, const char* objectName, int32_t isGameActor)
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    pgmGCoObjectsStateController* states = gameState ? gameState->getObjectsStateController() : nullptr;
    // Without a GameState or its controller there is nowhere to record, and the caller gets false.
    if (!states)
        return false;
    return states->setObjectState(level, objectName, flag ? 1 : 0, isGameActor);
}
} // namespace

bool pliCommandCondition::recordOnceConditions(bool flag, Zendel::zdiWorld* world, const Vector& list,
                                               const char* objectName, int32_t isGameActor)
{
    // Tested before the list is looked at, so a missing name gives false even for a list without
    // Once.
    if (!objectName || !world)
        return false;
    if (!hasOnce(list))
        return true;
    // The level's name in its stored form, written on the stack.
    char level[CommonCore::kShortTextSize];
    // If the name cannot be stored in the buffer, the record is made with a zdFileName instead;
    // recordOnce is a template so that it takes both forms.
    if (CommonCore::zdFileName::storeIn(world->getFileName(), level, sizeof level))
        return recordOnce(flag, world, level, objectName, isGameActor);
    return recordOnce(flag, world, CommonCore::zdFileName(world->getFileName()), objectName, isGameActor);
}

bool pliCommandCondition::recordOnceConditions(bool flag, Zendel::zdiWorld* world, const CommonCore::zdFileName& level,
                                               const Range& range, const char* objectName, int32_t isGameActor)
{
    if (!objectName || !static_cast<const char*>(level))
        return false;
    // Looks from range.current on: a range that checkList has moved past its Once would return
    // true here with nothing recorded.
    if (!hasOnce(range))
        return true;
    return recordOnce(flag, world, level, objectName, isGameActor);
}

CommonCore::zdLibElementMetadata* pliCommandCondition::findDefinition(const char* name)
{
    if (!name)
        return nullptr;
    char buffer[CommonCore::kShortTextSize];
    CommonCore::formatShortText(buffer, sizeof buffer, "pliCommandCondition_%s", name);
    // "Once" becomes "pliCommandCondition_Once"; an empty buffer means the name did not fit, and
    // no lookup is made.
    return buffer[0] ? CommonCore::zdLibElementMetadata::findByName(buffer) : nullptr;
}

// --- archive forms -------------------------------------------------------------------

void pliCommandCondition::serializeText(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibString& field)
{
    CommonCore::zdString text(field.get());
    const bool found = archive.serializeString(key, text);
    // A missing key and an empty text both give null, so reading does not leave an empty string in
    // the field.
    if (archive.isReading())
        field.assign(found && !text.isEmpty() ? text.c_str() : nullptr);
}

void pliCommandCondition::serializeFlag(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibBool& field)
{
    int32_t value = field ? 1 : 0;
    // Any non-zero number reads as true. Without the key the flag keeps its value.
    if (archive.serializeInt(key, value) && archive.isReading())
        field = value != 0;
}

void pliCommandCondition::serializeWord(Zendel::zdiArchive& archive, const char* key, uint32_t& field)
{
    uint32_t value = field;
    if (archive.serializeUInt(key, value) && archive.isReading())
        field = value;
}

void pliCommandCondition::serializeInt(Zendel::zdiArchive& archive, const char* key, int32_t& field)
{
    int32_t value = field;
    if (archive.serializeInt(key, value) && archive.isReading())
        field = value;
}

void pliCommandCondition::serializeFloatBits(Zendel::zdiArchive& archive, const char* key, float& field)
{
    uint32_t bits = 0;
    // Goes through the bit pattern, so the value survives exactly: 1.0f travels as 1065353216.
    // memcpy avoids reading a float through an integer pointer, which the language does not allow.
    std::memcpy(&bits, &field, sizeof bits);
    if (archive.serializeUInt(key, bits) && archive.isReading())
        std::memcpy(&field, &bits, sizeof bits);
}

void pliCommandCondition::serializeEnum(Zendel::zdiArchive& archive, const char* key, int32_t& field,
                                        const CommonCore::zdEnumDictionaryEntry* names, bool byName)
{
    // Format 21 stores a word, 22 a name. byName overrides this, so a field must pass the same
    // byName for reading and writing.
    if (byName || archive.getFormatVersion() >= kEnumByNameFormat)
    {
        int32_t value = field;
        if (archive.serializeEnum(key, value, names) && archive.isReading())
            field = value;
        return;
    }
    // Negative values survive the unsigned form: -1 goes out as 4294967295 and comes back as -1.
    uint32_t word = static_cast<uint32_t>(field);
    if (archive.serializeUInt(key, word) && archive.isReading())
        field = static_cast<int32_t>(word);
}

// --- editor properties: the inversion flag, seen by the editor for every kind
namespace
{
gcoPropertyDescriptor s_isFalseProperty("CONDITION\\isFalse", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_commandConditionProperties[] = {&s_isFalseProperty};
// Runs init during static initialisation, through the comma expression. Definitions in one source
// file initialise in order, so this must stay below the descriptor it fills.
[[maybe_unused]] const bool s_commandConditionPropertiesReady =
    (s_isFalseProperty.value.init(&pliLibPropertyAccessor::getFlag<&pliCommandCondition::isFalse>,
                                  &pliLibPropertyAccessor::setFlag<&pliCommandCondition::isFalse>, 0, 0, 0, nullptr),
     true);
// The final 1 is the length of the property array and must grow with it.
gcoLibPropertyTable s_commandConditionPropertyTable("pliCommandCondition", &pliCommandCondition_Metadata::s_instance,
                                                    s_commandConditionProperties, 1);
} // namespace
} // namespace ZendelGame
