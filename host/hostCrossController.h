#pragma once
// The engine part of a crossing object (a window, a gap): it plays the
// crossings the game asks for, one at a time, and carries the crossing
// character through the object.
//
// - The way in runs along the direction the game gave (`setDirection`, its
//   level part: a crossing keeps its height), the way out against it. With
//   no direction there is no way to run: a crossing asked for then carries
//   nobody and ends at once.
// - A crossing carries the character the engine's animation step finds
//   first after the start (`takeCrosser`): the one nearest the object on
//   the side the way starts from, within kReach of it. A crossing that finds
//   nobody there ends without carrying anyone.
// - The character goes in a straight line, at an even pace over
//   kCrossingSeconds of the world's time, to the point mirrored across the
//   object (across the upright plane through the object's position, square
//   to the way): a character that set off from a way's START marker lands on
//   its END marker when the two face each other across the object. Each
//   step (`advance`) gives the distance covered in it; the animation step
//   hands it to the character's movement as it hands root motion. The
//   crossing clip the character plays meanwhile lasts as long, so the
//   game's crossing action ends as the character lands.
// - A finished crossing is recorded (`finished`), with whom it carried.
//   A crossing started while another plays replaces it.
// - Every call of the game is logged in order ("in", "out", "direction").

#include "Interfaces/zdiCrossController.h"

#include <array>
#include <string>
#include <vector>

namespace ZendelHost
{
class CrossController final : public Zendel::zdiCrossController
{
public:
    using Point = std::array<float, 3>;
    enum class Crossing
    {
        None,
        In,
        Out,
    };
    // How far from the object a character may stand to be carried.
    static constexpr float kReach = 300.0f;
    static constexpr double kCrossingSeconds = 1.2;

    // The controller of the engine object `owner`, as sub-object `handle`.
    CrossController(Zendel::zdiHandle handle, Zendel::zdiHandle owner) : m_handle(handle), m_owner(owner) {}

    void crossIn() override { start(Crossing::In); }
    void crossOut() override { start(Crossing::Out); }
    void setDirection(float x, float y, float z, float w) override;

    Zendel::zdiHandle handle() const { return m_handle; }
    // The engine object the controller belongs to.
    Zendel::zdiHandle owner() const { return m_owner; }
    const std::array<float, 4>& direction() const { return m_direction; }
    Crossing current() const { return m_current; }
    // Crossings started so far by way.
    int crossingsIn() const { return m_in; }
    int crossingsOut() const { return m_out; }
    // "in", "out" and "direction", in call order.
    const std::vector<std::string>& calls() const { return m_calls; }

    // --- the engine's step
    // A crossing started and not yet given its character.
    bool awaitsCrosser() const { return m_current != Crossing::None && m_crosser == 0; }
    // The way's level unit vector (zero when there is no way to run).
    Point wayDirection() const;
    // Whether a character at `at` stands where the crossing of an object at
    // `centre` may take it: on the side the way starts from, within kReach.
    bool canCarry(const Point& at, const Point& centre) const;
    // The crossing takes the character `crosser` standing at `at` across an
    // object at `centre`; 0 (or a character it cannot carry) ends it with
    // nobody carried.
    void takeCrosser(Zendel::zdiEngineId crosser, const Point& at, const Point& centre);
    // The character carried now (0: none).
    Zendel::zdiEngineId crosser() const { return m_crosser; }
    // The crossing goes on for `seconds`: the move of its character in that
    // time (zero when none is carried). The step that reaches the end lands
    // it, records the crossing and leaves the controller idle.
    Point advance(double seconds);

    struct Finished
    {
        Zendel::zdiEngineId crosser = 0;
        Crossing way = Crossing::None;
    };
    // The crossings that carried a character to their end, in order.
    const std::vector<Finished>& finished() const { return m_finished; }

private:
    void start(Crossing crossing);
    void stop();

    Zendel::zdiHandle m_handle;
    Zendel::zdiHandle m_owner;
    std::array<float, 4> m_direction{};
    Crossing m_current = Crossing::None;
    Zendel::zdiEngineId m_crosser = 0;
    Point m_from{};
    Point m_to{};
    double m_elapsed = 0.0;
    int m_in = 0;
    int m_out = 0;
    std::vector<std::string> m_calls;
    std::vector<Finished> m_finished;
};
} // namespace ZendelHost
