/*
 * Looks up what component classes have described about themselves and converts values for
 * operations run by name. Descriptions form a chain through their base pointers; lookups climb it
 * from the derived class, while field listing runs the other way. A global table maps names to
 * descriptions under a lock, and callers of an operation need convertArg first, because the stored
 * call expects the exact argument type.
 */
#include "platform/core/class_info.h"

#include <mutex>
#include <sstream>

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/services/float_text.h"

namespace eng {

std::string toString(const Value& v) {
    struct {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            // Stream formatting keeps six significant digits, so 1234567 reads 1.23457e+06, unlike
            // detail::text, which gives the shortest exact form.
            std::ostringstream s;
            s << f;
            return s.str();
        }
        std::string operator()(bool b) const { return b ? "yes" : "no"; }
        std::string operator()(const std::string& t) const { return t; }
    } visit;
    return std::visit(visit, v);
}

// The nearest class wins, so a derived field hides a base field of the same name. The pointer
// leads into the fields vector and holds only while that is not changed.
const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& f : c->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::operation(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& o : c->operations)
            if (o.name == n) return &o;
    return nullptr;
}

bool ClassInfo::is(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c->name == n) return true;
    return false;
}

void ClassInfo::forEachField(const std::function<void(const FieldInfo&)>& f) const {
    // A name used in both base and derived class is visited twice, since nothing is hidden here.
    if (base) base->forEachField(f);
    for (const auto& field : fields) f(field);
}

namespace {
struct ClassRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, const ClassInfo*> byName;
};
// Built on first use, so classes can register even during static initialisation.
ClassRegistry& classRegistry() {
    static ClassRegistry registry;
    return registry;
}
}  // namespace

void registerClass(const ClassInfo& info) {
    ClassRegistry& r = classRegistry();
    std::lock_guard lock(r.mutex);
    // Only the address is stored, so the description must outlive the table's use. For a repeated
    // name, emplace keeps the first entry.
    r.byName.emplace(info.name, &info);
}

const ClassInfo* findClass(std::string_view name) {
    ClassRegistry& r = classRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

bool convertArg(const Value& in, ArgKind kind, Value& out) {
    switch (kind) {
        case ArgKind::None:
            out = std::monostate{};
            return true;
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) {
                out = *i;
                return true;
            }
            if (auto* f = std::get_if<float>(&in)) {
                out = int(*f);
                // 3.0 passes as 3, but 2.5 is refused with 2 already written to out, so use out
                // only when the result is true.
                return *f == float(int(*f));
            }
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) {
                out = *f;
                return true;
            }
            if (auto* i = std::get_if<int>(&in)) {
                out = float(*i);
                return true;
            }
            return false;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) {
                out = *b;
                return true;
            }
            if (auto* i = std::get_if<int>(&in)) {
                out = *i != 0;
                return true;
            }
            return false;
        case ArgKind::Text:
            if (auto* t = std::get_if<std::string>(&in)) {
                out = *t;
                return true;
            }
            // An absent value is refused rather than turned into empty text; other kinds are
            // converted, so true becomes "yes".
            if (isNone(in)) return false;
            out = toString(in);
            return true;
    }
    return false;
}

namespace detail {
Node* nodeOf(Object* o) {
    if (!o) return nullptr;
    if (auto* n = dynamic_cast<Node*>(o)) return n;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->node();
    return nullptr;
}

std::string text(float v) { return shortestText(v); }

std::string tuple(std::initializer_list<float> parts) {
    std::string out = "(";
    for (float v : parts) {
        // Longer than the opening bracket means a part is already there, so the first gets no
        // comma.
        if (out.size() > 1) out += ", ";
        out += text(v);
    }
    return out + ")";
}
}  // namespace detail

}  // namespace eng
