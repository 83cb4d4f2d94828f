#pragma once
// What a component class tells the engine about itself: its name, its fields and the operations that can be
// run by name. One description serves copying (references into a template are remapped into the copy),
// scenario files (`@Class.field`, `expect field`), buttons and diagnostics.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/value.h"

namespace eng {

class Component;
class Node;
class Routine;
// Starts a routine owned by the component (defined with the routine runner).
void startRoutineOn(Component& owner, Routine&& routine);

// Maps objects of a template to their counterparts in a copy.
class Remap {
public:
    void add(const Object* from, Object* to) { map_[from] = to; }
    Object* find(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class T>
    void apply(Ref<T>& ref) const {
        if (T* p = ref.get())
            if (Object* q = find(p)) ref = static_cast<T*>(q);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

enum class FieldKind { Plain, Reference, ReferenceList, Clip, ClipList, Other };

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    // A class-wide field (a static of the class): one value for every instance, readable without one.
    bool classWide = false;
    std::function<Value()> readWide;
    // Plain fields: the value, for scenario checks and diagnostics.
    std::function<Value(const Component&)> read;
    // Reference fields and lists: the node that element i refers to (a component's node for a component).
    std::function<Node*(const Component&, size_t)> node;
    std::function<size_t(const Component&)> count;
    std::function<void(Component&, const Remap&)> remap;
    // Clip fields and lists: clip i.
    std::function<Clip(const Component&, size_t)> clip;
};

enum class ArgKind { None, Int, Float, Bool, Text };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

class ClassInfo {
public:
    std::string name;
    const ClassInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Behaviours: the class (or a base below Behaviour) has its own per-frame step.
    bool stepsEachFrame = false;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
    // True when this class is `n` or derives from a class so named.
    bool is(std::string_view n) const;
    // Every field of this class and its bases, bases first.
    void forEachField(const std::function<void(const FieldInfo&)>& f) const;
};

// Every component class whose description has been built, by name, so a class-wide field can be read when
// no instance of its class is alive.
void registerClass(const ClassInfo& info);
const ClassInfo* findClass(std::string_view name);

// Converts a Value to the argument type an operation takes; false if it cannot.
bool convertArg(const Value& in, ArgKind kind, Value& out);

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {
    using Target = T;
};
Node* nodeOf(Object* o);
// "(1, 0.5)": the components in their shortest exact form, so that a scenario can compare them as text.
std::string tuple(std::initializer_list<float> parts);
std::string text(float v);
inline std::string text(double v) { return text(float(v)); }
inline std::string text(int v) { return std::to_string(v); }
inline std::string text(bool v) { return v ? "true" : "false"; }
inline std::string text(const std::string& v) { return v; }
template <class T>
struct IsPlainList : std::false_type {};
template <class E>
struct IsPlainList<std::vector<E>>
    : std::bool_constant<std::is_same_v<E, int> || std::is_same_v<E, float> || std::is_same_v<E, double> ||
                         std::is_same_v<E, bool> || std::is_same_v<E, std::string>> {};
// What a field may be: a value a scenario can read (a number, bool, string, enum, Vec2, Vec3, Color, or a
// list of plain values, read as text), a clip or list of clips, or a reference or list of references, which a
// copy remaps. Anything else (a raw pointer, a map, a struct) could be neither read nor remapped, so it does
// not compile.
template <class F>
concept FieldType = IsRef<F>::value || IsRefVector<F>::value || IsPlainList<F>::value || std::is_enum_v<F> ||
    std::is_same_v<F, Clip> || std::is_same_v<F, std::vector<Clip>> || std::is_same_v<F, int> ||
    std::is_same_v<F, float> || std::is_same_v<F, double> || std::is_same_v<F, bool> ||
    std::is_same_v<F, std::string> || std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> ||
    std::is_same_v<F, Color>;
// A class-wide field is a plain value or a reference; a raw pointer (a class's slot for its instance, say)
// could not be read, so it does not compile.
template <class F>
concept ClassWideFieldType =
    IsRef<F>::value || std::is_enum_v<F> || std::is_same_v<F, int> || std::is_same_v<F, float> ||
    std::is_same_v<F, double> || std::is_same_v<F, bool> || std::is_same_v<F, std::string>;
template <class A>
constexpr ArgKind argKind() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::Text;
    else
        static_assert(sizeof(D) == 0, "operations take at most one int, float, bool or string");
}
}  // namespace detail

// Filled in by a class's static `describe(Describe<T>&)`.
template <class T>
class Describe {
public:
    explicit Describe(ClassInfo& info) : info_(info) {}

    Describe& name(std::string n) {
        info_.name = std::move(n);
        return *this;
    }

