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
using Record = pliBehaviourRandomSkill;
using Entry = pliRandomSkill;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 2,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    pliBehaviour::serializeLibPtrArray(archive, "RandomSkillsLibPtrArray", record.randomSkills);
    pliBehaviour::serializeWord(archive, "minTime", record.minTime);
    pliBehaviour::serializeWord(archive, "maxTime", record.maxTime);
    // Read as true for any value but 0, written as 0 or 1.
    int32_t useCurrentTarget = record.useCurrentTarget ? 1 : 0;
    if (archive.serializeIntEx("useCurrentTarget", useCurrentTarget) && archive.isReading())
        record.useCurrentTarget = useCurrentTarget != 0;
    if (section.getStoredVersion() >= 2)
        pliBehaviour::serializeWord(archive, "firstTime", record.firstTime);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    pliBehaviour::cloneArray(source.randomSkills, target.randomSkills);
    target.minTime = source.minTime;
    target.maxTime = source.maxTime;
    target.useCurrentTarget = source.useCurrentTarget;
    target.firstTime = source.firstTime;
}

void releaseKind(gliLibInstanciableElt* element)
{
    pliBehaviour::releaseArray(static_cast<Record*>(element)->randomSkills);
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, &releaseKind, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourRandomSkill, "behaviourRandomSkill", &s_callbacks)

// --- editor properties: the times, then id, type and weight of the first
// five entries. Setting a field of an entry past the last appends an entry;
// clearing the last field of an entry removes it.
namespace
{
// The editor's entries of this definition.
struct EntryTraits
{
    using Record = pliBehaviourRandomSkill;
    using Entry = pliRandomSkill;
    static auto& entries(Record& record) { return record.randomSkills; }
    static auto& id(Entry& entry) { return entry.id_skill; }
    static bool isKnown(const char* text) { return pliSkillLibrary::findSkill(text) != nullptr; }
};
using Entries = pliBehaviourRandomEntries<EntryTraits>;

constexpr uint32_t kEntryProperties = 5;
#define ZD_RANDOM_ENTRY(K)                                                                                             \
    gcoPropertyDescriptor s_id##K("RANDOMSKILL\\SkillId" #K, nullptr, gcoPropertyType::TEXT, false);                   \
    gcoPropertyDescriptor s_type##K("RANDOMSKILL\\SkillPurpose" #K, nullptr, gcoPropertyType::ENUM, false);            \
    gcoPropertyDescriptor s_weight##K("RANDOMSKILL\\SkillWeight" #K, nullptr, gcoPropertyType::INT, false);
ZD_RANDOM_ENTRY(0)
ZD_RANDOM_ENTRY(1)
ZD_RANDOM_ENTRY(2)
ZD_RANDOM_ENTRY(3)
ZD_RANDOM_ENTRY(4)
#undef ZD_RANDOM_ENTRY
gcoPropertyDescriptor s_minTime("RANDOMSKILL\\SkillMinTime", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor s_maxTime("RANDOMSKILL\\SkillMaxTime", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor* const s_properties[] = {
    &s_minTime, &s_maxTime, &s_id0, &s_type0, &s_weight0, &s_id1, &s_type1, &s_weight1, &s_id2,
    &s_type2,   &s_weight2, &s_id3, &s_type3, &s_weight3, &s_id4, &s_type4, &s_weight4,
};
static_assert(sizeof(s_properties) / sizeof(s_properties[0]) == 2 + 3 * kEntryProperties);

template <uint32_t K>
void initEntry(gcoPropertyDescriptor& id, gcoPropertyDescriptor& number, gcoPropertyDescriptor& weight)
{
    Entries::describe<K, &Entry::purpose>(id, number, weight, pliLibESkillPurposeEnumDict);
}

using Access = pliLibPropertyAccessor;
[[maybe_unused]] const bool s_propertiesReady =
    (s_minTime.value.init(&Access::getFloat<&Record::minTime>, &Access::setFloat<&Record::minTime>, 0, 0, 0, nullptr),
     s_maxTime.value.init(&Access::getFloat<&Record::maxTime>, &Access::setFloat<&Record::maxTime>, 0, 0, 0, nullptr),
     initEntry<0>(s_id0, s_type0, s_weight0), initEntry<1>(s_id1, s_type1, s_weight1),
     initEntry<2>(s_id2, s_type2, s_weight2), initEntry<3>(s_id3, s_type3, s_weight3),
     initEntry<4>(s_id4, s_type4, s_weight4), true);
gcoLibPropertyTable s_propertyTable("behaviourRandomSkill", &pliBehaviourRandomSkill_Metadata::s_instance, s_properties,
                                    17);
} // namespace
} // namespace ZendelGame
