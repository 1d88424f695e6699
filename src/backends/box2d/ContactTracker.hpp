#pragma once
// Which shapes touch, and the trigger and contact events that follow from it.
//
// After each step the touching contacts of the world are compared with those of the step before:
// new pairs enter, lasting pairs stay, vanished pairs exit. Events are delivered here, outside
// Box2D, to every enabled component of the object that owns each shape. A shape switched off,
// removed or changed between trigger and solid hands its pairs back at once (Take) and the caller
// delivers their exits once Box2D is done with the change. Handlers may switch shapes on and off
// while events are being delivered: pending events of a released shape are dropped (exits are
// delivered with its release), and an event already being delivered reaches every component of
// both objects before its exit follows.

#include <cstdint>
#include <vector>

class b2World;

namespace lumbre {
class Collider;
}

namespace lumbre::physics {

class ContactTracker {
public:
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    /// Two touching shapes, the one attached first as `a`, so events come in a repeatable order.
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::uint64_t serialA = 0, serialB = 0;
        bool trigger = false;

        bool involves(const Collider* c) const { return a == c || b == c; }
        friend bool operator<(const Pair& p, const Pair& q) {
            if (p.serialA != q.serialA) return p.serialA < q.serialA;
            if (p.serialB != q.serialB) return p.serialB < q.serialB;
            return p.trigger < q.trigger;
        }
        friend bool operator==(const Pair& p, const Pair& q) {
            return p.serialA == q.serialA && p.serialB == q.serialB && p.trigger == q.trigger;
        }
    };

    struct Event {
        Pair pair;
        Phase phase = Phase::Stay;
        bool started = false;   // delivery has begun
        bool finished = false;  // delivered to both shapes' objects
        bool dropped = false;   // a shape of the pair was released before delivery began
        bool exitOwed = false;  // a shape was released during delivery: its exit follows at the end
    };

    /// Compares the touching contacts of `world` with the previous step's and delivers the events.
    void Update(b2World& world);
    /// Takes the pairs of `collider` out of the record; returns the exits that are still owed.
    std::vector<Event> Take(Collider& collider);
    /// Delivers exits returned by Take.
    void Deliver(std::vector<Event>& exits);

private:
    struct Live {
        Pair pair;
        bool entered = false;  // its enter has been delivered
    };

    void CollectTouching(b2World& world);
    Live* FindLive(const Pair& pair);
    void Deliver(Event& event);
    void DeliverTo(const Event& event, Collider& self, Collider& other);

    std::vector<Live> live_;      // sorted by pair
    std::vector<Pair> touching_;  // scratch: this step's touching pairs, sorted
    std::vector<Live> next_;      // scratch: the record being built
    std::vector<Event> lasting_;  // scratch: enters and stays, delivered after the exits
    std::vector<Event> pending_;  // this step's events while they are being delivered
};

}  // namespace lumbre::physics
