#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Log;

// What the app may ask of the machine it runs on. The front end reads the requests back and acts on them;
// headless runs just record them.
class Device {
public:
    using Opener = std::function<bool(const std::string&)>;

    explicit Device(Log& log) : log_(log) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void keepScreenAwake(bool awake) { screenKeptAwake_ = awake; }
    bool screenKeptAwake() const { return screenKeptAwake_; }

    // Only plain web addresses get through: the address goes to a system program, and a child must not be
    // able to reach local files or scripts from a link.
    bool openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void setOpener(Opener opener) { opener_ = std::move(opener); }

private:
    Log& log_;
    Opener opener_;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    bool screenKeptAwake_ = false;
};

}  // namespace eng
