/*
 * Makes the behaviourRandomSkill definition storable, copyable and editable. Its callbacks move
 * all five of its fields, the weighted skill entries, the two interval times, the target flag and
 * the first time, through archives and copies, and release the entries. Its editor properties
 * reach the interval times and the first five entries, with pliBehaviourRandomEntries turning
 * edits of single fields into appended or removed entries. The archive layout has two versions,
 * told apart by the number stored with the section. Static initialization builds the descriptors,
 * binds their accessors and then registers the table, in the order written.
 */
#include "Play/PlayLibrary/AI/pliBehaviourRandomSkill.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomEntries.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using PliBehaviourRandomSkillRecord = pliBehaviourRandomSkill;
using PliBehaviourRandomSkillEntry = pliRandomSkill;

// Expects an element of exactly this definition type or one derived from it, as the cast below
// checks nothing.
bool pliBehaviourRandomSkillSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourRandomSkillRecord*>(element);
    // Version 2 is the layout with firstTime. The section object is kept in a variable because the
    // stored number is asked for further down.
    gcoArchiveVersion section(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, PliBehaviourRandomSkillRecord::getStaticMetadata(), element));
    // The quoted names are what the archive is given and do not depend on the C++ names: the field
    // is randomSkills, the archive name RandomSkillsLibPtrArray.
    pliBehaviour::serializeLibPtrArray(archive, "RandomSkillsLibPtrArray", record.randomSkills);
    pliBehaviour::serializeWord(archive, "minTime", record.minTime);
    pliBehaviour::serializeWord(archive, "maxTime", record.maxTime);
    // Read as true for any value but 0, written as 0 or 1.
    int32_t useCurrentTarget = record.useCurrentTarget ? 1 : 0;
    // The flag travels as an integer through a local copy. The record is changed only when the
    // call succeeds and the archive is reading, so a failed read leaves the flag as it was, true
    // by its declared default.
    if (archive.serializeIntEx("useCurrentTarget", useCurrentTarget) && archive.isReading())
        record.useCurrentTarget = useCurrentTarget != 0;
    // Data stored as version 1 has no firstTime, so the read is skipped and the record keeps its
    // value. The declared default is -1.0f, and a negative value means that no separate first time
    // applies.
    if (section.getStoredVersion() >= 2)
        pliBehaviour::serializeWord(archive, "firstTime", record.firstTime);
    return true;
}

// The counterpart of the serialize function for copies in memory: a field added to the definition
// belongs in both, and in the release function too when it owns something.
void pliBehaviourRandomSkillCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const PliBehaviourRandomSkillRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourRandomSkillRecord*>(targetElement);
    // The array holds pointers to entries, so it is handed to cloneArray instead of being assigned
    // like the values below; each definition releases its own array.
    pliBehaviour::cloneArray(source.randomSkills, target.randomSkills);
    target.minTime = source.minTime;
    target.maxTime = source.maxTime;
    target.useCurrentTarget = source.useCurrentTarget;
    target.firstTime = source.firstTime;
}

// Hands the entry array back through the same helper family that clones it; the remaining fields
// are plain values.
void pliBehaviourRandomSkillReleaseKind(gliLibInstanciableElt* element)
{
    pliBehaviour::releaseArray(static_cast<PliBehaviourRandomSkillRecord*>(element)->randomSkills);
}

// The positions matter: copy, serialize, an empty slot, release, then the runtime class node. The
// node is defined in pliBehaviourRuntimeClass.cpp and only its address is used here.
gliLibInstanciableEltDef s_pliBehaviourRandomSkillCallbacks(&pliBehaviourRandomSkillCopyKind,
                                                            &pliBehaviourRandomSkillSerializeKind, nullptr,
                                                            &pliBehaviourRandomSkillReleaseKind,
                                                            &PliBehaviourRandomSkillRecord::s_runtimeClass);
} // namespace

// Stands between the two unnamed namespaces because the type belongs to ZendelGame itself:
// pliBehaviourRuntimeClass.cpp refers to its metadata instance as well.
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourRandomSkill, "behaviourRandomSkill", &s_pliBehaviourRandomSkillCallbacks)

// --- editor properties: the times, then id, type and weight of the first
// five entries. Setting a field of an entry past the last appends an entry;
// clearing the last field of an entry removes it.
namespace
{
// The editor's entries of this definition.
struct PliBehaviourRandomSkillEntryTraits
{
    using Record = pliBehaviourRandomSkill;
    using Entry = pliRandomSkill;
    // These three members are all the shared template needs to know about skills; the weight is
    // read by its name from the entry, and the purpose is passed to describe separately.
    static auto& entries(PliBehaviourRandomSkillRecord& record) { return record.randomSkills; }
    static auto& id(PliBehaviourRandomSkillEntry& entry) { return entry.id_skill; }
    // Looked up on every non-empty id that is set. On an existing entry an unknown id is stored as
    // no id, while the entry's purpose and weight stay.
    static bool isKnown(const char* text) { return pliSkillLibrary::findSkill(text) != nullptr; }
};
using PliBehaviourRandomSkillEntries = pliBehaviourRandomEntries<PliBehaviourRandomSkillEntryTraits>;

// Property numbers are array positions, not fixed slots. With two entries present, setting the
// weight of entry 4 appends a third entry, which from then on shows as entry 2.
constexpr uint32_t kPliBehaviourRandomSkillEntryProperties = 5;
#define ZD_RANDOM_ENTRY(K)                                                                                             \
    gcoPropertyDescriptor s_pliBehaviourRandomSkillId##K("RANDOMSKILL\\SkillId" #K, nullptr, gcoPropertyType::TEXT,    \
                                                         false);                                                       \
    gcoPropertyDescriptor s_pliBehaviourRandomSkillType##K("RANDOMSKILL\\SkillPurpose" #K, nullptr,                    \
                                                           gcoPropertyType::ENUM, false);                              \
    gcoPropertyDescriptor s_pliBehaviourRandomSkillWeight##K("RANDOMSKILL\\SkillWeight" #K, nullptr,                   \
                                                             gcoPropertyType::INT, false);
