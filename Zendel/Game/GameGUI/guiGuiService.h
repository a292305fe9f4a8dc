#pragma once

#include "Interfaces/zdiGuiService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
// The host's interface service, or null while the host is not valid: every
// interface class reaches the host's screens through it.
inline Zendel::zdiGuiService* guiGuiService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService);
}
} // namespace ZendelGame
