// Debian's Box2D times every world step and every island for its profile, reading the system
// clock about twenty times a step; the game never reads that profile. The library calls its
// timer through the PLT, so these definitions take the place of its own: a timer that never
// reads the clock and always says no time has passed.

#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
