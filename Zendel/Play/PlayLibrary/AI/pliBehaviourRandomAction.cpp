/*
 * Gives the behaviourRandomAction definition type its archive, copy and release callbacks, and
 * seventeen editor properties. The callbacks are collected in one object handed to the type
 * definition macro, so they are reached through the type and not called by name here. The editor
 * half binds property descriptors to accessors: the two times straight to the record, the entry
 * fields through the shared pliBehaviourRandomEntries template. Both halves work on the same
 * randomActions array, so an entry appended by an editor setter is archived, cloned and released
 * like any other. The file-level objects rely on their order: descriptors, then binding, then
 * table.
 */
#include "Play/PlayLibrary/AI/pliBehaviourRandomAction.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomEntries.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using PliBehaviourRandomActionRecord = pliBehaviourRandomAction;
using PliBehaviourRandomActionEntry = pliRandomAction;

// The same calls serve reading and writing. The element is cast without a check, so it has to be a
// pliBehaviourRandomAction, which registering this function only in that type's callbacks is meant
// to ensure.
bool pliBehaviourRandomActionSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourRandomActionRecord*>(element);
    // The section is opened as version 1 and nothing here branches on the stored number. A field
    // added later needs a higher number and a test of the stored one, as firstTime has in
    // pliBehaviourRandomSkill.cpp.
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, PliBehaviourRandomActionRecord::getStaticMetadata(), element));
    pliBehaviour::serializeLibPtrArray(archive, "RandomActionsLibPtrArray", record.randomActions);
    pliBehaviour::serializeWord(archive, "minTime", record.minTime);
    pliBehaviour::serializeWord(archive, "maxTime", record.maxTime);
    return true;
}

// Sets the three fields the type itself declares; fields of the base types are not touched here.
// The entries go through cloneArray because the array holds pointers, while the times are plain
// values.
void pliBehaviourRandomActionCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const PliBehaviourRandomActionRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourRandomActionRecord*>(targetElement);
    pliBehaviour::cloneArray(source.randomActions, target.randomActions);
    target.minTime = source.minTime;
    target.maxTime = source.maxTime;
}

// Only the array needs releasing, since the two times own nothing. Entries appended by the editor
// come from gliLibInstanciableElt::create and are given up here with the rest.
void pliBehaviourRandomActionReleaseKind(gliLibInstanciableElt* element)
{
    pliBehaviour::releaseArray(static_cast<PliBehaviourRandomActionRecord*>(element)->randomActions);
}

// Only the address of s_runtimeClass is taken, which is valid even before the constructor of that
// node has run in pliBehaviourRuntimeClass.cpp.
gliLibInstanciableEltDef s_pliBehaviourRandomActionCallbacks(&pliBehaviourRandomActionCopyKind,
                                                             &pliBehaviourRandomActionSerializeKind, nullptr,
                                                             &pliBehaviourRandomActionReleaseKind,
                                                             &PliBehaviourRandomActionRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourRandomAction, "behaviourRandomAction",
                                  &s_pliBehaviourRandomActionCallbacks)

// --- editor properties: the times, then id, type and weight of the first
// five entries. Setting a field of an entry past the last appends an entry;
// clearing the last field of an entry removes it.
namespace
{
// The editor's entries of this definition.
struct PliBehaviourRandomActionEntryTraits
{
    using Record = pliBehaviourRandomAction;
    using Entry = pliRandomAction;
    // Returns a reference, so that appending and removing through the template change the record's
    // own array and not a copy.
    static auto& entries(PliBehaviourRandomActionRecord& record) { return record.randomActions; }
    static auto& id(PliBehaviourRandomActionEntry& entry) { return entry.id_action; }
    // Decides what setId does with a non-empty text. An unknown id appends no entry, and on an
    // existing entry it clears the id.
    static bool isKnown(const char* text) { return pliActionLibrary::findAction(text) != nullptr; }
};
using PliBehaviourRandomActionEntries = pliBehaviourRandomEntries<PliBehaviourRandomActionEntryTraits>;

// Limits the editor only: a sixth entry stays in the array and is still archived and copied, but
// has no property.
constexpr uint32_t kPliBehaviourRandomActionEntryProperties = 5;
// The number is both pasted into the variable names and turned into text, so ZD_RANDOM_ENTRY(2)
// defines s_pliBehaviourRandomActionId2 with the property name ending in ActionId2.
#define ZD_RANDOM_ENTRY(K)                                                                                             \
    gcoPropertyDescriptor s_pliBehaviourRandomActionId##K("RANDOMACTION\\ActionId" #K, nullptr, gcoPropertyType::TEXT, \
                                                          false);                                                      \
    gcoPropertyDescriptor s_pliBehaviourRandomActionType##K("RANDOMACTION\\ActionType" #K, nullptr,                    \
                                                            gcoPropertyType::ENUM, false);                             \
    gcoPropertyDescriptor s_pliBehaviourRandomActionWeight##K("RANDOMACTION\\ActionWeight" #K, nullptr,                \
                                                              gcoPropertyType::INT, false);
