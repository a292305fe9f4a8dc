#include "JsonMutator.h"

#include "FuzzMutations.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace ZendelFuzz
{
namespace
{
using Json = nlohmann::json;

void collect(Json& node, std::vector<Json*>& nodes)
{
    nodes.push_back(&node);
    if (node.is_structured())
        for (Json& child : node)
            collect(child, nodes);
}

template <typename T, size_t N> T pick(const T (&values)[N], std::mt19937& random) { return values[random() % N]; }

void mutateNumber(Json& node, std::mt19937& random)
{
    if (node.is_number_float())
    {
        // JSON has no NaN or infinity; a float past the reader's range
        // becomes one where it is narrowed.
        const double bounds[] = {0.0, -0.0, -1.0, 1.0, 1e-30, 1e30, -1e30, 3.5e38, -3.5e38, 1e300};
        node = random() % 2 ? pick(bounds, random) : node.get<double>() * double(int(random() % 2001) - 1000) / 10.0;
        return;
    }
    const int64_t value = node.is_number_unsigned() ? int64_t(node.get<uint64_t>()) : node.get<int64_t>();
    node = mutateInteger(value, random);
}

void mutateText(Json& node, std::mt19937& random, const std::vector<Json*>& nodes)
{
    // Now and then a number: where a name stands for a value of a list
    // (an enumeration's name in a library source), a number any list may
    // lack, small ones most often.
    if (random() % 8 == 0)
    {
        node = mutateInteger(int64_t(random() % 16), random);
        return;
    }
    // Half the time another text of the file: names that point elsewhere
    // (an object, a class, a cutscene's entry) meet what they did not name.
    if (random() % 2)
        for (size_t tries = 0; tries < 8; ++tries)
        {
            const Json* other = nodes[random() % nodes.size()];
            if (other->is_string())
            {
                node = *other;
                return;
            }
        }
    std::string text = node.get<std::string>();
    const size_t size = text.size();
    text.resize(size * 2 + 16);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    node = std::move(text);
}

void mutateStructure(Json& node, std::mt19937& random)
{
    if (node.empty())
        return;
    if (node.is_object())
    {
        auto member = node.begin();
        std::advance(member, std::ptrdiff_t(random() % node.size()));
        node.erase(member);
        return;
    }
    const size_t at = random() % node.size();
    switch (random() % 3)
    {
    case 0:
        node.erase(at);
        break;
    case 1:
    {
        Json copy = node[at];
        node.insert(node.begin() + std::ptrdiff_t(at), std::move(copy));
        break;
    }
    default:
        std::swap(node[at], node[random() % node.size()]);
        break;
    }
}

void mutateNode(Json& node, std::mt19937& random, const std::vector<Json*>& nodes)
{
    switch (random() % 16)
    {
    case 0:
    {
        // Another type where the reader expects this one.
        const Json others[] = {nullptr, 0, -1, 0.5, "", true, Json::array(), Json::object()};
        node = pick(others, random);
        return;
    }
    case 1:
    {
        // A node of the file in another place (copied first: it may hold
        // this one or lie inside it).
        const Json copy = *nodes[random() % nodes.size()];
        node = copy;
        return;
    }
    default:
        break;
    }
    if (node.is_number())
        mutateNumber(node, random);
    else if (node.is_string())
        mutateText(node, random, nodes);
    else if (node.is_boolean())
        node = !node.get<bool>();
    else if (node.is_structured())
        mutateStructure(node, random);
}
} // namespace

size_t mutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::mt19937 random(seed);
    // Comments are read (library sources carry them) and dropped on writing.
    Json root = Json::parse(data, data + size, nullptr, false, true);
    // A few byte changes keep the reader's refusals of broken text covered.
    if (root.is_discarded() || random() % 16 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<Json*> nodes;
    collect(root, nodes);
    mutateNode(*nodes[random() % nodes.size()], random, nodes);
    const std::string text = root.dump(1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
} // namespace ZendelFuzz
