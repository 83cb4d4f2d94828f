#include "platform/input/focus.h"

#include <algorithm>
#include <array>

#include "platform/core/engine.h"
#include "platform/input/screen_place.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace eng {

namespace {

// Above every canvas a scene makes.
constexpr int kRingOrder = 32000;
// Between the target's edge and the ring, screen pixels.
constexpr float kRingGap = 4;

constexpr std::array<const char*, 3> kBands = {"Bright", "Ink", "Held"};

}  // namespace

FocusSystem& focus(Engine& engine) { return engine.system<FocusSystem>(); }

uint64_t FocusSystem::frameCount() const { return engine_.time().frame(); }

void FocusSystem::setSettings(const FocusSettings& s) {
    FocusSettings next = s;
    next.scanSeconds = std::clamp(s.scanSeconds, FocusSettings::kFastestScan, FocusSettings::kSlowestScan);
    if (!(next.timeFactor > 0 && next.timeFactor <= 1)) next.timeFactor = 1;
    // The same settings again leave the scan where it is: setting them restarts its step.
    if (next == settings_) return;
    if (next.mode != settings_.mode) shown_ = next.mode != ScanMode::Off;
    settings_ = next;
    engine_.time().setSlowdown(settings_.mode == ScanMode::Off ? 1 : settings_.timeFactor);
    sinceStep_ = 0;
}

void FocusSystem::leaveKeyToGame(Key key, const Component& holder, std::function<bool()> reads) {
    std::erase_if(gameKeys_, [](const Claim& c) { return !c.holder; });
    gameKeys_.push_back({key, const_cast<Component*>(&holder), std::move(reads)});
}

bool FocusSystem::Claim::holds() const {
    return holder && holder->isActiveAndEnabled() && (!reads || reads());
}

bool FocusSystem::gameKeeps(Key k) const {
    for (const Claim& c : gameKeys_)
        if (c.key == k && c.holds()) return true;
    return false;
}

const FocusSystem::Claim* FocusSystem::claimHeld() const {
    for (const Claim& c : gameKeys_)
        if ((c.key == Key::Space || c.key == Key::Enter) && c.holds()) return &c;
    return nullptr;
}

bool FocusSystem::gamesTurn() {
    // One switch: while the game keeps a switch's key, the switch is the game's. The highlight rests on
    // the part that reads it and no step is taken, so what the ring shows is what the switch does; either
    // switch sends the game its key. Once the part lets the key go, the scan goes on.
    const Claim* c = settings_.mode == ScanMode::OneSwitch && shown_ ? claimHeld() : nullptr;
    if (!c) {
        gameTurn_.reset();
        return false;
    }
    gameTurn_ = &c->holder->node();
    sinceStep_ = 0;
    const InputState& in = engine_.input();
    const Key other = c->key == Key::Space ? Key::Enter : Key::Space;
    if (in.keyPressed(other) && !in.keyPressed(c->key)) engine_.inputQueue().key(c->key);
    return true;
}

bool FocusSystem::pressed(Key k) const { return !gameKeeps(k) && engine_.input().keyPressed(k); }

void FocusSystem::sceneUnloaded() {
    gameKeys_.clear();
    gameTurn_.reset();
    focus_.reset();
    focusAt_ = -1;
    away_.clear();
    held_ = {};
    resumeAt_ = -1;
    targets_.clear();
    gesture_.clear();
    sinceStep_ = 0;
}

