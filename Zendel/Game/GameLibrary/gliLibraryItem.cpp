/*
 * Switches a link between a borrowed definition pointer and an owned copy of the definition's
 * name. Both share m_value, and m_state tells which one it is, so the two must change together.
 * The link owns only the name and never frees a definition.
 */
#include "Game/GameLibrary/gliLibraryItem.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"

namespace ZendelGame
{
namespace
{
constexpr const char* kLibraryItemSource = "GameLibrary/gliLibraryItem";
constexpr uint32_t kNameAllocLine = 157;
constexpr uint32_t kNameFreeLine = 131;

// Valid only in the NAME state; in the ELEMENT state the same pointer is a definition.
CommonCore::zdString* heldName(const void* value)
{
    return static_cast<CommonCore::zdString*>(const_cast<void*>(value));
}
} // namespace

bool gliLibraryItem::setName(const char* name)
{
    CommonCore::zdString copy(name ? name : "");
    // An empty copy of a non-empty name means the string could not get its memory. Checking before
    // anything changes keeps the old state intact.
    if (name && *name && copy.isEmpty())
        return false;
    if (m_state != NAME)
    {
        CommonCore::zdString* made = CommonCore::create<CommonCore::zdString>(kLibraryItemSource, kNameAllocLine);
        if (!made)
            return false;
        // Overwriting the pointer loses nothing, since a link outside the NAME state owns no
        // memory.
        m_value = made;
        m_state = NAME;
    }
    *heldName(m_value) = static_cast<CommonCore::zdString&&>(copy);
    return true;
}

void gliLibraryItem::toName()
{
    if (m_state != ELEMENT || !m_value)
        return;
    const char* name = static_cast<const gliGameActor*>(m_value)->getTag();
    if (name && *name)
        setName(name);
}

bool gliLibraryItem::resolve()
{
    if (m_state != NAME)
        return m_state == ELEMENT;
    // The lookup reads the held string, so release has to wait until a definition is found.
    const gliGameActor* definition = gliGameActorLibrary::findGameActor(heldName(m_value)->c_str());
    if (!definition)
        return false;
    // setElement overwrites m_value without freeing it, so the name must be released first.
    release();
    setElement(definition);
    return true;
}

void gliLibraryItem::assign(const gliLibraryItem& other)
{
    if (&other == this)
        return;
    switch (other.m_state)
    {
    case ELEMENT:
        release();
        setElement(static_cast<const gliGameActor*>(other.m_value));
        break;
    case NAME:
        setName(other.getName());
        break;
    default:
        release();
        m_state = other.m_state;
        break;
    }
}

void gliLibraryItem::release()
{
    if (m_state == NAME && m_value)
        CommonCore::destroy(heldName(m_value), kLibraryItemSource, kNameFreeLine);
    m_value = nullptr;
    m_state = EMPTY;
}

const char* gliLibraryItem::getName() const { return m_state == NAME ? heldName(m_value)->c_str() : nullptr; }

void gliLibraryItem::setElement(const gliGameActor* element)
{
    m_value = element;
    m_state = ELEMENT;
}
} // namespace ZendelGame
