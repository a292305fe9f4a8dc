#pragma once
// The stand-in host's destroy hook as an engine runs it: destroying an
// engine object ends the game object bound to it (a component bound to its
// engine component, else the actor bound to the object).

namespace ZendelHost
{
class EngineObject;
}

namespace ZendelTest
{
// Nothing when no game object is bound to the object, or when the one it
// names is bound elsewhere.
void destroyBoundGameObject(ZendelHost::EngineObject& object);
} // namespace ZendelTest
