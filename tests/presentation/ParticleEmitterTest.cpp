/*
 * Checks emission, lifetime, limits and motion of ParticleEmitter by counting and reading its
 * particles. The Emitter helper returns one that emits nothing by itself, and each test sets just
 * the fields it is about before it plays or emits. Time passes only through the harness's
 * RunFrames and RunSeconds, so expected counts follow from rate × time.
 */
#include <gtest/gtest.h>

#include "platform/ParticleEmitter.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitter& Emitter(GameObject* parent = nullptr) {
        GameObject& o = h.Create("Chispas", {2, 3}, parent);
        auto& e = o.AddComponent<ParticleEmitter>();
        e.rate = 0;
        e.burst = 0;
        e.playOnStart = false;
        return e;
    }
    test::Harness h;
};

TEST_F(ParticleEmitterTest, ABurstComesOutAtOnceWhenItStartsPlaying) {
    auto& e = Emitter();
    e.burst = 12;
    // Set after the component is added but before the first frame, which is when the emitter
    // starts and reads it.
    e.playOnStart = true;
    h.RunFrames(1);
    EXPECT_TRUE(e.isPlaying());
    EXPECT_EQ(e.particleCount(), 12);
}

TEST_F(ParticleEmitterTest, ContinuousEmissionFollowsTheRateAndParticlesDieAtTheirLifetime) {
    auto& e = Emitter();
    e.rate = 30;
    e.lifetime = 0.5f;
    e.Play();
    h.RunSeconds(0.25);
    // 30 a second for 0.25 s is 7.5, so 6 to 8 are accepted.
    EXPECT_NEAR(e.particleCount(), 7, 1);
    h.RunSeconds(1.0);
    // Births and deaths balance at 30 × 0.5 = 15, however long it plays.
    EXPECT_NEAR(e.particleCount(), 15, 1);  // half a second of particles alive at any time
}

TEST_F(ParticleEmitterTest, StopEndsEmissionButLetsLivingParticlesFinish) {
    auto& e = Emitter();
    e.rate = 60;
    e.lifetime = 0.5f;
    e.Play();
    h.RunSeconds(0.3);
    e.Stop();
    const int alive = e.particleCount();
    EXPECT_GT(alive, 0);
    h.RunFrames(1);
    EXPECT_LE(e.particleCount(), alive);
    // Longer than the 0.5 s lifetime, so even a particle born just before Stop has died.
    h.RunSeconds(0.6);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isPlaying());
}

TEST_F(ParticleEmitterTest, ANonLoopingEmitterStopsAfterItsDuration) {
    auto& e = Emitter();
    e.rate = 10;
    e.loop = false;
    e.duration = 0.5f;
    e.Play();
    h.RunSeconds(0.6);
    EXPECT_FALSE(e.isPlaying());
}

TEST_F(ParticleEmitterTest, PlayAndStopReachTheEmittersOfChildrenOnlyWhenAsked) {
    auto& parent = Emitter();
    auto& child = Emitter(&parent.gameObject());
    child.burst = 3;
    parent.Play(false);
    EXPECT_FALSE(child.isPlaying());
    // The parent is already playing, yet the call must still reach the child.
    parent.Play(true);
    EXPECT_TRUE(child.isPlaying());
    // No frame has run since Play, so the burst comes out within the call itself.
    EXPECT_EQ(child.particleCount(), 3);
    parent.Stop(true);
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleEmitterTest, EmitRespectsTheParticleLimit) {
    auto& e = Emitter();
    e.maxParticles = 5;
    // Emit works without Play. Of the eight asked for, the three beyond the limit are not created.
    e.Emit(8);
    EXPECT_EQ(e.particleCount(), 5);
}

TEST_F(ParticleEmitterTest, ParticlesStartAtTheObjectAndFallUnderGravity) {
    auto& e = Emitter();
    e.speed = 4;
    // Degrees, with 90 pointing straight up. With no spread, the whole speed of 4 goes into y.
    e.direction = 90;
    e.spread = 0;
    e.gravity = 8;
    e.lifetime = 5;
    e.Emit(1);
    ASSERT_EQ(e.particleCount(), 1);
    EXPECT_NEAR(e.particles()[0].position.x, 2, 1e-4);
    EXPECT_NEAR(e.particles()[0].position.y, 3, 1e-4);
    h.RunSeconds(0.5);
    // y = y0 + v t - g t² / 2 = 3 + 2 - 1, within the step's error
    EXPECT_NEAR(e.particles()[0].position.y, 4.0, 0.1);
    // 4 - 8 × 0.5 = 0: after half a second the particle is at the top of its path.
    EXPECT_NEAR(e.particles()[0].velocity.y, 0.0, 0.05);
}

TEST_F(ParticleEmitterTest, ColourAndSizeGoFromTheirStartToTheirEndValuesOverLife) {
    auto& e = Emitter();
    e.startColor = {1, 0, 0, 1};
    e.endColor = {0, 0, 1, 0};
    e.startSize = 0.4f;
    e.endSize = 0.0f;
    struct Case { float age; Color color; float size; };
    // Halfway through life each value is the mean of start and end, such as 0.2 for the size. At
    // age 3 of a lifetime of 1, the end values hold and do not run on past the end.
    for (const Case& c : {Case{0, {1, 0, 0, 1}, 0.4f}, Case{0.5f, {0.5f, 0, 0.5f, 0.5f}, 0.2f},
                          Case{1, {0, 0, 1, 0}, 0}, Case{3, {0, 0, 1, 0}, 0}}) {
        // Filled in by hand, as colorOf and sizeOf need only the age and lifetime here, with no
        // frame run and nothing emitted.
        ParticleEmitter::Particle p;
        p.age = c.age;
        p.lifetime = 1;
        const Color got = e.colorOf(p);
        EXPECT_NEAR(got.r, c.color.r, 1e-5) << c.age;
        EXPECT_NEAR(got.b, c.color.b, 1e-5) << c.age;
        EXPECT_NEAR(got.a, c.color.a, 1e-5) << c.age;
        EXPECT_NEAR(e.sizeOf(p), c.size, 1e-5) << c.age;
    }
}

}  // namespace
}  // namespace lumbre
