#pragma once
// For tests that look at what is drawn: the harness's engine presents through the SDL presenter,
// headless (dummy video driver, software renderer).

#include "backends/sdl/SdlPresenter.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

/// Gives the harness's engine a drawing SDL presenter and returns it; null when SDL cannot start.
inline SdlPresenter* DrawWithSdl(Harness& h) {
    auto p = CreateSdlPresenter(h.engine(), true);
    auto* drawing = static_cast<SdlPresenter*>(p.get());
    if (p) h.engine().setPresenter(std::move(p));
    return drawing;
}

}  // namespace lumbre::test
