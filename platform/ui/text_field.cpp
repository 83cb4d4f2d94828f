/*
 * Edits UTF-8 text by whole characters, so neither the limit nor a rub-out splits a multi-byte
 * one. Enabling registers the field with the input queue and disabling takes it off; in between,
 * update hands the frame's text to type only if the queue picks this field. Both type and clear
 * end in show, which rewrites the label.
 */
#include "platform/ui/text_field.h"

#include "platform/core/engine.h"

namespace eng::ui {

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t characters(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += !continuation(c);
    return n;
}

}  // namespace

void TextField::onEnable() {
    engine().inputQueue().openTyping(this);
    show();
}

void TextField::onDisable() { engine().inputQueue().closeTyping(this); }

void TextField::update(float) {
    const InputState& in = engine().input();
    if (!in.text.empty() && engine().inputQueue().typesInto(this)) type(in.text);
}

void TextField::type(std::string_view utf8) {
    size_t count = characters(value);
    // Each pass takes a lead byte with its continuation bytes: for C3 A9 len is 2, yet count rises
    // by one.
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        size_t len = 1;
        while (i + len < utf8.size() && continuation(static_cast<unsigned char>(utf8[i + len]))) ++len;
        const bool control = lead < 0x20 || lead == 0x7F;
        if (utf8[i] == kRubOut && !value.empty()) {
            while (!value.empty() && continuation(static_cast<unsigned char>(value.back()))) value.pop_back();
            if (!value.empty()) value.pop_back();
            --count;
        } else if (!control && !continuation(lead)) {
            if (count >= size_t(maxCharacters)) break;
            value.append(utf8.substr(i, len));
            ++count;
        }
        i += len;
    }
    show();
}

void TextField::clear() {
    value.clear();
    show();
}

void TextField::show() {
    if (label) label->text = value + "|";
}

}  // namespace eng::ui
