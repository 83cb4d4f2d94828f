#pragma once
// Lifetime tracking for nodes and components. A Ref<T> reads as null once its object is gone, so a script
// that keeps a reference to a destroyed wall or a class-wide slot that points into a scene that was left
// never touches freed memory.

#include <cstdint>
#include <utility>

namespace eng {

struct Life {
    uint32_t refs = 1;
    bool alive = true;
};

class Object {
public:
    Object() : life_(new Life) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        life_->alive = false;
        release(life_);
    }
    Life* life() const { return life_; }

    static void retain(Life* l) {
        if (l) ++l->refs;
    }
    static void release(Life* l) {
        if (l && --l->refs == 0) delete l;
    }

private:
    Life* life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Through Object, so a script may have a field of its own named life.
    Ref(T* p) : ptr_(p), life_(p ? p->Object::life() : nullptr) { Object::retain(life_); }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { Object::retain(life_); }
    Ref(Ref&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)), life_(std::exchange(o.life_, nullptr)) {}
    Ref& operator=(Ref o) noexcept {
        std::swap(ptr_, o.ptr_);
        std::swap(life_, o.life_);
        return *this;
    }
    ~Ref() { Object::release(life_); }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    Life* life_ = nullptr;
};

}  // namespace eng
