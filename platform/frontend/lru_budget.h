#pragma once
// A cache bounded by the bytes of what it holds, least recently used first out. Used for rasterised art and
// rendered text, whose entries differ in size by orders of magnitude, so a count bound would be meaningless.

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

namespace eng::window {

template <class Key, class Value>
class LruBudget {
public:
    using Release = std::function<void(Value&)>;
    // Entries this says to keep are not evicted even over budget (the ones the current frame draws: evicting
    // them would only rasterise them again before the frame is out, every frame).
    using Keep = std::function<bool(const Value&)>;

    LruBudget(size_t budgetBytes, Release release, Keep keep = {})
        : budget_(budgetBytes), release_(std::move(release)), keep_(std::move(keep)) {}
    ~LruBudget() { clear(); }
    LruBudget(const LruBudget&) = delete;
    LruBudget& operator=(const LruBudget&) = delete;

    // The value, now the most recently used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Adds (or replaces) an entry, then evicts from the cold end until within budget, stopping at an entry
    // to keep. The newest entry is never evicted, even when alone it is over budget: the frame that asked for
    // it must be able to draw it.
    Value& put(const Key& key, Value value, size_t bytes) {
        erase(key);
        order_.push_front(Entry{key, std::move(value), bytes});
        index_[key] = order_.begin();
        used_ += bytes;
        while (used_ > budget_ && order_.size() > 1 && !(keep_ && keep_(order_.back().value))) evictColdest();
        return order_.front().value;
    }

    void erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        drop(it->second);
        index_.erase(it);
    }

    void clear() {
        for (auto& e : order_)
            if (release_) release_(e.value);
        order_.clear();
        index_.clear();
        used_ = 0;
    }

    // Visits entries from most to least recently used without touching their order.
    template <class F>
    void forEach(F&& f) const {
        for (auto& e : order_) f(e.key, e.value);
    }

    size_t usedBytes() const { return used_; }
    size_t budgetBytes() const { return budget_; }
    size_t size() const { return order_.size(); }

private:
    struct Entry {
        Key key;
        Value value;
        size_t bytes;
    };
    using Iter = typename std::list<Entry>::iterator;

    void drop(Iter it) {
        used_ -= it->bytes;
        if (release_) release_(it->value);
        order_.erase(it);
    }
    void evictColdest() {
        Iter last = std::prev(order_.end());
        index_.erase(last->key);
        drop(last);
    }

    size_t budget_;
    size_t used_ = 0;
    Release release_;
    Keep keep_;
    std::list<Entry> order_;
    std::map<Key, Iter> index_;
};

}  // namespace eng::window