ZD_RANDOM_ENTRY(0)
ZD_RANDOM_ENTRY(1)
ZD_RANDOM_ENTRY(2)
ZD_RANDOM_ENTRY(3)
ZD_RANDOM_ENTRY(4)
#undef ZD_RANDOM_ENTRY
gcoPropertyDescriptor s_pliBehaviourRandomSkillMinTime("RANDOMSKILL\\SkillMinTime", nullptr, gcoPropertyType::FLOAT,
                                                       false);
gcoPropertyDescriptor s_pliBehaviourRandomSkillMaxTime("RANDOMSKILL\\SkillMaxTime", nullptr, gcoPropertyType::FLOAT,
                                                       false);
// The list holds addresses, so it can be formed before the accessors are bound further down. The
// target flag and the first time have no property in it.
gcoPropertyDescriptor* const s_pliBehaviourRandomSkillProperties[] = {
    &s_pliBehaviourRandomSkillMinTime, &s_pliBehaviourRandomSkillMaxTime, &s_pliBehaviourRandomSkillId0,
    &s_pliBehaviourRandomSkillType0,   &s_pliBehaviourRandomSkillWeight0, &s_pliBehaviourRandomSkillId1,
    &s_pliBehaviourRandomSkillType1,   &s_pliBehaviourRandomSkillWeight1, &s_pliBehaviourRandomSkillId2,
    &s_pliBehaviourRandomSkillType2,   &s_pliBehaviourRandomSkillWeight2, &s_pliBehaviourRandomSkillId3,
    &s_pliBehaviourRandomSkillType3,   &s_pliBehaviourRandomSkillWeight3, &s_pliBehaviourRandomSkillId4,
    &s_pliBehaviourRandomSkillType4,   &s_pliBehaviourRandomSkillWeight4,
};
// Ties the written-out list to the entry count: two times and three properties for each of five
// entries make 17.
static_assert(sizeof(s_pliBehaviourRandomSkillProperties) / sizeof(s_pliBehaviourRandomSkillProperties[0]) ==
              2 + 3 * kPliBehaviourRandomSkillEntryProperties);

template <uint32_t K>
void pliBehaviourRandomSkillInitEntry(gcoPropertyDescriptor& id, gcoPropertyDescriptor& number,
                                      gcoPropertyDescriptor& weight)
{
    // The purpose goes in as a member pointer, so one getter and setter pair in the template
    // serves purpose and weight alike; the dictionary supplies the names for the purpose values.
    PliBehaviourRandomSkillEntries::describe<K, &PliBehaviourRandomSkillEntry::purpose>(id, number, weight,
                                                                                        pliLibESkillPurposeEnumDict);
}

using PliBehaviourRandomSkillAccess = pliLibPropertyAccessor;
// Runs once at start-up for its side effects. It needs the descriptors above to be constructed
// already, and the table below follows it so that the properties are bound before they are
// registered.
[[maybe_unused]] const bool s_pliBehaviourRandomSkillPropertiesReady =
    (s_pliBehaviourRandomSkillMinTime.value.init(
         &PliBehaviourRandomSkillAccess::getFloat<&PliBehaviourRandomSkillRecord::minTime>,
         &PliBehaviourRandomSkillAccess::setFloat<&PliBehaviourRandomSkillRecord::minTime>, 0, 0, 0, nullptr),
     s_pliBehaviourRandomSkillMaxTime.value.init(
         &PliBehaviourRandomSkillAccess::getFloat<&PliBehaviourRandomSkillRecord::maxTime>,
         &PliBehaviourRandomSkillAccess::setFloat<&PliBehaviourRandomSkillRecord::maxTime>, 0, 0, 0, nullptr),
     pliBehaviourRandomSkillInitEntry<0>(s_pliBehaviourRandomSkillId0, s_pliBehaviourRandomSkillType0,
                                         s_pliBehaviourRandomSkillWeight0),
     pliBehaviourRandomSkillInitEntry<1>(s_pliBehaviourRandomSkillId1, s_pliBehaviourRandomSkillType1,
                                         s_pliBehaviourRandomSkillWeight1),
     pliBehaviourRandomSkillInitEntry<2>(s_pliBehaviourRandomSkillId2, s_pliBehaviourRandomSkillType2,
                                         s_pliBehaviourRandomSkillWeight2),
     pliBehaviourRandomSkillInitEntry<3>(s_pliBehaviourRandomSkillId3, s_pliBehaviourRandomSkillType3,
                                         s_pliBehaviourRandomSkillWeight3),
     pliBehaviourRandomSkillInitEntry<4>(s_pliBehaviourRandomSkillId4, s_pliBehaviourRandomSkillType4,
                                         s_pliBehaviourRandomSkillWeight4),
     true);
// Uses the same type name as the definition macro above; the count has to be changed by hand
// together with the list.
gcoLibPropertyTable s_pliBehaviourRandomSkillPropertyTable("behaviourRandomSkill",
                                                           &pliBehaviourRandomSkill_Metadata::s_instance,
                                                           s_pliBehaviourRandomSkillProperties, 17);
} // namespace
} // namespace ZendelGame
