#pragma once
// gcoEventNamesFile: how the managers that keep something per library (the
// effect manager's event effects, the companion spawns, the screens of the
// maps, picture sequences and tutorial messages) tell that a host event is
// about their library.

namespace ZendelGame
{
struct gcoGameEvent;

// Whether the event's file (a library or file event) is the file of that
// name, whatever folder it came from; letter case does not count.
bool gcoEventNamesFile(const gcoGameEvent& event, const char* fileName);
} // namespace ZendelGame
