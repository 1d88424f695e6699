#pragma once
// The wall clock of the machine, in local time.

#include "platform/Services.hpp"

namespace lumbre::desktop {

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

}  // namespace lumbre::desktop
