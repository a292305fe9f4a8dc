#pragma once
// gcoWorldHelpers: the host's current world, for the many game systems that
// work on the level being played.

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoWorldHelpers
{
public:
    // The host's current world; null without a level or a valid host.
    static Zendel::zdiWorld* getCurrentWorld();
    static bool hasCurrentWorld() { return getCurrentWorld() != nullptr; }
};
} // namespace ZendelGame
