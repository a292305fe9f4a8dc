/*
 * Registers the behaviour library type, gathers the resources that a tree of behaviours needs, and
 * offers helpers for storing behaviour fields in archives. collectResources starts collectTree,
 * which follows links, hands actions and skills to their libraries and descends into sets under
 * one shared budget. The archive helpers serve reading and writing with the same call and change a
 * field only when reading. Arrays use readArrayCount for the count, and allocateSlots and
 * freeSlots for the memory.
 */
#include "Play/PlayLibrary/AI/pliBehaviour.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibraryLink.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomAction.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomSkill.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr const char* kPliBehaviourSource = "PlayLibrary\\pliBehaviour";

bool serializeBehaviour(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    // Only the version section under the record's type name is handled here; no field is read or
    // written.
    gcoArchiveVersion section(
        archive, 1, gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviour::getStaticMetadata(), record));
    return true;
}

gliLibInstanciableEltDef s_pliBehaviourCallbacks(nullptr, &serializeBehaviour, nullptr, nullptr,
                                                 &pliBehaviour::s_runtimeClass);

} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviour, "behaviour", &s_pliBehaviourCallbacks)

CommonCore::zdLibElementMetadata* pliBehaviour::findMetadataForTag(const char* tag)
{
    if (!tag)
        return nullptr;
    char name[CommonCore::kShortTextSize];
    // The tag "Set" gives "pliBehaviourSet". A negative result ends the search, so a name that
    // could not be formed is not looked up.
    if (CommonCore::formatShortText(name, sizeof(name), "pliBehaviour%s", tag) < 0)
        return nullptr;
    return CommonCore::zdLibElementMetadata::findByName(name);
}

namespace
{
// Library links can make a tree hold itself: the walk goes no deeper than
// this many sets, and visits no more than this many behaviours in all, so
// looping data can neither exhaust the stack nor hang the game.
constexpr uint32_t kMaxSetDepth = 32;
constexpr uint32_t kMaxCollectedBehaviours = 4096;

// The budget is passed by reference, so all branches draw on the same number, while depth is
// passed by value and counts only the nesting of sets.
void collectTree(CommonCore::zdResourceHandler& handler, const pliGameActor* actor, const pliBehaviour* definition,
                 uint32_t depth, uint32_t& budget)
{
    // Only links make this loop repeat; other behaviours that are not sets return at its end. Each
    // link costs one from the budget, so a link that leads back to itself stops when the budget is
    // used up.
    while (definition && !definition->isKindOf(pliBehaviourSet::getStaticMetadata()))
    {
        if (budget == 0)
            return;
        --budget;
        if (definition->isKindOf(pliBehaviourLibraryLink::getStaticMetadata()))
        {
            // An unresolved link gives null, which ends the loop and then the call.
            definition = pliBehaviourLibraryLink::resolve(static_cast<const pliBehaviourLibraryLink*>(definition));
            continue;
        }
        if (definition->isKindOf(pliBehaviourRandomAction::getStaticMetadata()))
        {
            for (const pliRandomAction* entry : static_cast<const pliBehaviourRandomAction*>(definition)->randomActions)
            {
                if (entry && !entry->id_action.isEmpty())
                    pliActionLibrary::collectActionResources(handler, actor, entry->id_action);
            }
        }
        else if (definition->isKindOf(pliBehaviourRandomSkill::getStaticMetadata()))
        {
            for (const pliRandomSkill* entry : static_cast<const pliBehaviourRandomSkill*>(definition)->randomSkills)
            {
                if (!entry || entry->id_skill.isEmpty())
                    continue;
                if (const pliSkill* skill = pliSkillLibrary::findSkillFor(actor, entry->id_skill, 0))
                    pliSkillLibrary::collectSkillResources(handler, actor, skill);
            }
        }
        return;
    }
    // Sets at depths 0 to 31 are opened and one at depth 32 is dropped, though a behaviour there
    // that is not a set is still collected.
    if (!definition || budget == 0 || depth >= kMaxSetDepth)
        return;
    // The set itself counts too: one with three plain children uses 4 of the 4096.
    --budget;
    for (const pliBehaviour* child : static_cast<const pliBehaviourSet*>(definition)->behaviours)
    {
        if (child)
            collectTree(handler, actor, child, depth + 1, budget);
    }
}
} // namespace