ZD_RANDOM_ENTRY(0)
ZD_RANDOM_ENTRY(1)
ZD_RANDOM_ENTRY(2)
ZD_RANDOM_ENTRY(3)
ZD_RANDOM_ENTRY(4)
#undef ZD_RANDOM_ENTRY
gcoPropertyDescriptor s_pliBehaviourRandomActionMinTime("RANDOMACTION\\MinTime", nullptr, gcoPropertyType::FLOAT,
                                                        false);
gcoPropertyDescriptor s_pliBehaviourRandomActionMaxTime("RANDOMACTION\\MaxTime", nullptr, gcoPropertyType::FLOAT,
                                                        false);
gcoPropertyDescriptor* const s_pliBehaviourRandomActionProperties[] = {
    &s_pliBehaviourRandomActionMinTime, &s_pliBehaviourRandomActionMaxTime, &s_pliBehaviourRandomActionId0,
    &s_pliBehaviourRandomActionType0,   &s_pliBehaviourRandomActionWeight0, &s_pliBehaviourRandomActionId1,
    &s_pliBehaviourRandomActionType1,   &s_pliBehaviourRandomActionWeight1, &s_pliBehaviourRandomActionId2,
    &s_pliBehaviourRandomActionType2,   &s_pliBehaviourRandomActionWeight2, &s_pliBehaviourRandomActionId3,
    &s_pliBehaviourRandomActionType3,   &s_pliBehaviourRandomActionWeight3, &s_pliBehaviourRandomActionId4,
    &s_pliBehaviourRandomActionType4,   &s_pliBehaviourRandomActionWeight4,
};
// With five entries this is 2 + 3 * 5 = 17, so raising the entry count without extending the list
// above stops the build.
static_assert(sizeof(s_pliBehaviourRandomActionProperties) / sizeof(s_pliBehaviourRandomActionProperties[0]) ==
              2 + 3 * kPliBehaviourRandomActionEntryProperties);

// K is a template argument because the accessors are bound as plain function pointers: each entry
// index gets its own getter and setter instances with the index built in.
template <uint32_t K>
void pliBehaviourRandomActionInitEntry(gcoPropertyDescriptor& id, gcoPropertyDescriptor& number,
                                       gcoPropertyDescriptor& weight)
{
    // The number setter treats 0 as clearing, so choosing the type whose value is 0 resets the
    // field and removes the entry if nothing else is set in it.
    PliBehaviourRandomActionEntries::describe<K, &PliBehaviourRandomActionEntry::type>(id, number, weight,
                                                                                       pliLibEActionTypeEnumDict);
}

using PliBehaviourRandomActionAccess = pliLibPropertyAccessor;
// The bool exists only to run these calls during static initialization; the comma operator runs
// them left to right and the closing true is the stored value. It has to stay below the
// descriptors, because objects of one file are constructed in order of definition and a descriptor
// constructed after its init call would lose the binding.
[[maybe_unused]] const bool s_pliBehaviourRandomActionPropertiesReady =
    (s_pliBehaviourRandomActionMinTime.value.init(
         &PliBehaviourRandomActionAccess::getFloat<&PliBehaviourRandomActionRecord::minTime>,
         &PliBehaviourRandomActionAccess::setFloat<&PliBehaviourRandomActionRecord::minTime>, 0, 0, 0, nullptr),
     s_pliBehaviourRandomActionMaxTime.value.init(
         &PliBehaviourRandomActionAccess::getFloat<&PliBehaviourRandomActionRecord::maxTime>,
         &PliBehaviourRandomActionAccess::setFloat<&PliBehaviourRandomActionRecord::maxTime>, 0, 0, 0, nullptr),
     pliBehaviourRandomActionInitEntry<0>(s_pliBehaviourRandomActionId0, s_pliBehaviourRandomActionType0,
                                          s_pliBehaviourRandomActionWeight0),
     pliBehaviourRandomActionInitEntry<1>(s_pliBehaviourRandomActionId1, s_pliBehaviourRandomActionType1,
                                          s_pliBehaviourRandomActionWeight1),
     pliBehaviourRandomActionInitEntry<2>(s_pliBehaviourRandomActionId2, s_pliBehaviourRandomActionType2,
                                          s_pliBehaviourRandomActionWeight2),
     pliBehaviourRandomActionInitEntry<3>(s_pliBehaviourRandomActionId3, s_pliBehaviourRandomActionType3,
                                          s_pliBehaviourRandomActionWeight3),
     pliBehaviourRandomActionInitEntry<4>(s_pliBehaviourRandomActionId4, s_pliBehaviourRandomActionType4,
                                          s_pliBehaviourRandomActionWeight4),
     true);
// The literal 17 has to follow the length of the property list; the assertion above checks the
// list but not this argument.
gcoLibPropertyTable s_pliBehaviourRandomActionPropertyTable("behaviourRandomAction",
                                                            &pliBehaviourRandomAction_Metadata::s_instance,
                                                            s_pliBehaviourRandomActionProperties, 17);
} // namespace
} // namespace ZendelGame