void FocusSystem::refresh() {
    std::vector<FocusTarget> before = std::move(targets_);
    FocusTarget held;
    if (held_.node) {
        held = {.node = held_.node.get(), .inWorld = held_.inWorld};
    } else {
        held_ = {};
    }
    targets_ = focusTargets(engine_, held_.node ? &held : nullptr);
    if (held_.node && std::none_of(targets_.begin(), targets_.end(),
                                   [&](const FocusTarget& t) { return t.node == held_.node.get(); })) {
        // The piece went (placed by a finger, or taken away by the game): nothing is held any more.
        held_ = {};
        targets_ = focusTargets(engine_);
    }
    const int was = focusAt_;
    focusAt_ = focusIndex();
    if (focusAt_ >= 0) {
        away_.clear();
        return;
    }
    if (!away_.empty()) {
        // Out of reach for a moment: the highlight waits for it, unless it is gone for good or stays away.
        if (focus_ && awayFor_ < kAwayWait) return;
        const std::vector<Node*> order = std::move(away_);
        if (goOnAfter(order, awayAt_, 1)) return;
    } else if (was >= 0 && size_t(was) < before.size() && !held_.node) {
        // The highlighted target went out of reach as it was chosen (a row of
        // choices closes while its answer plays out, a start button hides itself): the highlight waits there,
        // hidden, and the scan with it, for kAwayWait, so a keyboard or switch user keeps their place in the
        // scene; a key that moves, or the end of the wait, goes on from it. A target that is destroyed comes
        // back no more.
        std::vector<Node*> order;
        for (const FocusTarget& t : before) order.push_back(t.node);
        if (focus_) {
            away_ = std::move(order);
            awayAt_ = size_t(was);
            awayFor_ = 0;
            return;
        }
        if (goOnAfter(order, size_t(was), 1)) return;
    }
    if (targets_.empty()) return;
    // A held piece's places come first; after a placing the highlight goes on from where the piece was.
    int at = 0;
    if (held_.node) {
        for (size_t i = 0; i < targets_.size(); ++i)
            if (targets_[i].kind == FocusTarget::Kind::Place) {
                at = int(i);
                break;
            }
    } else if (resumeAt_ >= 0) {
        at = std::min(resumeAt_, int(targets_.size()) - 1);
        resumeAt_ = -1;
    }
    focus_ = targets_[size_t(at)].node;
    focusAt_ = at;
    sinceStep_ = 0;
}

bool FocusSystem::goOnAfter(const std::vector<Node*>& order, size_t from, int step) {
    // The nodes are only compared, never reached through: some may be gone.
    const size_t n = order.size();
    if (from >= n) return false;
    for (size_t k = 1; k < n; ++k) {
        const int at = (int(from) + step * int(k)) % int(n);
        const Node* next = order[size_t(at < 0 ? at + int(n) : at)];
        for (size_t i = 0; i < targets_.size(); ++i)
            if (targets_[i].node == next) {
                focus_ = targets_[i].node;
                focusAt_ = int(i);
                away_.clear();
                sinceStep_ = 0;
                return true;
            }
    }
    return false;
}

int FocusSystem::focusIndex() const {
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].node == focus_.get()) return int(i);
    return -1;
}

void FocusSystem::moveBy(int steps) {
    sinceStep_ = 0;
    if (targets_.empty()) return;
    if (!away_.empty()) {
        const std::vector<Node*> order = std::move(away_);
        if (goOnAfter(order, awayAt_, steps)) return;
    }
    const int n = int(targets_.size());
    const int from = std::max(focusIndex(), 0);
    focusAt_ = ((from + steps) % n + n) % n;
    focus_ = targets_[size_t(focusAt_)].node;
}

void FocusSystem::tap(Vec2 at) {
    gesture_.push_back({Step::Down, at});
    gesture_.push_back({Step::Up, at});
}

void FocusSystem::dragTo(Vec2 from, Vec2 to) {
    gesture_.push_back({Step::Down, from});
    for (int i = 1; i <= kDragFrames; ++i)
        gesture_.push_back({Step::Move, from + (to - from) * (float(i) / kDragFrames)});
    for (int i = 0; i < kRestFrames; ++i) gesture_.push_back({Step::Move, to});
    gesture_.push_back({Step::Up, to});
}

