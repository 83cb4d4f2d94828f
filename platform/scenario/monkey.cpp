#include "platform/scenario/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/focus_targets.h"
#include "platform/runtime/decimal.h"
#include "platform/scenario/key_names.h"
#include "platform/scenario/player.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define MG_MONKEY_SANITIZER 1
#endif

namespace eng {

namespace {

// What the monkey is doing, for the line written when the process dies under it.
char gDoing[320] = "monkey: died before its first step\n";

// Uses only write and strlen on a static buffer, because it runs inside a signal handler, where
// stdio or an allocation could deadlock on a lock the interrupted code holds.
void sayWhatItWasDoing() {
    ssize_t ignored = ::write(STDERR_FILENO, gDoing, std::strlen(gDoing));
    (void)ignored;
}

// A crash is a failed run like any other: status 1, after the line with the seed and the step.
extern "C" void monkeyDied(int) {
    // _exit skips destructors and exit handlers, which would otherwise run on the state that has
    // just crashed.
    sayWhatItWasDoing();
    ::_exit(1);
}

void watchForDeath() {
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, monkeyDied);
#ifdef MG_MONKEY_SANITIZER
    // A sanitizer report can end the process without raising one of the signals above, so the same
    // line is written from its death callback.
    __sanitizer_set_death_callback([] {
        sayWhatItWasDoing();
        ::_exit(1);
    });
#endif
}

class Monkey {
public:
    Monkey(const SceneCatalogue& catalogue, const AppOptions& options, uint64_t seed, std::ostream& err)
        : catalogue_(catalogue), options_(options), seed_(seed), rng_(seed), err_(err) {}

    // False, with the reason written, when the first scene cannot be started.
    bool begin() {
        // Also used to restart after a quit. The generator, steps_ and elapsed_ are left as they
        // are, so a new session continues the same random sequence and the same time budget.
        player_ = std::make_unique<Player>(catalogue_, options_);
        if (Problem problem = player_->start()) {
            err_ << "monkey: " << *problem << std::endl;
            return false;
        }
        sceneLoaded();
        return true;
    }

    // One random step and the checks after it; false after a failure has been written.
    bool step() {
        ++steps_;
        // The time is read before and after the action because actions differ in length: a tap may
        // take a few frames, a wait up to two seconds.
        const double before = engine().time().realNow();
        try {
            act();
        } catch (const std::exception& error) {
            return fail(std::string("the app hit an error: ") + error.what());
        }
        // Added before the quit is looked at, since begin() replaces the player and with it the
        // clock that `before` was read from.
        elapsed_ += engine().time().realNow() - before;
        if (player_->app().quitRequested()) {
            // The child quit; a new session starts where this one began.
            ++sessions_;
            // begin() writes its own reason when it fails; fail() then adds the seed, the step and
            // the replay command.
            return begin() || fail("the app could not start again after it quit");
        }
        return check();
    }

    // At the end: a child tapping what is visible must get out of the scene it is in. The buttons are tried
    // in a random order, each once before any again, so a scene with a way out is always left: a scene of
    // eleven buttons and one way out would otherwise keep its child in 60 random taps once in 300 runs.
    bool canLeave() {
        std::snprintf(gDoing, sizeof gDoing, "monkey: seed %llu, leaving %s by its buttons\n",
                      static_cast<unsigned long long>(seed_), engine().scenes().currentName().c_str());
        const std::string scene = engine().scenes().currentName();
        std::vector<Vec2> tried;
        auto triedAlready = [&](Vec2 p) {
            return std::any_of(tried.begin(), tried.end(),
                               [&](Vec2 q) { return std::abs(p.x - q.x) < 1 && std::abs(p.y - q.y) < 1; });
        };
        for (int attempt = 0; attempt < kLeaveAttempts; ++attempt) {
            std::vector<Vec2> places = buttonPlaces();
            std::erase_if(places, triedAlready);
            if (places.empty() && !tried.empty()) {
                tried.clear();  // every button had its turn: start a new round
                places = buttonPlaces();
            }
            if (places.empty()) {
                // Nothing to press yet, perhaps while a panel comes in: give it time.
                player_->wait(0.5);
            } else {
                const Vec2 p = places[pick(places.size())];
                tried.push_back(p);
                player_->tapAt(p);
                player_->wait(0.4);
            }
            if (player_->app().quitRequested() || sceneLeft()) return true;
        }
        return fail("a child cannot leave scene " + scene + " by its visible buttons (" +
                    std::to_string(kLeaveAttempts) + " taps on them led nowhere)");
    }

