#include "engine/Registration.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_audio_components(Registry& registry) {
    // Sound sources: clips, one-shots and streamed music.
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace lumbre