void FocusSystem::choose() {
    const int i = focusIndex();
    if (i < 0) return;
    const FocusTarget& t = targets_[size_t(i)];
    sinceStep_ = 0;
    switch (t.kind) {
        case FocusTarget::Kind::Press:
            tap(t.place);
            break;
        case FocusTarget::Kind::Piece:
            if (held_.node.get() == t.node) {
                held_ = {};  // put back where it lies
            } else {
                held_ = {.node = t.node, .inWorld = t.inWorld};
                resumeAt_ = i;
                focus_.reset();  // the places come first
                focusAt_ = -1;
            }
            break;
        case FocusTarget::Kind::Place: {
            Node* piece = held_.node.get();
            std::string why;
            std::optional<Vec2> from = piece ? screenPlace(engine_, *piece, why) : std::nullopt;
            if (from) dragTo(*from, t.place);
            held_ = {};
            focus_.reset();
            focusAt_ = -1;
            break;
        }
    }
}

void FocusSystem::sendNextStep() {
    if (gesture_.empty()) return;
    const Step s = gesture_.front();
    gesture_.pop_front();
    InputQueue& q = engine_.inputQueue();
    switch (s.kind) {
        case Step::Down:
            q.pointerDown(s.at);
            ownPress_ = true;
            break;
        case Step::Move:
            q.pointerMove(s.at);
            break;
        case Step::Up:
            q.pointerUp(s.at);
            break;
    }
    sentFrame_ = frameCount();
}

void FocusSystem::deliverInput() {
    const InputState& in = engine_.input();
    if (in.pointerPressed) {
        if (ownPress_) {
            ownPress_ = false;
        } else {
            // A real finger: what was being sent is dropped, and without a chosen mode the highlight goes.
            gesture_.clear();
            held_ = {};
            if (settings_.mode == ScanMode::Off) shown_ = false;
        }
    }
    if (!gesture_.empty()) {
        sendNextStep();
        return;
    }
    if (!shown_ && in.keys == 0) return;
    if (gamesTurn()) return;

    const bool two = settings_.mode == ScanMode::TwoSwitches;
    const bool next = pressed(Key::Tab) || pressed(Key::Right) || pressed(Key::Down) ||
                      (two && pressed(settings_.moveSwitch));
    const bool back = pressed(Key::BackTab) || pressed(Key::Left) || pressed(Key::Up);
    const bool pick = two ? pressed(settings_.chooseSwitch) : pressed(Key::Enter) || pressed(Key::Space);

    if (!shown_) {
        if (!next && !back) return;
        shown_ = true;  // the first moving key shows the highlight where it starts
        // Not where it was while hidden: the target it was on is waited for no longer.
        focusAt_ = -1;
        away_.clear();
        refresh();
        return;
    }
    // The targets were gathered at the end of the last frame; they are gathered anew only when a key or the
    // scan acts on them, so a frame with the highlight shown walks the scene once, not twice.
    if (next || back) {
        refresh();
        moveBy(next ? 1 : -1);
    } else if (pick) {
        refresh();
        choose();
        sendNextStep();
    } else if (settings_.mode == ScanMode::OneSwitch) {
        if (targets_.empty()) refresh();  // none gathered yet since the settings or the scene changed
        if (targets_.empty()) return;
        if (!away_.empty()) return;  // the scan holds while the highlight waits for its target
        sinceStep_ += in.keys ? 0 : engine_.time().unscaledDeltaTime();
        if (sinceStep_ >= settings_.scanSeconds - 1e-6) {
            refresh();
            moveBy(1);
        }
    }
}

double FocusSystem::stillFor() const {
    if (!gesture_.empty()) return 0;
    if (shown_ && !away_.empty()) return std::max(0.0, kAwayWait - awayFor_) / engine_.time().slowdown();
    if (shown_ && settings_.mode == ScanMode::OneSwitch && !targets_.empty() && !gameTurn_)
        return std::max(0.0, settings_.scanSeconds - sinceStep_);
    return System::stillFor();
}