    double elapsed() const { return elapsed_; }
    long steps() const { return steps_; }
    int sessions() const { return sessions_; }

private:
    static constexpr int kLeaveAttempts = 60;

    Engine& engine() { return player_->engine(); }

    // n must not be 0, as n - 1 would wrap round to the largest size_t; callers test for an empty
    // list first.
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    Vec2 anywhere() {
        Vec2 size = player_->driver().viewSize();
        // Braces evaluate left to right, so x is always drawn before y. As arguments of an
        // ordinary function call the order would be open, and a seed could then replay
        // differently.
        return {uniform(0, size.x), uniform(0, size.y)};
    }

    // The middles of the buttons a child can see and press: a button shrunk to nothing or covered by
    // something else is live but out of reach, and tapping it would only waste the monkey's taps.
    std::vector<Vec2> buttonPlaces() {
        std::vector<Vec2> places;
        for (const FocusTarget& t : visibleButtons(engine())) places.push_back(t.place);
        return places;
    }

    // Must be called before the action it describes: the death handlers print gDoing and fail()
    // prints what_, and neither could name an action that was noted too late.
    void doing(const std::string& what) {
        std::snprintf(gDoing, sizeof gDoing, "monkey: seed %llu, step %ld at %.2f s in %s: %s\n",
                      static_cast<unsigned long long>(seed_), steps_, elapsed_,
                      engine().scenes().currentName().c_str(), what.c_str());
        what_ = what;
        if (getenv("MG_MONKEY_TRACE")) std::fputs(gDoing, stderr);
    }

    static std::string at(Vec2 p) {
        return "(" + formatDecimal(std::round(p.x)) + ", " + formatDecimal(std::round(p.y)) + ")";
    }

    void act() {
        FrameDriver& driver = player_->driver();
        const int roll = int(pick(100));
        if (roll < 35) {
            std::vector<Vec2> places = buttonPlaces();
            Vec2 p = places.empty() ? anywhere() : places[pick(places.size())];
            doing("tap a button at " + at(p));
            player_->tapAt(p);
        } else if (roll < 60) {
            Vec2 p = anywhere();
            doing("tap at " + at(p));
            player_->tapAt(p);
        } else if (roll < 70) {
            Vec2 a = anywhere(), b = anywhere();
            doing("drag from " + at(a) + " to " + at(b));
            driver.pointerDown(a);
            driver.frame();
            player_->moveTo(b);
            player_->release();
        } else if (roll < 75) {
            Vec2 p = anywhere();
            doing("long press at " + at(p));
            driver.pointerDown(p);
            player_->wait(uniform(0.3f, 1.5f));
            player_->release();
        } else if (roll < 78) {
            doing("key back");
            player_->key(Key::Back);
        } else if (roll < 86) {
            // The keys of a child who plays by keyboard or switches: moving the highlight and choosing.
            static constexpr Key keys[] = {Key::Space, Key::Enter, Key::Tab,  Key::BackTab,
                                           Key::Up,    Key::Down,  Key::Left, Key::Right};
            const Key key = keys[pick(std::size(keys))];
            doing("key " + std::string(keyName(key)));
            player_->key(key);
        } else {
            float t = uniform(0.05f, 2.0f);
            doing("wait " + formatDecimal(std::round(t * 100) / 100));
            player_->wait(t);
        }
    }

    void sceneLoaded() {
        // Kept-alive nodes and templates are left out because they do not go away with the scene,
        // and one of them would keep sceneLeft() from ever seeing a reload under the same name.
        sceneRoots_.clear();
        for (auto& root : engine().roots())
            if (root && !root->keptAlive() && !root->isTemplate()) sceneRoots_.emplace_back(root.get());
        scene_ = engine().scenes().currentName();
        baseline_ = engine().nodes().size();
    }

