#include "Game/GameCore/ginGameInterface.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
void ginGameInterface::setFlags(const uint32_t* flags)
{
    if (flags)
        m_flags = *flags;
}

uint32_t* ginGameInterface::getFlags() { return &m_flags; }

void ginGameInterface::destroy(uint32_t flags)
{
    // Every level that derives overrides destroy, so this ends exactly this
    // class; the qualified call says so.
    this->ginGameInterface::~ginGameInterface();
    freeDestroyed(this, flags);
}

void ginGameInterface::freeDestroyed(void* block, uint32_t flags)
{
    if (flags & kDestroyFree)
    {
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->memoryFree(block, CommonCore::kNoFileSpecified, CommonCore::kNoFileSpecifiedLine);
    }
}
} // namespace ZendelGame