void FocusSystem::passStill(double realSeconds) {
    if (!away_.empty())
        awayFor_ += realSeconds * engine_.time().slowdown();
    else if (shown_ && settings_.mode == ScanMode::OneSwitch && !gameTurn_)
        sinceStep_ += realSeconds;
}

void FocusSystem::endFrame(double realDt) {
    if (!away_.empty()) awayFor_ += realDt * engine_.time().slowdown();
    if (!shown_) {
        hideRing();
        return;
    }
    refresh();
    showRing();
}

void FocusSystem::hideRing() {
    if (Node* ring = ring_.get())
        for (const auto& band : ring->children()) band->setActive(false);
}

void FocusSystem::showRing() {
    if (!ring_) {
        Node* root = ui::makeCanvas(engine_, "FocusRing", kRingOrder);
        engine_.keepAlive(root);
        for (const char* name : kBands) {
            Node* band = ui::makeRect(engine_, root, name, ui::fill());
            for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
                ui::Image* edge = ui::makeImage(engine_, band, side, ui::fill(), "");
                edge->raycastTarget = false;
                edge->node().get<ui::Rect>()->setAnchors({0, 0}, {0, 0});
                edge->node().get<ui::Rect>()->pivot = {0, 0};
            }
        }
        ring_ = root;
    }
    Node* root = ring_.get();
    const float unit = std::max(root->get<ui::Canvas>()->scaleFactor(), 1e-3f);
    const int at = focusIndex();
    const Node* heldNode = held_.node.get();
    const FocusTarget* heldTarget = nullptr;
    for (const FocusTarget& t : targets_)
        if (t.node == heldNode) heldTarget = &t;

    // A band of the given width from `inset` to `inset + width` outside the bounds.
    auto place = [&](Node* band, const ui::Bounds& b, float inset, Color colour) {
        band->setActive(true);
        const ui::Bounds in{b.min - Vec2{inset, inset}, b.max + Vec2{inset, inset}};
        const ui::Bounds out{in.min - Vec2{kRingWidth, kRingWidth}, in.max + Vec2{kRingWidth, kRingWidth}};
        const std::array<ui::Bounds, 4> sides = {
            ui::Bounds{{out.min.x, in.max.y}, out.max},
            ui::Bounds{out.min, {out.max.x, in.min.y}},
            ui::Bounds{{out.min.x, in.min.y}, {in.min.x, in.max.y}},
            ui::Bounds{{in.max.x, in.min.y}, {out.max.x, in.max.y}},
        };
        for (size_t i = 0; i < sides.size(); ++i) {
            Node* edge = band->child(i);
            auto* rect = edge->get<ui::Rect>();
            const Vec2 pos = sides[i].min / unit, size = sides[i].size() / unit;
            if (!(rect->anchoredPosition == pos)) rect->anchoredPosition = pos;
            if (!(rect->sizeDelta == size)) rect->sizeDelta = size;
            auto* image = edge->get<ui::Image>();
            if (!(image->color == colour)) image->color = colour;
        }
    };
    Node* bright = root->child(0);
    Node* ink = root->child(1);
    Node* heldBand = root->child(2);
    std::optional<ui::Bounds> on;
    if (Node* game = gameTurn_.get())
        on = screenBounds(engine_, *game);
    else if (at >= 0)
        on = targets_[size_t(at)].bounds;
    if (on) {
        place(bright, *on, kRingGap, colours_.bright);
        place(ink, *on, kRingGap + kRingWidth, colours_.ink);
    } else {
        bright->setActive(false);
        ink->setActive(false);
    }
    if (heldTarget && heldTarget->node != (at >= 0 ? targets_[size_t(at)].node : nullptr))
        place(heldBand, heldTarget->bounds, kRingGap, colours_.held);
    else
        heldBand->setActive(false);
}

}  // namespace eng
