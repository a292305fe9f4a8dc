#pragma once
// puiEventNamesFile: how the screens that keep screens of their own per
// library record (the maps, the picture sequences, the tutorial messages)
// tell that a host event is about their library.

namespace ZendelGame
{
struct gcoGameEvent;

// Whether the event's file (a library or file event) is the file of that
// name, whatever folder it came from; letter case does not count.
bool puiEventNamesFile(const gcoGameEvent& event, const char* fileName);
} // namespace ZendelGame
