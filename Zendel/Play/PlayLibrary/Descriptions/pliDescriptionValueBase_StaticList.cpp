/*
 * Builds a linked list of the value kinds while the module loads. Each static node at the end of
 * the source appends itself in its constructor, so the order in which the nodes are written is the
 * order of the list. g_head and g_tail are the shared ends; a reader starts at getHead() and
 * follows getNext() until null.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase_StaticList.h"

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueAttribute.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCharacteristics.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCustom.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueEffect.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueSkill.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueStatic.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueStaticUnit.h"

namespace ZendelGame
{
namespace
{
// Zero-initialised before any constructor of the module runs.
pliDescriptionValueBase_StaticList* g_head;
// Null exactly while the list is empty, which is how the constructor recognises the first node.
pliDescriptionValueBase_StaticList* g_tail;
} // namespace

pliDescriptionValueBase_StaticList::pliDescriptionValueBase_StaticList(CommonCore::zdLibElementMetadata* metadata)
    : m_metadata(metadata)
{
    // The first node becomes both head and tail; the second is hung on the first one's m_next and
    // only the tail moves.
    if (g_tail)
        g_tail->m_next = this;
    else
        g_head = this;
    g_tail = this;
}

pliDescriptionValueBase_StaticList* pliDescriptionValueBase_StaticList::getHead() { return g_head; }
pliDescriptionValueBase_StaticList* pliDescriptionValueBase_StaticList::getTail() { return g_tail; }

CommonCore::zdLibMetadataGroupEntry& pliDescriptionValueBase_StaticList::getGroup()
{
    // Built on the first call, so a static object that asks for the group during loading gets a
    // finished one.
    static CommonCore::zdLibMetadataGroupEntry s_group("descriptionValue_StaticList");
    return s_group;
}

namespace
{
// The value kinds in their registration order. The nodes hold the metadata's
// address only, so the order of the kinds' own sources does not matter.
[[maybe_unused]] CommonCore::zdLibMetadataGroupEntry& s_group = pliDescriptionValueBase_StaticList::getGroup();
// The list keeps the address of each node and nodes do not unlink themselves, so they need static
// lifetime as here. A kind that has no node is not in the list.
pliDescriptionValueBase_StaticList s_characteristics(pliDescriptionValueCharacteristics::getStaticMetadata());
pliDescriptionValueBase_StaticList s_staticUnit(pliDescriptionValueStaticUnit::getStaticMetadata());
pliDescriptionValueBase_StaticList s_effect(pliDescriptionValueEffect::getStaticMetadata());
pliDescriptionValueBase_StaticList s_attribute(pliDescriptionValueAttribute::getStaticMetadata());
pliDescriptionValueBase_StaticList s_skill(pliDescriptionValueSkill::getStaticMetadata());
// The base type has a node too, so code walking the list must not take each entry for a derived
// kind.
pliDescriptionValueBase_StaticList s_base(pliDescriptionValueBase::getStaticMetadata());
pliDescriptionValueBase_StaticList s_static(pliDescriptionValueStatic::getStaticMetadata());
pliDescriptionValueBase_StaticList s_custom(pliDescriptionValueCustom::getStaticMetadata());
} // namespace
} // namespace ZendelGame
