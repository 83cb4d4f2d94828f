/*
 * Turns the written form of a node query into a NodeQuery, and searches the engine's nodes for
 * what it describes. Parsing never touches the engine, so a malformed query is told apart from one
 * that matches nothing. findNode and findAllNodes lean on each other: names, paths and tags are
 * gathered by findAllNodes and findNode picks one by index, while behaviours, fields and buttons
 * are resolved by findNode and findAllNodes wraps the result. A new kind must be answered directly
 * by one of the two, or they would call each other without end.
 */
#include "platform/scenario/node_query.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/runtime/decimal.h"
#include "platform/scenario/ui_lookup.h"
#include "platform/services/log.h"

namespace eng {

namespace {

// Plain ASCII ranges, so the answer does not depend on the locale.
bool isIdentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads an identifier at `pos`; empty when there is none.
std::string_view readIdent(std::string_view text, size_t& pos) {
    size_t start = pos;
    while (pos < text.size() && isIdentChar(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// Reads "[digits]" at `pos` if there is one. False when a '[' is there but not a well-formed index.
bool readIndex(std::string_view text, size_t& pos, std::optional<size_t>& index) {
    // No '[' is a success that leaves index and pos untouched, so a caller can tell an absent
    // index from [0]. On failure pos does not move either.
    if (pos >= text.size() || text[pos] != '[') return true;
    size_t close = text.find(']', pos);
    if (close == std::string_view::npos) return false;
    auto n = parseUnsigned(text.substr(pos + 1, close - pos - 1));
    // A sign is refused here, so [+1] is not taken as another spelling of [1].
    if (!n || text[pos + 1] == '+') return false;
    index = size_t(*n);
    pos = close + 1;
    return true;
}

// Splits a trailing "[k]" off a name, path or tag.
bool splitTrailingIndex(std::string_view& text, size_t& index, std::string& error) {
    if (text.empty() || text.back() != ']') return true;
    // The last '[' is taken, so earlier brackets stay in the name: 'Slot[x][0]' is the first node
    // called 'Slot[x]', whereas 'Slot[x]' alone is an error because x is no index.
    size_t open = text.rfind('[');
    if (open == std::string_view::npos) {
        error = "']' without '['";
        return false;
    }
    size_t pos = open;
    std::optional<size_t> k;
    // The index must also end the text: in 'a[1]]' it closes one character early and is refused.
    if (!readIndex(text, pos, k) || pos != text.size()) {
        error = "the index in '" + shownWord(text.substr(open)) + "' must be a whole number from 0";
        return false;
    }
    index = *k;
    text = text.substr(0, open);
    return true;
}

// "Class", "Class[k]", then ".field" and "[j]" when allowed. Fills `path`; returns false with `error`.
bool parseClassRef(std::string_view text, bool allowField, bool needField, bool allowElement, FieldPath& path,
                   std::string& error) {
    // Each part is read from where the last one stopped: 'Board[1].cells[2]' gives class Board,
    // index 1, field cells and element 2.
    size_t pos = 0;
    path.className = std::string(readIdent(text, pos));
    if (path.className.empty()) {
        error = "a class name is missing";
        return false;
    }
    std::optional<size_t> k;
    if (!readIndex(text, pos, k)) {
        error = "the index after '" + path.className + "' must be [k], a whole number from 0";
        return false;
    }
    path.classIndex = k.value_or(0);
    // A part that is not allowed is not consumed, so it is reported as unexpected text by the
    // check for leftovers below.
    if (pos < text.size() && text[pos] == '.' && allowField) {
        ++pos;
        path.field = std::string(readIdent(text, pos));
        if (path.field.empty()) {
            error = "a field name is missing after '.'";
            return false;
        }
        if (allowElement && !readIndex(text, pos, path.element)) {
            error = "the element after '" + path.field + "' must be [j], a whole number from 0";
            return false;
        }
    }
    if (pos != text.size()) {
        error = "unexpected '" + shownWord(text.substr(pos)) + "'";
        return false;
    }
    if (needField && path.field.empty()) {
        error = "expected Class.field";
        return false;
    }
    return true;
}

// The null test matters, as the engine's node list is not assumed to be free of null entries.
bool found(const Node* n) { return n && n->activeInScene(); }

// `at` has already matched the step before `step`, so callers start at 1. An inactive child ends
// its branch, and equally named siblings are each followed, so one start can give several matches.
void walkPath(Node& at, const std::vector<std::string>& steps, size_t step, std::vector<Node*>& out) {
    if (step == steps.size()) {
        if (std::find(out.begin(), out.end(), &at) == out.end()) out.push_back(&at);
        return;
    }
    for (auto& child : at.children())
        if (child->name() == steps[step] && found(child.get())) walkPath(*child, steps, step + 1, out);
}

// The behaviour a @Class or @Class.field query starts from.
Behaviour* queryBehaviour(Engine& engine, const std::string& className, size_t k, std::string& problem) {
    // The problem is worded to follow 'found', as in 'no live Quiz[2]'.
    Behaviour* b = engine.findBehaviour(className, k);
    if (!b) problem = "no live " + classLabel(className, k);
    return b;
}

}  // namespace

std::string classLabel(const std::string& className, size_t k) {
    std::string out = className;
    if (k > 0) {
        out += '[';
        out += std::to_string(k);
        out += ']';
    }
    return out;
}

std::optional<NodeQuery> parseNodeQuery(std::string_view text, std::string& error) {
    NodeQuery q;
    q.text = std::string(text);
    auto bad = [&](const std::string& why) -> std::optional<NodeQuery> {
        error = "bad node '" + shownWord(q.text) + "': " + why;
        return std::nullopt;
    };
    if (text.empty()) return bad("it is empty");

    // Prefixes are tried before plain names, so a node whose name itself begins with 'tag:',
    // 'button:' or '@' cannot be reached by that name.
    if (text.starts_with("tag:")) {
        q.kind = NodeQuery::Kind::Tag;
        std::string_view rest = text.substr(4);
        std::string why;
        if (!splitTrailingIndex(rest, q.index, why)) return bad(why);
        if (rest.empty()) return bad("the tag is missing");
        q.tag = std::string(rest);
        return q;
    }

    if (text.starts_with("button:")) {
        q.kind = NodeQuery::Kind::Button;
        std::string_view rest = text.substr(7);
        // Only the first colon splits, so an argument may hold colons of its own:
        // 'button:Quiz.Answer:3:1' binds Quiz.Answer with the argument '3:1'. Without a colon,
        // substr(0, npos) takes the whole rest.
        size_t colon = rest.find(':');
        std::string_view binding = rest.substr(0, colon);
        size_t dot = binding.find('.');
        if (dot == std::string_view::npos) return bad("expected button:Class.Operation");
        size_t pos = 0;
        std::string_view cls = binding.substr(0, dot);
        // Reading an identifier and then asking whether it reached the end checks that the whole
        // word is one; a space or a second dot fails here or in the same test on the operation.
        if (readIdent(cls, pos).empty() || pos != cls.size()) return bad("expected a class name before '.'");
        std::string_view opText = binding.substr(dot + 1);
        pos = 0;
        if (readIdent(opText, pos).empty() || pos != opText.size())
            return bad("expected an operation name after '.'");
        q.className = std::string(cls);
        q.operation = std::string(opText);
        if (colon != std::string_view::npos) {
            if (colon + 1 == rest.size()) return bad("the argument after ':' is missing");
            q.argument = std::string(rest.substr(colon + 1));
        }
        return q;
    }

    if (text.front() == '@') {
        FieldPath path;
        std::string why;
        // Here the field is optional and may carry an element; whether one was given decides the
        // kind below.
        if (!parseClassRef(text.substr(1), true, false, true, path, why)) return bad(why);
        q.className = path.className;
        q.classIndex = path.classIndex;
        q.field = path.field;
        q.element = path.element;
        q.kind = q.field.empty() ? NodeQuery::Kind::Behaviour : NodeQuery::Kind::Field;
        return q;
    }

    std::string why;
    std::string_view rest = text;
    // The index is cut off before the path is split, so it counts matches of the whole path:
    // 'Panel/Row[2]' is the third match overall. In 'Panel[1]/Row' the brackets are simply part of
    // the first step's name.
    if (!splitTrailingIndex(rest, q.index, why)) return bad(why);
    if (rest.empty()) return bad("the name is missing");
    size_t start = 0;
    while (true) {
        size_t slash = rest.find('/', start);
        std::string_view step =
            rest.substr(start, slash == std::string_view::npos ? rest.npos : slash - start);
        // Catches a leading, doubled or trailing slash: after 'A/' start equals the length, which
        // substr accepts and answers with an empty step.
        if (step.empty()) return bad("a path step is empty");
        q.steps.emplace_back(step);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    q.kind = q.steps.size() == 1 ? NodeQuery::Kind::Name : NodeQuery::Kind::Path;
    return q;
}

std::optional<FieldPath> parseFieldPath(std::string_view text, bool allowElement, std::string& error) {
    FieldPath path;
    path.text = std::string(text);
    std::string why;
    // Unlike a node query beginning with '@', the field is required here, and [j] is refused
    // unless the caller allows it.
    if (!parseClassRef(text, true, true, allowElement, path, why)) {
        error = "bad field '" + shownWord(path.text) + "': " + why;
        return std::nullopt;
    }
    return path;
}

std::vector<Node*> findAllNodes(Engine& engine, const NodeQuery& q) {
    std::vector<Node*> out;
    switch (q.kind) {
        case NodeQuery::Kind::Name:
            for (Node* n : engine.nodes())
                if (found(n) && n->name() == q.steps[0]) out.push_back(n);
            break;
        case NodeQuery::Kind::Path:
            // Any active node with the first step's name may start the path, wherever it stands in
            // the tree; walkPath then goes only from parent to child.
            for (Node* n : engine.nodes())
                if (found(n) && n->name() == q.steps[0]) walkPath(*n, q.steps, 1, out);
            break;
        case NodeQuery::Kind::Tag:
            for (Node* n : engine.nodes())
                if (found(n) && n->tag() == q.tag) out.push_back(n);
            break;
        case NodeQuery::Kind::Behaviour:
        case NodeQuery::Kind::Field:
        case NodeQuery::Kind::Button:
            // These kinds give at most one node. The reason for a miss is dropped, so a caller
            // that needs it must use findNode.
            if (NodeLookup one = findNode(engine, q)) out.push_back(one.node);
            break;
    }
    return out;
}

NodeLookup findNode(Engine& engine, const NodeQuery& q) {
    NodeLookup result;
    switch (q.kind) {
        case NodeQuery::Kind::Name:
        case NodeQuery::Kind::Path:
        case NodeQuery::Kind::Tag: {
            std::vector<Node*> all = findAllNodes(engine, q);
            if (q.index < all.size()) {
                result.node = all[q.index];
            } else if (all.empty()) {
                // The two problems tell a wrong name from an index that is too high: with two
                // matches, [2] gives 'only 2 matches'.
                result.problem = "none";
            } else {
                result.problem =
                    "only " + std::to_string(all.size()) + (all.size() == 1 ? " match" : " matches");
            }
            return result;
        }
        case NodeQuery::Kind::Behaviour: {
            if (Behaviour* b = queryBehaviour(engine, q.className, q.classIndex, result.problem))
                result.node = &b->node();
            return result;
        }
        case NodeQuery::Kind::Field: {
            Behaviour* b = queryBehaviour(engine, q.className, q.classIndex, result.problem);
            if (!b) return result;
            // The checks run from the class to the node, so the problem names the first thing that
            // is wrong: no such field, not a reference, not a list, too few elements, empty,
            // inactive.
            const FieldInfo* f = b->classInfo().field(q.field);
            if (!f) {
                result.problem = q.className + " has no field " + q.field;
                return result;
            }
            if (f->kind != FieldKind::Reference && f->kind != FieldKind::ReferenceList) {
                result.problem = q.className + "." + q.field + " refers to no node";
                return result;
            }
            // An element is refused on a single reference even when it is [0], which is why it is
            // kept optional and not defaulted to 0 while parsing.
            if (q.element && f->kind != FieldKind::ReferenceList) {
                result.problem = q.className + "." + q.field + " is not a list";
                return result;
            }
            // A list field without [j] means its first element.
            size_t j = q.element.value_or(0);
            // The count is checked before node() is asked for element j, so node() gets only an
            // index within range.
            size_t count = f->count(*b);
            if (j >= count) {
                result.problem =
                    f->kind == FieldKind::ReferenceList
                        ? q.className + "." + q.field + " has " + std::to_string(count) + " elements"
                        : q.className + "." + q.field + " refers to nothing";
                return result;
            }
            Node* n = f->node(*b, j);
            if (!n) {
                result.problem = q.className + "." + q.field + " refers to nothing";
            } else if (!found(n)) {
                // An inactive node is a miss like any other, but it is named, so the reader can
                // see that the reference itself is set.
                result.problem = "'" + n->name() + "', which is not active";
            } else {
                result.node = n;
            }
            return result;
        }
        case NodeQuery::Kind::Button:
            return findButtonNode(engine, q);
    }
    return result;
}

}  // namespace eng
