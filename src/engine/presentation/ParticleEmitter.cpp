/*
 * Spawns, ages and moves the particles of an emitter and works out their colour and size over
 * their life. Play restarts the clock and emits the burst; after that Update, using the world's
 * frame time, retires old particles, moves the rest and emits new ones at the set rate through
 * Emit. The live particles, the playing flag, the clock and the fraction still owed are kept in
 * Impl. Stop only clears the flag, so particles already out live on until their lifetime ends.
 */
#include "platform/ParticleEmitter.hpp"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/SeededRandom.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

struct ParticleEmitter::Impl {
    std::vector<Particle> particles;
    bool playing = false;
    float elapsed = 0;  // seconds since it started playing
    float carry = 0;    // the part of a particle that continuous emission owes
    // Each emitter draws from its own generator, seeded by its object, so effects never shift
    // the random numbers the game itself draws (a replay stays the same with or without sparks).
    std::optional<engine::SeededRandom> random;
};

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Visits the object's own emitters before those of its children, depth first, so withChildren also
// reaches other emitters on the same object.
template <class F>
void ForEachInTree(GameObject& object, F&& fn) {
    for (ParticleEmitter* e : object.GetComponents<ParticleEmitter>()) fn(*e);
    for (GameObject* child : object.children()) ForEachInTree(*child, fn);
}

}  // namespace

ParticleEmitter::ParticleEmitter() : impl_(std::make_unique<Impl>()) {}
// Defaulted here because Impl is complete only in this file, and deleting it needs the full type.
ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::Play(bool withChildren) {
    auto begin = [](ParticleEmitter& e) {
        e.impl_->playing = true;
        e.impl_->elapsed = 0;
        e.impl_->carry = 0;
        // Particles from an earlier run stay and count towards maxParticles, so a quick replay may
        // get less than its full burst.
        e.Emit(e.burst);
    };
    if (withChildren) ForEachInTree(gameObject(), begin);
    else begin(*this);
}

void ParticleEmitter::Stop(bool withChildren) {
    if (withChildren) ForEachInTree(gameObject(), [](ParticleEmitter& e) { e.impl_->playing = false; });
    else impl_->playing = false;
}

void ParticleEmitter::Emit(int count) {
    if (!impl_->random) impl_->random.emplace(gameObject().id());
    Random& random = *impl_->random;
    const Vec2 origin = gameObject().position().xy();
    // Stops quietly at maxParticles; a zero or negative count adds nothing.
    for (int i = 0; i < count && static_cast<int>(impl_->particles.size()) < maxParticles; ++i) {
        // With direction 90 and spread 30 the angle falls between 75 and 105 degrees.
        const float angle = (direction + random.Range(-spread / 2, spread / 2)) * kDegrees;
        // The square root spreads particles evenly over the disc; without it they would crowd the
        // centre.
        const float r = shapeRadius * std::sqrt(random.Range(0, 1));
        const float at = random.Range(0, 360) * kDegrees;
        Particle p;
        p.position = origin + Vec2{std::cos(at) * r, std::sin(at) * r};
        // At speed 4 and speedRandomness 0.5 the resulting speed lies between 2 and 4.
        const float slower = Clamp(speedRandomness, 0.0f, 1.0f) * random.Range(0, 1);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * (speed * (1 - slower));
        p.lifetime = lifetime;
        impl_->particles.push_back(p);
    }
}

bool ParticleEmitter::isPlaying() const { return impl_->playing; }
int ParticleEmitter::particleCount() const { return static_cast<int>(impl_->particles.size()); }
const std::vector<ParticleEmitter::Particle>& ParticleEmitter::particles() const { return impl_->particles; }

Color ParticleEmitter::colorOf(const Particle& p) const {
    // A lifetime of zero or less counts as finished, which also avoids dividing by zero.
    const float t = p.lifetime > 0 ? Clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(startColor.r, endColor.r), mix(startColor.g, endColor.g), mix(startColor.b, endColor.b),
            mix(startColor.a, endColor.a)};
}

float ParticleEmitter::sizeOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? Clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return startSize + (endSize - startSize) * t;
}

void ParticleEmitter::Start() {
    if (playOnStart) Play(false);
}

void ParticleEmitter::Update() {
    const float dt = world().time().deltaTime;
    auto& ps = impl_->particles;
    // Ageing comes first, so an expired particle is dropped before it would move.
    std::erase_if(ps, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : ps) {
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    if (!impl_->playing) return;
    impl_->elapsed += dt;
    // At rate 10 and a 0.25 s frame, carry reaches 2.5: two are emitted and 0.5 waits, so the next
    // such frame emits three.
    impl_->carry += rate * dt;
    const int due = static_cast<int>(impl_->carry);
    impl_->carry -= static_cast<float>(due);
    Emit(due);
    // Checked after emitting, so the frame that reaches duration still emits its share.
    if (!loop && impl_->elapsed >= duration) impl_->playing = false;
}

void ParticleEmitter::Describe(ClassBuilder<ParticleEmitter>& c) {
    c.field("sprite", &ParticleEmitter::sprite)
        .field("rate", &ParticleEmitter::rate)
        .field("burst", &ParticleEmitter::burst)
        .field("loop", &ParticleEmitter::loop)
        .field("duration", &ParticleEmitter::duration)
        .field("playOnStart", &ParticleEmitter::playOnStart)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("speed", &ParticleEmitter::speed)
        .field("speedRandomness", &ParticleEmitter::speedRandomness)
        .field("direction", &ParticleEmitter::direction)
        .field("spread", &ParticleEmitter::spread)
        .field("gravity", &ParticleEmitter::gravity)
        .field("startColor", &ParticleEmitter::startColor)
        .field("endColor", &ParticleEmitter::endColor)
        .field("startSize", &ParticleEmitter::startSize)
        .field("endSize", &ParticleEmitter::endSize)
        .field("shapeRadius", &ParticleEmitter::shapeRadius)
        .field("sortingOrder", &ParticleEmitter::sortingOrder)
        .field("additive", &ParticleEmitter::additive)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .op("Play", &ParticleEmitter::Play)
        .op("Stop", &ParticleEmitter::Stop)
        .op("Emit", &ParticleEmitter::Emit);
}

}  // namespace lumbre
