#pragma once
// The stand-in host's physics: collision boxes (axis-aligned, one collision
// group bit set each, optionally belonging to an engine object) placed in a
// world by the test. A ray meets the nearest box whose group is in the
// query's mask and whose object is not the ignored one; the hit normal is
// the face's. Every query is recorded.

#include "Interfaces/zdiPhysicsService.h"

#include <array>
#include <vector>

namespace ZendelHost
{
class PhysicsService final : public Zendel::zdiPhysicsService
{
public:
    struct Box
    {
        Zendel::zdiWorld* world;
        std::array<float, 3> minimum;
        std::array<float, 3> maximum;
        uint32_t group;
        Zendel::zdiEngineId object;
    };
    struct Query
    {
        bool ground;
        std::array<float, 3> origin;
        std::array<float, 3> direction;
        float length;
        Zendel::zdiEngineId ignored;
        uint32_t mask;
    };

    void addBox(const Box& box) { m_boxes.push_back(box); }
    void clearBoxes() { m_boxes.clear(); }
    const std::vector<Query>& queries() const { return m_queries; }
    void clearQueries() { m_queries.clear(); }

    bool findGround(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                    const float direction[3], float maxDistance, uint32_t mask) override;
    bool rayCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                 float length, Zendel::zdiEngineId ignored, uint32_t mask) override;

private:
    bool cast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
              float length, Zendel::zdiEngineId ignored, uint32_t mask) const;

    std::vector<Box> m_boxes;
    std::vector<Query> m_queries;
};
} // namespace ZendelHost
