/*
 * Finds a component by class name and position, and reads one of its values by field name.
 * findComponent yields a component that readField can take; readField asks the class's own
 * description first and falls back on the table of extra readings. engineField needs no component,
 * as it answers for a whole engine system. Nothing here keeps state between calls.
 */
#include "platform/scenario/component_fields.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace eng {

namespace {

// Readings a class does not describe as fields but a scenario needs, by class and field name.
struct ExtraReading {
    const char* className;  // "" for every component
    const char* field;
    Value (*read)(const Component&);
};

// A row's read casts straight to its class without a check of its own, so className must name that
// class or one derived from it. readField tests the class before it calls read.
const ExtraReading kExtraReadings[] = {
    {"", "enabled", [](const Component& c) { return Value(c.enabled()); }},
    {"Image", "alpha", [](const Component& c) { return Value(static_cast<const ui::Image&>(c).color.a); }},
    {"Image", "fill", [](const Component& c) { return Value(static_cast<const ui::Image&>(c).fillAmount); }},
};

}  // namespace

Component* findComponent(Engine& engine, Node* on, const std::string& className, size_t k) {
    if (on) {
        // The && stops before k-- on any other class, so k counts matches only: with k = 1 the
        // first match leaves 0 and the second is returned.
        for (auto& c : on->components())
            if (c->classInfo().is(className) && k-- == 0) return c.get();
        return nullptr;
    }
    if (Behaviour* b = engine.findBehaviour(className, k)) return b;
    for (Node* n : engine.nodes()) {
        if (!n || !n->activeInScene()) continue;
        for (auto& c : n->components())
            if (!c->isBehaviour() && c->classInfo().is(className) && k-- == 0) return c.get();
    }
    return nullptr;
}

std::optional<std::string> readField(const Component& c, const FieldPath& f, Value& out) {
    const ClassInfo& info = c.classInfo();
    if (const FieldInfo* field = info.field(f.field)) {
        if (field->kind == FieldKind::Plain && field->read) {
            out = field->read(c);
            return std::nullopt;
        }
        if (field->kind == FieldKind::Clip && field->clip) {
            out = Value(field->clip(c, 0).name());
            return std::nullopt;
        }
        return "expected " + f.text + " to be a plain value, found a reference or list";
    }
    // Reached only when the class describes no field of this name, so a described field hides an
    // extra reading with the same name.
    for (const ExtraReading& r : kExtraReadings) {
        if (f.field == r.field && (*r.className == 0 || info.is(r.className))) {
            out = r.read(c);
            return std::nullopt;
        }
    }
    return "expected " + f.className + " to have a field " + f.field + ", found none";
}

bool engineField(Engine& engine, const std::string& className, const std::string& field, Value& out) {
    if (className == "Audio" && field == "masterVolume") {
        out = Value(engine.system<Audio>().masterVolume());
        return true;
    }
    return false;
}

}  // namespace eng
