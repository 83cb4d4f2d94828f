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

private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    LoadHook beforeLoad_;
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
