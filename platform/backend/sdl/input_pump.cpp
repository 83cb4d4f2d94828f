/*
 * Drains SDL's event queue into the engine's input queue and reports back what the main loop must
 * act on: a quit or a redraw. Mouse and touch share one pointer, and whichever goes down first
 * holds it until it is released. finger_ and mouseDown_ carry that ownership from one pump to the
 * next. Whether a text field wants typing decides both if SDL's text input runs and where spaces
 * and Backspace go.
 */
#include "platform/backend/sdl/input_pump.h"

#include <SDL.h>

#include <optional>

#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/input_state.h"

namespace eng::window {

namespace {

// The keys the app listens to; Tab with Shift held moves back.
std::optional<Key> keyOf(const SDL_Keysym& k) {
    switch (k.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return (k.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

void handle(const SDL_Event& e, SdlWindow& window, InputQueue& q, int64_t& finger, bool& mouseDown,
            PumpResult& r) {
    // Mouse events come in window units, which differ from output pixels on a scaled display, so
    // they are converted before the viewport is applied.
    auto mouseAt = [&](int x, int y) {
        return toLogical(window.viewport(), window.windowToOutput(float(x), float(y)));
    };
    // Finger positions are fractions of the window, 0 to 1: at an output width of 1920, 0.5
    // becomes pixel 960.
    auto fingerAt = [&](float nx, float ny) {
        int w, h;
        window.outputSize(w, h);
        return toLogical(window.viewport(), {nx * float(w), ny * float(h)});
    };
    switch (e.type) {
        case SDL_QUIT:
            r.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Runs before the redraw is asked for, so that the new picture is drawn at the
                    // new size.
                    window.matchDevicePixels();
                    r.redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    r.redraw = true;
                    break;
                default:
                    break;
            }
            break;
        // Touches arrive twice, as fingers and as made-up mouse events; the fingers are the ones kept.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger < 0) {
                mouseDown = true;
                q.pointerDown(mouseAt(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Needs a press that was accepted: a button pressed while a finger held the pointer
            // sends no release either.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                q.pointerUp(mouseAt(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && finger < 0)
                q.pointerMove(mouseAt(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            // A second finger, or one that lands while the mouse button is held, is ignored until
            // the pointer is free.
            if (finger < 0 && !mouseDown) {
                finger = int64_t(e.tfinger.fingerId);
                q.pointerDown(fingerAt(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (int64_t(e.tfinger.fingerId) == finger) q.pointerMove(fingerAt(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int64_t(e.tfinger.fingerId) == finger) {
                // Fingers still resting on the screen do not take over; the pointer waits for a
                // new touch.
                finger = -1;
                q.pointerUp(fingerAt(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
            // Repeats are dropped for every key, so holding Backspace rubs out one letter.
            if (e.key.repeat) break;
            // While a name is typed a space is a letter of it, and Backspace rubs out the last one.
            if (e.key.keysym.sym == SDLK_BACKSPACE && q.wantsText()) q.erase();
            // The space arrives as text input too; without this it would be typed and also act as
            // the Space key.
            if (e.key.keysym.sym == SDLK_SPACE && q.wantsText()) break;
            if (std::optional<Key> k = keyOf(e.key.keysym)) q.key(*k);
            break;
        case SDL_TEXTINPUT:
            if (q.wantsText()) q.text(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace

PumpResult InputPump::pump(int waitMs) {
    // Text input only while a field takes it: on a tablet it brings up the on-screen keyboard.
    if (queue_.wantsText() != SDL_IsTextInputActive()) {
        if (queue_.wantsText())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    PumpResult r;
    SDL_Event e;
    // Only the first event may be waited for; the rest are polled, so the loop ends as soon as
    // nothing is pending. When the wait runs out, the result stays all false.
    bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    while (got) {
        handle(e, window_, queue_, finger_, mouseDown_, r);
        got = SDL_PollEvent(&e) != 0;
    }
    return r;
}

}  // namespace eng::window
