#pragma once
// pgmAsDialogPlayer: the object when it is a dialogue player (the class
// registered as "DialogPlayer"), else null; null while no such class is
// registered.

namespace ZendelGame
{
class gcoGameObject;

gcoGameObject* pgmAsDialogPlayer(gcoGameObject* object);
} // namespace ZendelGame
