#pragma once
// pliItemDesc: the definition of an item of the item library
// ("library_item.zli"): its id, the description tag that names it on screen
// (its own id when "idDescTag" is empty), the id of its skill, how inventory
// entries of it stack, its type, the player type that owns it, and its craft
// and trade settings. Recipes and equipment items are kinds of item, found by
// the same id.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"
#include "Play/PlayLibrary/Items/pliELibItemStackMode.h"
#include "Play/PlayLibrary/Items/pliELibItemType.h"
#include "Play/PlayLibrary/Items/pliItemCraftSettings.h"
#include "Play/PlayLibrary/Items/pliItemTradeSettings.h"
#include "Play/PlayLibrary/Characters/pliLibEPlayerType.h"

namespace ZendelGame
{
#define pliItemDesc_FIELDS(F)                                                                                          \
    F(4, id, zdLibHashEntry)                                                                                           \
    F(24, idDescTag, zdLibString, Optional, "")                                                                        \
    F(28, idSkill, zdLibString, Optional, "")                                                                          \
    F(32, stackMode, zdLibEnum<pliELibItemStackMode>, Optional, pliELibItemStackMode_MULTIPLE)                         \
    F(36, descEntries, zdLibPtrArray<pliDescriptionEntryBase>)                                                         \
    F(44, ownerTag, zdLibEnum<pliLibEPlayerType>, Optional, pliLibEPlayerType_NONE)                                    \
    F(48, itemType, zdLibEnum<pliELibItemType>, Optional, pliELibItemType_NONE)                                        \
    F(52, craftSettings, zdLibSubElementPtr<pliItemCraftSettings>)                                                     \
    F(56, tradeSettings, zdLibSubElementPtr<pliItemTradeSettings>)
ZD_LIB_VIRTUAL_TYPE(pliItemDesc, 60);
struct pliItemDesc : pliItemDesc_Base
{
    // The item's id (its key), or null.
    const char* getId() const { return id.getName(); }
    // The id of the item's description tag: "idDescTag", or the item's id
    // when that is empty.
    const char* getDescTagId() const;

    // The localisation keys of the item's tag, as stored (possibly empty):
    // its "publicName" and "publicDesc". Null for a null item or when the
    // description library has no tag of that id (a tag named by "idDescTag"
    // that is missing is not replaced by the tag of the item's own id).
    static const char* getPublicNameKey(const pliItemDesc* item);
    static const char* getPublicDescKey(const pliItemDesc* item);
    // The description key of the item's tag (pliDescriptionTag::getPublicDesc),
    // or "#EMPTY" for a null item or a missing tag.
    static void getDescriptionKey(const pliItemDesc* item, CommonCore::zdString& out);
};
} // namespace ZendelGame
