/*
 * Plugs the behaviour set into the library's type system: archive, copy and release callbacks for
 * its owned children, and editor properties for its two modes and first four children. The type
 * properties go through getBehaviourType and setBehaviourType, which translate between a child's
 * record type and its value in the shared type dictionary, built before each lookup. A type is
 * changed by destroying the child and creating another record, not by converting it. The property
 * descriptors are constructed, initialised and put in the property table during static
 * initialisation, in source order.
 */
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

#include <algorithm>
#include <cstring>

namespace ZendelGame
{
namespace
{
using PliBehaviourSetRecord = pliBehaviourSet;

// Reads or writes the set's own fields; the order of the calls is the archive layout. The nesting
// path object declared in the condition lives until the end of the whole if/else chain, so it
// covers the reading of the children and of sets nested inside them.
bool pliBehaviourSetSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourSetRecord*>(element);
    gcoArchiveVersion section(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, PliBehaviourSetRecord::getStaticMetadata(), element));
    // While reading, sets nested past the bound are a damaged archive: the
    // set there stays empty, so that reading cannot run out of stack.
    if (!archive.isReading())
        pliBehaviour::serializeLibPtrArray(archive, "BehaviourLibPtrArray", record.behaviours);
    else if (const pliNestingPath path(&record); path.isEntered())
        pliBehaviour::serializeLibPtrArray(archive, "BehaviourLibPtrArray", record.behaviours);
    else
        pliBehaviour::releaseArray(record.behaviours);
    pliBehaviour::serializeEnum(archive, "setupMode", record.setupMode.m_value, pliLibEBehaviourSetSetupModeEnumDict);
    // Sections stored as version 1 hold no update mode. Reading one leaves the field as it was,
    // which is UPDATE_ALL_OK in a newly initialised record.
    if (section.getStoredVersion() >= 2)
        pliBehaviour::serializeEnum(archive, "updateMode", record.updateMode.m_value,
                                    pliLibEBehaviourSetUpdateModeEnumDict);
    return true;
}

// Both elements must be behaviour sets, since the casts are unchecked. The children are cloned
// rather than shared: each set releases its own array, and a shared child would be released twice.
void pliBehaviourSetCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const PliBehaviourSetRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourSetRecord*>(targetElement);
    pliBehaviour::cloneArray(source.behaviours, target.behaviours);
    target.setupMode = source.setupMode;
    target.updateMode = source.updateMode;
}

void pliBehaviourSetReleaseKind(gliLibInstanciableElt* element)
{
    pliBehaviour::releaseArray(static_cast<PliBehaviourSetRecord*>(element)->behaviours);
}

// The last argument is the EXTRA word of the table, here the run-time class node of this type.
// Only its address is taken.
gliLibInstanciableEltDef s_pliBehaviourSetCallbacks(&pliBehaviourSetCopyKind, &pliBehaviourSetSerializeKind, nullptr,
                                                    &pliBehaviourSetReleaseKind,
                                                    &PliBehaviourSetRecord::s_runtimeClass);

// Type names are "pliBehaviour" followed by the tag.
constexpr size_t kTypePrefixLength = 12;
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourSet, "behaviourSet", &s_pliBehaviourSetCallbacks)

int32_t pliBehaviourSet::getBehaviourType(const pliBehaviourSet* set, uint32_t index)
{
    // A null set, an index past the children and an empty slot all end up as type 0.
    const pliBehaviour* child = set ? set->behaviours.at(index) : nullptr;
    const CommonCore::zdLibElementMetadata* type = child ? child->getMetadata() : nullptr;
    if (!type)
        return 0;
    const char* typeName = type->getTypeName();
    // Skips the prefix to reach the tag: "pliBehaviourSet" gives "Set". A name shorter than 12
    // characters gives an empty tag instead of a pointer past its end.
    const char* tag = std::strlen(typeName) >= kTypePrefixLength ? typeName + kTypePrefixLength : "";
    pliBehaviourRuntimeClass::buildTypeDictionary();
    return *CommonCore::findEnumValueByName(pliBehaviourRuntimeClass::getTypeDictionary(), tag);
}

