#pragma once
// A particle emitter: bursts and continuous emission, simulated in world space, drawn as small
// sprites or squares. Emitters on child objects play and stop with their parent's when
// `withChildren` is used.

#include <memory>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class ParticleEmitter final : public Component {
public:
    ParticleEmitter();
    ~ParticleEmitter() override;

    SpriteRef sprite;           // null = a square of `startSize`
    float rate = 0;             // particles per second while playing
    int burst = 0;              // particles emitted at once when it starts playing
    bool loop = true;           // false = stops after `duration`
    float duration = 1.0f;
    bool playOnStart = true;
    float lifetime = 1.0f;      // seconds
    float speed = 2.0f;         // units per second
    float speedRandomness = 0;  // 0..1: each particle loses up to this fraction of `speed` at random
    float direction = 90.0f;    // degrees, 90 = up
    float spread = 360.0f;      // degrees of the emission cone
    float gravity = 0.0f;       // units per second² downwards
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.15f;    // units
    float endSize = 0.05f;
    float shapeRadius = 0.0f;   // emission from a disc
    int sortingOrder = 10;
    bool additive = true;
    int maxParticles = 500;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Emit(int count);
    bool isPlaying() const;
    int particleCount() const;

    void Start() override;
    void Update() override;
    static void Describe(ClassBuilder<ParticleEmitter>& c);

    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1;
    };
    const std::vector<Particle>& particles() const;
    /// Colour and size of a particle at its age, from the start values to the end values.
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace lumbre
