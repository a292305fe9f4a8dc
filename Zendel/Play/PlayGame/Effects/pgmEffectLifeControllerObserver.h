#pragma once
// pgmEffectLifeControllerObserver: a user of an effect life controller,
// told when the controller is released so that it drops its pointer.

namespace ZendelGame
{
class pgmEffectLifeController;

class pgmEffectLifeControllerObserver
{
public:
    virtual ~pgmEffectLifeControllerObserver() = default;
    virtual void onLifeControllerDestroyed(pgmEffectLifeController* controller) = 0;
};
} // namespace ZendelGame
