#pragma once
// pgmEffectContainerObserver: told when an effect container it watches goes
// away, so that it drops its pointer (actions watch the container of their
// animations' effects).

namespace ZendelGame
{
class pgmEffectContainer;

class pgmEffectContainerObserver
{
public:
    virtual ~pgmEffectContainerObserver() = default;
    // The container is being destroyed; the observer must forget it.
    virtual pgmEffectContainer* onContainerDestroyed(pgmEffectContainer* container) = 0;
};
} // namespace ZendelGame