// The steps run in a fixed order: free the old child, resolve the value to a name, then remove the
// slot or create the new record. The old child is gone before the value is checked, so a failed
// call does not bring it back. Giving a child the type it already has also replaces it with a new
// record.
bool pliBehaviourSet::setBehaviourType(pliBehaviourSet* set, uint32_t index, int32_t value)
{
    if (!set)
        return false;
    bool freed = false;
    if (index < set->behaviours.getCount())
    {
        gliLibInstanciableElt::destroy(set->behaviours[index]);
        // Clears the slot at once, so that no failure further down leaves a pointer to the
        // destroyed child in the array.
        set->behaviours.get()[index].set(nullptr);
        freed = true;
    }
    pliBehaviourRuntimeClass::buildTypeDictionary();
    const char* name = CommonCore::findEnumNameByValue(pliBehaviourRuntimeClass::getTypeDictionary(), value);
    // Gives the comparison and the lookup below a valid string when the value is not in the
    // dictionary.
    if (!name)
        name = "UNKNOWN";
    if (std::strcmp(name, "None") == 0)
    {
        // Closes the gap left by the freed child: removing child 1 of three moves child 2 to index
        // 1. With an index past the children, "None" changes nothing and still succeeds.
        if (freed)
            compactArray(set->behaviours);
        return true;
    }
    CommonCore::zdLibElementMetadata* type = findMetadataForTag(name);
    // The cast of the new record to pliBehaviour is unchecked, so the type has to be proved a
    // behaviour here.
    if (!type || !type->isKindOf(pliBehaviour::getStaticMetadata()))
        return false;
    auto* created = static_cast<pliBehaviour*>(gliLibInstanciableElt::create(type));
    if (!created)
        return false;
    if (freed)
    {
        set->behaviours.get()[index].set(created);
        return true;
    }
    // The new child goes to the end, not to the requested index: with one child, a type set at
    // index 3 creates child 1.
    if (appendToArray(set->behaviours, created))
        return true;
    // The array did not take the record, so it still belongs to this function and has to be
    // destroyed here.
    gliLibInstanciableElt::destroy(created);
    return false;
}

