#pragma once
// The assist options for players who need an easier game, kept in the settings store and off by
// default: a slower game, double jumps without limit, and hazards that knock the heroine back
// without costing health. Levels and missions complete as usual with any of them on.

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Services.hpp"

namespace lumbre::assists {

inline constexpr std::string_view kSpeedKey = "asistenciaVelocidad";           // percent of normal speed
inline constexpr std::string_view kInfiniteJumpsKey = "asistenciaSaltosInfinitos";  // 1 = on
inline constexpr std::string_view kInvincibleKey = "asistenciaInvencible";        // 1 = on
inline constexpr std::array<int, 3> kSpeedsPercent{100, 80, 60};

/// The game speed in percent: one of kSpeedsPercent (anything else stored reads as 100).
inline int SpeedPercent(const Settings& s) {
    const int stored = s.GetInt(kSpeedKey, kSpeedsPercent[0]);
    return std::find(kSpeedsPercent.begin(), kSpeedsPercent.end(), stored) != kSpeedsPercent.end() ? stored
                                                                                                 : kSpeedsPercent[0];
}
inline bool InfiniteDoubleJumps(const Settings& s) { return s.GetInt(kInfiniteJumpsKey, 0) == 1; }
inline bool Invincible(const Settings& s) { return s.GetInt(kInvincibleKey, 0) == 1; }

}  // namespace lumbre::assists