    // Every node the scene had when it was loaded is gone: it was left, or loaded again.
    bool sceneLeft() {
        if (engine().scenes().currentName() != scene_) return true;
        for (const Ref<Node>& r : sceneRoots_)
            if (r) return false;
        // With no roots recorded there is nothing whose loss could show a reload, so only a change
        // of name counts.
        return !sceneRoots_.empty();
    }

    bool check() {
        // The baseline is renewed before the count is compared, so a larger scene is not taken for
        // growth of the one before. With a baseline of 120, 520 nodes pass and 521 fail.
        if (sceneLeft()) sceneLoaded();
        const size_t count = engine().nodes().size();
        if (count > baseline_ + kMonkeyNodeSlack)
            return fail("the node count grew from " + std::to_string(baseline_) + " after the load of " +
                        scene_ + " to " + std::to_string(count));
        for (Node* n : engine().nodes()) {
            if (!n || n->isTemplate()) continue;
            Vec3 p = n->position();
            // isfinite refuses infinities as well as NaN.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                return fail("node '" + n->name() + "' is at (" + formatDecimal(p.x) + ", " +
                            formatDecimal(p.y) + ", " + formatDecimal(p.z) + ")");
        }
        return true;
    }

    // Always returns false, so that a caller can report and give up in one return statement.
    bool fail(const std::string& why) {
        err_ << "monkey: seed " << seed_ << ", step " << steps_ << " (" << (what_.empty() ? "start" : what_)
             << ") in " << engine().scenes().currentName() << ": " << why << std::endl;
        const auto& lines = engine().log().lines();
        // Shows the last eight lines: with 20 in the log it starts at index 12, and with eight or
        // fewer at 0, which also avoids the unsigned subtraction going below zero.
        for (size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i)
            err_ << "  log: " << lines[i] << "\n";
        err_ << "replay: mathgames --headless --monkey " << formatDecimal(*options_.monkey) << " --seed "
             << seed_ << (options_.scene ? " --scene " + *options_.scene : std::string()) << std::endl;
        return false;
    }

    const SceneCatalogue& catalogue_;
    AppOptions options_;
    uint64_t seed_;
    std::mt19937_64 rng_;
    std::ostream& err_;
    std::unique_ptr<Player> player_;
    std::vector<Ref<Node>> sceneRoots_;
    std::string scene_;
    std::string what_;
    size_t baseline_ = 0;
    double elapsed_ = 0;
    long steps_ = 0;
    int sessions_ = 1;
};

}  // namespace

int runMonkey(const SceneCatalogue& catalogue, const AppOptions& options, std::ostream& out,
              std::ostream& err) {
    // random_device yields 32 bits a call, so two draws make up the 64-bit seed.
    const uint64_t seed =
        options.seed ? *options.seed : (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
    AppOptions o = Player::scriptedOptions(options);
    o.seed = seed;
    o.echoLog = false;  // the game's lines are shown with a failure, not as it plays
    // The loop below and the replay line in fail() dereference this, so it must be set. At 0 no
    // step is played and only the way out of the scene is tried.
    if (!o.monkey) o.monkey = 0;
    out << "monkey: seed " << seed << std::endl;
    // Installed before the first scene is started, so that a crash while it loads is reported too,
    // with the initial text of gDoing.
    watchForDeath();
    Monkey monkey(catalogue, o, seed, err);
    if (!monkey.begin()) return 2;
    while (monkey.elapsed() < *o.monkey)
        if (!monkey.step()) return 1;
    if (!monkey.canLeave()) return 1;
    out << "monkey: " << monkey.steps() << " steps over "
        << formatDecimal(std::round(monkey.elapsed() * 10) / 10) << " s in " << monkey.sessions()
        << (monkey.sessions() == 1 ? " session" : " sessions") << ", no fault" << std::endl;
    return 0;
}

}  // namespace eng