// --- editor properties: the modes, then for each of the first four children
// its type (over the type dictionary) and the child.
namespace
{
// The property layer passes the set as a game object pointer; this turns it back into the record.
// Neither the holder nor what it points to may be null.
PliBehaviourSetRecord& pliBehaviourSetSetOf(gcoGameObject** holder)
{
    return *reinterpret_cast<PliBehaviourSetRecord*>(*holder);
}

gcoPropertyDescriptor s_setupMode("BEHAVIOURSET\\SetupMode", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_updateMode("BEHAVIOURSET\\UpdateMode", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_type0("BEHAVIOURSET\\BehaviourType0", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_child0("BEHAVIOURSET\\Behaviour0", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_pliBehaviourSetType1("BEHAVIOURSET\\BehaviourType1", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_child1("BEHAVIOURSET\\Behaviour1", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_pliBehaviourSetType2("BEHAVIOURSET\\BehaviourType2", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_child2("BEHAVIOURSET\\Behaviour2", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_pliBehaviourSetType3("BEHAVIOURSET\\BehaviourType3", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_child3("BEHAVIOURSET\\Behaviour3", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_pliBehaviourSetProperties[] = {&s_setupMode,
                                                              &s_updateMode,
                                                              &s_type0,
                                                              &s_child0,
                                                              &s_pliBehaviourSetType1,
                                                              &s_child1,
                                                              &s_pliBehaviourSetType2,
                                                              &s_child2,
                                                              &s_pliBehaviourSetType3,
                                                              &s_child3};
// Indexed by the template argument of the type getter, so the entries must stay in child order.
gcoPropertyDescriptor* const s_typeProperties[] = {&s_type0, &s_pliBehaviourSetType1, &s_pliBehaviourSetType2,
                                                   &s_pliBehaviourSetType3};

// Reads the type of child `Index` and refreshes the range of its descriptor on the way.
template <uint32_t Index> bool pliBehaviourSetGetType(int32_t* out, gcoGameObject** holder, int32_t)
{
    // The dictionary grows when the AI's types register: the range follows it.
    pliBehaviourRuntimeClass::buildTypeDictionary();
    // The range is recomputed from the entries up to the one with a null name. "None" and 18 tags
    // numbered from 1 give 0 to 18.
    gcoPropertyEnumInfo& info = s_typeProperties[Index]->value;
    info.minimum = 0;
    info.maximum = 0;
    for (const CommonCore::zdEnumDictionaryEntry* entry = pliBehaviourRuntimeClass::getTypeDictionary(); entry->name;
         ++entry)
    {
        info.minimum = std::min<uintptr_t>(info.minimum, static_cast<uint32_t>(entry->value));
        info.maximum = std::max<uint32_t>(info.maximum, static_cast<uint32_t>(entry->value));
    }
    *out = PliBehaviourSetRecord::getBehaviourType(&pliBehaviourSetSetOf(holder), Index);
    return true;
}
template <uint32_t Index> bool pliBehaviourSetSetType(gcoGameObject** holder, const int32_t* value, int32_t)
{
    PliBehaviourSetRecord::setBehaviourType(&pliBehaviourSetSetOf(holder), Index, *value);
    return true;
}
// Checks the holder before converting it, because pliBehaviourSetSetOf dereferences it. A null
// holder or record reads as no child.
template <uint32_t Index> bool getChild(void** out, gcoGameObject** holder, int32_t)
{
    *out = holder && *holder ? pliBehaviourSetSetOf(holder).behaviours.at(Index) : nullptr;
    return true;
}

// Binds both properties of one slot to the same index. The dictionary need not be filled yet: its
// address is what is passed, and the type getter builds it before reading it.
template <uint32_t Index> void pliBehaviourSetInitPair(gcoPropertyDescriptor& type, gcoPropertyDescriptor& child)
{
    type.value.init(&pliBehaviourSetGetType<Index>, &pliBehaviourSetSetType<Index>, 0, 0, 0,
                    pliBehaviourRuntimeClass::getTypeDictionary());
    // The child property has no setter; a child is replaced through the type property of its slot.
    child.value.init(&getChild<Index>, nullptr, 0, 0, 0, nullptr);
    child.value.setReferenceType(pliBehaviour::getStaticMetadata());
}

// The constant exists for the side effects of its initialiser. It must stay below the descriptors,
// because statics of one source file are initialised in order and init needs constructed
// descriptors.
[[maybe_unused]] const bool s_pliBehaviourSetPropertiesReady =
    (s_setupMode.value.init(&pliLibPropertyAccessor::getInt<&PliBehaviourSetRecord::setupMode>,
                            &pliLibPropertyAccessor::setInt<&PliBehaviourSetRecord::setupMode>, 0, 0, 0,
                            pliLibEBehaviourSetSetupModeEnumDict),
     s_updateMode.value.init(&pliLibPropertyAccessor::getInt<&PliBehaviourSetRecord::updateMode>,
                             &pliLibPropertyAccessor::setInt<&PliBehaviourSetRecord::updateMode>, 0, 0, 0,
                             pliLibEBehaviourSetUpdateModeEnumDict),
     pliBehaviourSetInitPair<0>(s_type0, s_child0), pliBehaviourSetInitPair<1>(s_pliBehaviourSetType1, s_child1),
     pliBehaviourSetInitPair<2>(s_pliBehaviourSetType2, s_child2),
     pliBehaviourSetInitPair<3>(s_pliBehaviourSetType3, s_child3), true);
// The count is two modes plus four pairs, 10 in all, and must match the property array.
gcoLibPropertyTable s_pliBehaviourSetPropertyTable("behaviourSet", &pliBehaviourSet_Metadata::s_instance,
                                                   s_pliBehaviourSetProperties, 10);
} // namespace
} // namespace ZendelGame
