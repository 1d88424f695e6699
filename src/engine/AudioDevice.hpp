#pragma once
// Sound output; AudioSource components talk to it. The muted device plays nothing.

namespace lumbre::engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
};

}  // namespace lumbre::engine
