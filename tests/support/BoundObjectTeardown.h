#pragma once
// The stand-in host's destroy hooks as an engine runs them: destroying an
// engine object ends the game object bound to it (a component bound to its
// engine component, else the actor bound to the object), or, for the tests
// that lend game objects to engine objects by hand, whatever it holds.

namespace ZendelHost
{
class EngineObject;
}

namespace ZendelGame
{
class gcoGameObject;
}

namespace ZendelTest
{
// Releases and frees the game object; nothing for null.
void releaseAndFree(ZendelGame::gcoGameObject* object);
// Nothing when no game object is bound to the object, or when the one it
// names is bound elsewhere.
void destroyBoundGameObject(ZendelHost::EngineObject& object);
// The game object of the object's component record, then its own, whatever
// they are bound to.
void destroyHeldGameObjects(ZendelHost::EngineObject& object);
} // namespace ZendelTest
