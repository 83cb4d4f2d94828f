#pragma once
// SDL asks for the desktop's session bus when it starts (for the screen saver and input methods). When the
// environment names no session bus and there is none at its usual place, the bus library forks a helper to
// look for one or to start one: milliseconds of every start spent forking the whole app, and at best a new
// bus with nothing on it that the window uses, left running after the app. With no bus to be found, the
// search is turned off; a bus that is there is used as before.

namespace eng::window {

// Changes the environment, so it is called before the program starts any thread.
void skipSessionBusSearch();

}  // namespace eng::window
