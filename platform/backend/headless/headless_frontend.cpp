#include "platform/backend/headless/headless_frontend.h"

#include <cmath>
#include <cstdio>

#include "platform/render/view.h"

namespace eng {

HeadlessFrontend::HeadlessFrontend(App& app, double frameSeconds) : app_(app), frameSeconds_(frameSeconds) {
    pointer_ = viewSize() * 0.5f;
}

Vec2 HeadlessFrontend::viewSize() const {
    const View& v = view(static_cast<const Engine&>(app_.engine()));
    return {v.width, v.height};
}

long HeadlessFrontend::framesFor(double seconds) const {
    if (seconds <= 0) return 0;
    return long(std::ceil(seconds / frameSeconds_ - 1e-6));
}

void HeadlessFrontend::pointerDown(Vec2 p) {
    pointer_ = p;
    held_ = true;
    app_.engine().inputQueue().pointerDown(p);
}

void HeadlessFrontend::pointerMove(Vec2 p) {
    pointer_ = p;
    app_.engine().inputQueue().pointerMove(p);
}

void HeadlessFrontend::pointerUp(Vec2 p) {
    pointer_ = p;
    held_ = false;
    app_.engine().inputQueue().pointerUp(p);
}

int runHeadless(App& app, const AppOptions& options) {
    if (options.screenshot) {
        std::fputs("mathgames: the headless front end draws nothing, so --screenshot needs the window\n",
                   stderr);
        return 2;
    }
    if (!app.start()) return 2;
    HeadlessFrontend front(app);
    const long limit = options.at ? front.framesFor(*options.at) : -1;
    for (long n = 0; limit < 0 || n < limit; ++n) {
        front.frame();
        if (app.quitRequested()) break;
    }
    return 0;
}

}  // namespace eng
