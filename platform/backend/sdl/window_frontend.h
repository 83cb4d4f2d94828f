#pragma once
// The front end with a window: SDL video, text, pictures and sound. Runs the app until its window is closed
// or the app asks to quit, and returns the process exit status.

namespace eng {

class App;
struct AppOptions;

int runWindow(App& app, const AppOptions& options);

}  // namespace eng
