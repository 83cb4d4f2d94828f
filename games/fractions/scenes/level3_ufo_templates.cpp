/*
 * Builds two linked node trees for each UFO question: the saucer, and a separate group with its
 * aliens. The saucer starts at its entry point beyond the screen, with its lights, display, fire
 * and window heads switched off. Its script receives the heads, the alien group and the clip of
 * the spoken question, so whoever holds a saucer can reach the whole question through it. Both
 * trees of a question carry the same number, such as UFO01 and Aliens01.
 */
#include "games/fractions/scenes/level3_ufo_templates.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "games/fractions/on_click_aliens_script.h"
#include "games/fractions/scenes/ui_parts.h"
#include "games/fractions/ufo_questions.h"
#include "games/fractions/ufo_script.h"
#include "platform/anim/animation_player.h"
#include "platform/audio/audio.h"
#include "platform/ui/rect.h"

namespace fractions {

namespace {

using parts::worldElement;

constexpr const char* kArt = "games/fractions/art/";
constexpr float kAlienSpacing = 300;
// The heads sit in the dome's three windows.
constexpr eng::Vec2 kHeads[3] = {{-92, 96}, {0, 118}, {92, 96}};
constexpr float kHeadSize = 78;
// Neighbours in a row differ in colour; the colour follows the place in the row, never the answer.
constexpr const char* kAlienPictures[] = {"alien", "alien_teal", "alien_pink"};

std::string art(const char* name) { return std::string(kArt) + name + ".svg"; }

// A slow rock from side to side while the UFO flies and hovers; it stops for the take-off.
eng::AnimClipRef hoverClip() {
    // The z angle swings to 3 at t = 0.25 and to -3 at t = 0.75. Only the rotation is set, so the
    // clip doesn't disturb the position while the UFO flies.
    return eng::makeSampledClip("Hover", 30, 60, [](eng::Node& n, float t) {
        n.setLocalEulerAngles({0, 0, 3 * std::sin(t * 2 * 3.14159265f)});
    });
}

// Returns the node it switches off, so the call can wrap an expression, as it does for the heads.
eng::Node* hidden(eng::Node* n) {
    n->setActive(false);
    return n;
}

// Must run before other children are added to the UFO, since the indices come from the order of
// creation; the heads therefore follow from index 3.
void ufoParts(eng::Engine& e, eng::Node* ufo, const UfoQuestion& q) {
    // Children by index: 0 lights, 1 display, 2 fire.
    eng::Node* lights = worldElement(e, "Lights", ufo, {0, 0}, kUfoSize);
    parts::picture(lights, art("ufo_lights"));
    hidden(lights);

    eng::Node* display = worldElement(e, "NumberDisplay", ufo, {0, -38}, {150, 84});
    parts::picture(display, art("ufo_display"));
    auto* label =
        parts::text(worldElement(e, "Fraction", display, {0, 0}, {130, 70}), q.fraction, 50, parts::kCream);
    label->wrap = false;
    // Switching off the display also hides the fraction, which is its child.
    hidden(display);

    // The centre lies at -165 - 70 = -235 and half the height is 95, so the flames reach up to
    // -140 and overlap the saucer's bottom edge by 25.
    eng::Node* fire = worldElement(e, "Fire", ufo, {0, -kUfoSize.y / 2 - 70}, {260, 190});
    parts::picture(fire, art("ufo_fire"));
    hidden(fire);
}

eng::Node* alienGroup(eng::Engine& e, size_t number, const UfoQuestion& q) {
    char name[32];
    std::snprintf(name, sizeof name, "Aliens%02zu", number);
    eng::Node* group = e.createTemplate(name);
    group->add<eng::ui::Rect>()->stretch();
    // Centres the row whatever its length: 4 aliens stand at -450, -150, 150 and 450, and 3 at
    // -300, 0 and 300.
    const float left = -kAlienSpacing * float(q.aliens.size() - 1) / 2;
    for (size_t i = 0; i < q.aliens.size(); ++i) {
        const AlienFace& face = q.aliens[i];
        eng::Node* alien = worldElement(e, "Alien " + std::to_string(i + 1), group,
                                        {left + kAlienSpacing * float(i), kAlienRowY}, kAlienSize);
        alien->setTag(face.correct ? "correct" : "wrong");
        // The pictures repeat after three, so a fourth alien looks like the first. The picture
        // takes hits because the alien is what the player taps.
        parts::picture(alien, art(kAlienPictures[i % std::size(kAlienPictures)]), true);
        alien->add<OnClickAliensScript>();
        // The tummy plate of the picture, a little below its middle.
        eng::Node* plate = worldElement(e, "Fraction", alien, {0, -44}, {110, 60});
        auto* label = parts::text(plate, face.fraction, std::strlen(face.fraction) > 4 ? 34 : 40);
        label->wrap = false;
        // Both inactive and at scale 0: to appear, an alien must be activated and also grown.
        alien->setLocalScale({0, 0, 0});
        hidden(alien);
    }
    return group;
}

eng::Node* ufo(eng::Engine& e, size_t number, const UfoQuestion& q) {
    char name[32];
    std::snprintf(name, sizeof name, "UFO%02zu", number);
    eng::Node* u = e.createTemplate(name);
    auto* r = u->add<eng::ui::Rect>();
    r->anchoredPosition = kUfoFrom;
    r->sizeDelta = kUfoSize;
    // A template root isn't made by worldElement, so the rectangle and the node position are both
    // set here to the same point.
    u->setLocalPosition({kUfoFrom.x, kUfoFrom.y, 0});
    parts::picture(u, art("ufo"));
    ufoParts(e, u, q);

    auto* script = u->add<UFOScript>();
    for (size_t k = 0; k < 3; ++k) {
        eng::Node* head =
            worldElement(e, "Head " + std::to_string(k + 1), u, kHeads[k], {kHeadSize, kHeadSize});
        parts::picture(head, art("alien_head"));
        // Index k in the script's list is window k, counted from the left.
        script->alienHeads.emplace_back(hidden(head));
    }
    script->AlienPrefab = alienGroup(e, number, q);
    script->currSpeechAudio = eng::loadClip(e, kLevel3Sounds, q.clip);
    u->add<eng::AnimationPlayer>(hoverClip());
    return u;
}

}  // namespace

std::vector<eng::Ref<eng::Node>> buildUfoTemplates(eng::Engine& e) {
    std::vector<eng::Ref<eng::Node>> out;
    size_t n = 0;
    for (const UfoQuestion& q : ufoQuestions()) out.emplace_back(ufo(e, ++n, q));
    return out;
}

}  // namespace fractions
