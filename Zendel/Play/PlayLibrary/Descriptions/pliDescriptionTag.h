#pragma once
// pliDescriptionTag: the localisation keys that name something on screen (an
// item, a skill-tree item, any id a screen wants to name): its display name,
// its description and its icon, keyed by the id. Each key falls back to a
// form built from the id when the data leaves it empty, so every id names
// something: "#" and the id upper-cased for the name, that and "_DESC" for
// the description, the id and ".png" for the icon.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdString.h"

namespace ZendelGame
{
#define pliDescriptionTag_FIELDS(F)                                                                                    \
    F(0, idDescTag, zdLibHashEntry)                                                                                    \
    F(20, publicName, zdLibString, Optional, "")                                                                       \
    F(24, publicDesc, zdLibString, Optional, "")                                                                       \
    F(28, publicIcon, zdLibString, Optional, "")
ZD_LIB_PLAIN_TYPE(pliDescriptionTag, 32);
struct pliDescriptionTag : pliDescriptionTag_Base
{
    // The tag's id (its key), or null.
    const char* getId() const { return idDescTag.getName(); }

    // out becomes publicName, or "#" and the id upper-cased when that is empty.
    void getPublicName(CommonCore::zdString& out) const;
    // out becomes publicDesc, or the display-name key followed by "_DESC".
    void getPublicDesc(CommonCore::zdString& out) const;
    // out becomes publicIcon, or the id (its case kept) followed by ".png".
    void getPublicIcon(CommonCore::zdString& out) const;
};
} // namespace ZendelGame
