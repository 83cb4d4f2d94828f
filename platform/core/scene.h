#pragma once
// Scenes: builders registered by name in a catalogue, ordered by a build list. A load replaces the scene at
// the end of the frame; only kept-alive nodes survive it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;
class Log;

// Builds a scene's nodes, components and templates into the engine.
using SceneBuilder = std::function<void(Engine&)>;

class SceneCatalogue {
public:
    void add(std::string name, SceneBuilder builder);
    bool has(std::string_view name) const;
    const SceneBuilder* builder(std::string_view name) const;
    // The build list: the scenes in load-by-position order. Names without a builder are dropped, so a game
    // that does not exist yet is simply not in the list.
    void setBuildList(const std::vector<std::string>& names);
    const std::vector<std::string>& buildList() const { return buildList_; }
    std::optional<int> position(std::string_view name) const;
    std::vector<std::string> names() const;

    // Runs before every scene's builder, after the scene before it is gone: the app's own setup from its
    // stored settings. `first` on an engine's first load.
    using LoadHook = std::function<void(Engine&, bool first)>;
    void setBeforeLoad(LoadHook hook) { beforeLoad_ = std::move(hook); }
    const LoadHook& beforeLoad() const { return beforeLoad_; }

    // Whether the files a scene reads are at hand. Where they arrive while the app runs (a page fetches each
    // game's data when it is first wanted) the gate answers false until they are in, and a requested load
    // waits for them, the scene before it still running. Without a gate every scene is ready.
    using DataGate = std::function<bool(std::string_view scene)>;
    void setDataGate(DataGate gate) { dataGate_ = std::move(gate); }
    bool dataReady(std::string_view scene) const { return !dataGate_ || dataGate_(scene); }

private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    LoadHook beforeLoad_;
    DataGate dataGate_;
    std::vector<std::string> buildList_;
};

class SceneManager {
public:
    SceneManager(SceneCatalogue& catalogue, Log& log) : catalogue_(catalogue), log_(log) {}

    // Requests a load, carried out at the end of the frame. An unknown name or position writes one log line
    // and the current scene stays.
    bool load(std::string_view name);
    bool load(int position);
    void reload() { load(current_); }

    const std::string& currentName() const { return current_; }
    // Position of the running scene in the build list, or -1.
    int currentPosition() const;
    const SceneCatalogue& catalogue() const { return catalogue_; }
    bool loadPending() const { return pending_.has_value(); }
    const std::optional<std::string>& pending() const { return pending_; }

private:
    friend class Engine;
    SceneCatalogue& catalogue_;
    Log& log_;
    std::string current_;
    std::optional<std::string> pending_;
};

}  // namespace eng