void pliBehaviour::collectResources(CommonCore::zdResourceHandler& handler, const pliGameActor* actor,
                                    const pliBehaviour* definition)
{
    // Visited behaviours are not remembered, so a subtree reached by two links is walked and paid
    // for twice.
    uint32_t budget = kMaxCollectedBehaviours;
    collectTree(handler, actor, definition, 0, budget);
}

// --- archive forms

void pliBehaviour::serializeLibString(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibString& field)
{
    // The archive works on a zdString, so the field passes through a local one. On reading, a
    // missing key and an empty text both leave the field null.
    CommonCore::zdString text(field.get());
    const bool found = archive.serializeString(key, text);
    if (archive.isReading())
        field.assign(found && !text.isEmpty() ? text.c_str() : nullptr);
}

void pliBehaviour::serializeWord(Zendel::zdiArchive& archive, const char* key, uint32_t& field)
{
    // The cast to signed and back keeps all 32 bits: 0xFFFFFFFF is stored as -1 and read back as
    // 0xFFFFFFFF. A missing key leaves the field as it was.
    int32_t value = static_cast<int32_t>(field);
    if (archive.serializeInt(key, value) && archive.isReading())
        field = static_cast<uint32_t>(value);
}

void pliBehaviour::serializeWord(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibFloat& field)
{
    uint32_t bits = 0;
    // The float is stored by its bit pattern, so 1.0 becomes the integer 1065353216 and returns
    // without rounding. As bits starts from the field, a missing key changes nothing.
    std::memcpy(&bits, &field.m_value, sizeof bits);
    serializeWord(archive, key, bits);
    std::memcpy(&field.m_value, &bits, sizeof bits);
}

void pliBehaviour::serializeEnum(Zendel::zdiArchive& archive, const char* key, int32_t& field,
                                 const CommonCore::zdEnumDictionaryEntry* names, bool byName)
{
    constexpr uint32_t kEnumByNameFormat = 22;
    // Archives before format 22 hold the enum as a plain integer, unless the caller states that
    // this one is stored by name.
    if (byName || archive.getFormatVersion() >= kEnumByNameFormat)
    {
        int32_t value = field;
        if (archive.serializeEnum(key, value, names) && archive.isReading())
            field = value;
        return;
    }
    uint32_t word = static_cast<uint32_t>(field);
    serializeWord(archive, key, word);
    field = static_cast<int32_t>(word);
}

bool pliBehaviour::readArrayCount(Zendel::zdiArchive& archive, const char* key, uint32_t& count)
{
    // When writing, the count is stored and the answer is still false: true means that there are
    // entries to read.
    if (!archive.isReading())
    {
        serializeWord(archive, key, count);
        return false;
    }
    int32_t stored = 0;
    // The cast turns a stored -1 into 4294967295, so negative counts are left to the upper bound
    // to refuse.
    const bool found = archive.serializeInt(key, stored);
    // A saved level is outside input: a count no array holds reads nothing.
    count =
        found && stored != 0 && static_cast<uint32_t>(stored) <= kMaxStoredEntries ? static_cast<uint32_t>(stored) : 0;
    return count != 0;
}

void* pliBehaviour::allocateSlots(uint32_t count)
{
    // A slot takes four bytes, so 10 entries need 40. The product is formed in 32 bits, so the
    // count has to be bounded beforehand, as readArrayCount does.
    void* slots = CommonCore::memoryAlloc(count * 4u, kPliBehaviourSource, __LINE__, nullptr);
    // Zeroed slots read as null until they are filled, and collectTree skips null entries.
    if (slots)
        std::memset(slots, 0, count * 4u);
    return slots;
}

void pliBehaviour::freeSlots(void* slots) { CommonCore::memoryFree(slots, kPliBehaviourSource, __LINE__); }
} // namespace ZendelGame