    template <detail::FieldType F>
    Describe& field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (detail::IsRef<F>::value) {
            f.kind = FieldKind::Reference;
            f.count = [member](const Component& c) -> size_t { return self(c).*member ? 1 : 0; };
            f.node = [member](const Component& c, size_t) { return detail::nodeOf((self(c).*member).get()); };
            f.remap = [member](Component& c, const Remap& r) { r.apply(self(c).*member); };
        } else if constexpr (detail::IsRefVector<F>::value) {
            f.kind = FieldKind::ReferenceList;
            f.count = [member](const Component& c) { return (self(c).*member).size(); };
            f.node = [member](const Component& c, size_t i) -> Node* {
                auto& v = self(c).*member;
                return i < v.size() ? detail::nodeOf(v[i].get()) : nullptr;
            };
            f.remap = [member](Component& c, const Remap& r) {
                for (auto& ref : self(c).*member) r.apply(ref);
            };
        } else if constexpr (std::is_same_v<F, Clip>) {
            f.kind = FieldKind::Clip;
            f.count = [member](const Component& c) -> size_t { return self(c).*member ? 1 : 0; };
            f.clip = [member](const Component& c, size_t) { return self(c).*member; };
        } else if constexpr (std::is_same_v<F, std::vector<Clip>>) {
            f.kind = FieldKind::ClipList;
            f.count = [member](const Component& c) { return (self(c).*member).size(); };
            f.clip = [member](const Component& c, size_t i) {
                auto& v = self(c).*member;
                return i < v.size() ? v[i] : Clip();
            };
        } else if constexpr (std::is_same_v<F, int> || std::is_same_v<F, float> || std::is_same_v<F, bool> ||
                             std::is_same_v<F, std::string>) {
            f.kind = FieldKind::Plain;
            f.read = [member](const Component& c) { return Value(self(c).*member); };
        } else if constexpr (std::is_same_v<F, double>) {
            f.kind = FieldKind::Plain;
            f.read = [member](const Component& c) { return Value(float(self(c).*member)); };
        } else if constexpr (std::is_enum_v<F>) {
            f.kind = FieldKind::Plain;
            f.read = [member](const Component& c) { return Value(int(self(c).*member)); };
        } else if constexpr (std::is_same_v<F, Vec2>) {
            f.kind = FieldKind::Plain;
            f.read = [member](const Component& c) {
                const Vec2& v = self(c).*member;
                return Value(detail::tuple({v.x, v.y}));
            };
        } else if constexpr (std::is_same_v<F, Vec3>) {
            f.kind = FieldKind::Plain;
            f.read = [member](const Component& c) {
                const Vec3& v = self(c).*member;
                return Value(detail::tuple({v.x, v.y, v.z}));
            };
        } else if constexpr (std::is_same_v<F, Color>) {
            f.kind = FieldKind::Plain;
            f.read = [member](const Component& c) {
                const Color& v = self(c).*member;
                return Value(detail::tuple({v.r, v.g, v.b, v.a}));
            };
        } else if constexpr (detail::IsPlainList<F>::value) {
            f.kind = FieldKind::Plain;
            f.read = [member](const Component& c) {
                std::string out = "[";
                for (const auto& e : self(c).*member) {
                    if (out.size() > 1) out += ", ";
                    out += detail::text(e);
                }
                return Value(out + "]");
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A class-wide field: `.field("i", &TouchScript::i)` for a static member. Plain values are read like
    // instance fields; a class-wide reference is followed from any instance and never remapped by copies.
    template <detail::ClassWideFieldType F>
    Describe& field(std::string name, F* global) {
        FieldInfo f;
        f.name = std::move(name);
        f.classWide = true;
        if constexpr (detail::IsRef<F>::value) {
            f.kind = FieldKind::Reference;
            f.count = [global](const Component&) -> size_t { return *global ? 1 : 0; };
            f.node = [global](const Component&, size_t) { return detail::nodeOf(global->get()); };
        } else if constexpr (std::is_same_v<F, int> || std::is_same_v<F, float> || std::is_same_v<F, bool> ||
                             std::is_same_v<F, std::string> || std::is_same_v<F, double> ||
                             std::is_enum_v<F>) {
            f.kind = FieldKind::Plain;
            f.readWide = [global] {
                if constexpr (std::is_same_v<F, double>)
                    return Value(float(*global));
                else if constexpr (std::is_enum_v<F>)
                    return Value(int(*global));
                else
                    return Value(*global);
            };
            f.read = [read = f.readWide](const Component&) { return read(); };
        } else {
            static_assert(sizeof(F) == 0,
                          "a class-wide field is a Ref or an int, float, double, bool, string or enum");
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    Describe& op(std::string name, void (T::*fn)()) {
        info_.operations.push_back(
            {std::move(name), ArgKind::None, [fn](Component& c, const Value&) { (self(c).*fn)(); }});
        return *this;
    }
    template <class A>
    Describe& op(std::string name, void (T::*fn)(A)) {
        using D = std::decay_t<A>;
        info_.operations.push_back({std::move(name), detail::argKind<A>(),
                                    [fn](Component& c, const Value& v) { (self(c).*fn)(std::get<D>(v)); }});
        return *this;
    }
    // Operations whose return value callers ignore (routines started by name, counters).
    template <class R>
    Describe& op(std::string name, R (T::*fn)()) requires(!std::is_void_v<R>) {
        info_.operations.push_back({std::move(name), ArgKind::None, [fn](Component& c, const Value&) {
                                        if constexpr (std::is_same_v<R, Routine>)
                                            startRoutineOn(c, (self(c).*fn)());
                                        else
                                            (void)(self(c).*fn)();
                                    }});
        return *this;
    }

private:
    static T& self(Component& c) { return static_cast<T&>(c); }
    static const T& self(const Component& c) { return static_cast<const T&>(c); }
    ClassInfo& info_;
};

}  // namespace eng
