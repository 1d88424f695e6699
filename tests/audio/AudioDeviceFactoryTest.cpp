// The game always gets a sound device: OpenAL when one opens, the muted one otherwise.

#include <gtest/gtest.h>

#include "audio/ToneFile.hpp"
#include "backends/openal/AudioDeviceFactory.hpp"
#include "backends/openal/MutedDevice.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

TEST(AudioDeviceFactoryTest, HeadlessRunsAreMutedSilently) {
    test::Harness h;
    auto device = engine::CreateAudioDevice(h.engine(), true);
    // The factory returns the base type, so the cast is how the test learns which device it got.
    EXPECT_NE(dynamic_cast<openal::MutedDevice*>(device.get()), nullptr);
    EXPECT_TRUE(h.log().lines().empty());
}

// Passes on machines with and without sound hardware. The log size depends on the device obtained:
// one line when it fell back to the muted one, none when OpenAL opened. The playing state must
// behave alike on both.
TEST(AudioDeviceFactoryTest, WithOrWithoutASoundCardClipsPlayAndAtMostOneLineIsLogged) {
    test::Harness h;
    const AudioClipRef clip = test::WriteTone(h.dataDir() / "tone.wav", {.seconds = 1});
    auto device = engine::CreateAudioDevice(h.engine(), false);
    ASSERT_NE(device, nullptr);
    const bool muted = dynamic_cast<openal::MutedDevice*>(device.get()) != nullptr;
    EXPECT_EQ(h.log().lines().size(), muted ? 1u : 0u);
    const engine::VoiceId voice = device->Play(*clip, {});
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
}

}  // namespace
}  // namespace lumbre
