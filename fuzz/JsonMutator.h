#pragma once
// A structure-keeping mutator for the fuzz targets whose input is a JSON
// file (level files, scene files, library sources). Most of libFuzzer's
// byte changes break the syntax, so the reader refuses them before anything
// behind it sees the file; this one changes one node of the parsed tree (a
// number to a bound or a neighbour, a text's bytes or a number in its place,
// a switch flipped, an element dropped, repeated or swapped, a member
// dropped, a node's type or value taken from elsewhere in the file) and
// writes the tree again. Input that is no JSON gets libFuzzer's own changes.

#include <cstddef>
#include <cstdint>

namespace ZendelFuzz
{
// As LLVMFuzzerCustomMutator: changes data[0, size) within maxSize and
// answers the new size.
size_t mutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);
} // namespace ZendelFuzz
