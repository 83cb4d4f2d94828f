/*
 * Holds the fixed catalogue of creatures and turns a display name into a lower-case key. The
 * table's order carries meaning: its entries stand in groups that open up as right answers add up,
 * so a new creature belongs inside the group where it should first appear. Names serve as
 * identities, and each wrong name is spelled exactly like another entry's own name.
 */
#include "games/turtle/creatures.h"

#include <cctype>

namespace turtle {

namespace {
// Slow enough that after the four speed-ups (0.3 each) the names stay in view for over 6 s once the zoom
// is back, before the creature is lost at the lane's end.
constexpr float kSea = 0.6f;
// Each kind has one speed, shared by its creatures. With four speed-ups of 0.3 added, the four
// speeds go from 0.6, 0.55, 0.5 and 0.45 to 1.8, 1.75, 1.7 and 1.65, so the kinds differ less and
// less as the game goes on.
constexpr float kPond = 0.55f;
constexpr float kLand = 0.5f;
constexpr float kLeaf = 0.45f;
}  // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid and callers share one unchanging copy. Each entry has four different wrong
// names, none of them its own; a name box is judged by its text, so a creature's own name among
// them would count as right. Renaming a creature means changing its name in the other entries'
// lists as well.
const std::vector<Creature>& creatures() {
    // Each creature: its name, kind and speed, and below them its wrong names.
    // clang-format off
    static const std::vector<Creature> all = {
        // The first creature of a game: five that look nothing alike.
        {"Green Sea Turtle", Kind::SeaTurtle, kSea,
         {"Giant Tortoise", "Box Turtle", "Monarch Caterpillar", "Leatherback Turtle"}},
        {"Giant Tortoise", Kind::Tortoise, kLand,
         {"Green Sea Turtle", "Box Turtle", "Woolly Bear Caterpillar", "Star Tortoise"}},
        {"Monarch Caterpillar", Kind::Caterpillar, kLeaf,
         {"Woolly Bear Caterpillar", "Green Sea Turtle", "Giant Tortoise", "Swallowtail Caterpillar"}},
        {"Box Turtle", Kind::PondTurtle, kPond,
         {"Giant Tortoise", "Green Sea Turtle", "Monarch Caterpillar", "Painted Turtle"}},
        {"Woolly Bear Caterpillar", Kind::Caterpillar, kLeaf,
         {"Monarch Caterpillar", "Box Turtle", "Giant Tortoise", "Silkworm"}},
        // After one right answer.
        {"Leatherback Turtle", Kind::SeaTurtle, kSea,
         {"Green Sea Turtle", "Star Tortoise", "Swallowtail Caterpillar", "Hawksbill Turtle"}},
        {"Star Tortoise", Kind::Tortoise, kLand,
         {"Leopard Tortoise", "Giant Tortoise", "Red-eared Slider", "Leatherback Turtle"}},
        {"Swallowtail Caterpillar", Kind::Caterpillar, kLeaf,
         {"Monarch Caterpillar", "Woolly Bear Caterpillar", "Leopard Tortoise", "Red-eared Slider"}},
        {"Red-eared Slider", Kind::PondTurtle, kPond,
         {"Box Turtle", "Painted Turtle", "Star Tortoise", "Swallowtail Caterpillar"}},
        {"Leopard Tortoise", Kind::Tortoise, kLand,
         {"Star Tortoise", "Giant Tortoise", "Leatherback Turtle", "Red-eared Slider"}},
        // After two.
        {"Hawksbill Turtle", Kind::SeaTurtle, kSea,
         {"Green Sea Turtle", "Leatherback Turtle", "Loggerhead Turtle", "Painted Turtle"}},
        {"Painted Turtle", Kind::PondTurtle, kPond,
         {"Red-eared Slider", "Spotted Turtle", "Box Turtle", "Hawksbill Turtle"}},
        {"Silkworm", Kind::Caterpillar, kLeaf,
         {"Monarch Caterpillar", "Swallowtail Caterpillar", "Woolly Bear Caterpillar", "Pancake Tortoise"}},
        {"Pancake Tortoise", Kind::Tortoise, kLand,
         {"Star Tortoise", "Leopard Tortoise", "Softshell Turtle", "Spotted Turtle"}},
        {"Spotted Turtle", Kind::PondTurtle, kPond,
         {"Painted Turtle", "Leopard Tortoise", "Red-eared Slider", "Silkworm"}},
        // After three.
        {"Loggerhead Turtle", Kind::SeaTurtle, kSea,
         {"Green Sea Turtle", "Hawksbill Turtle", "Snapping Turtle", "Olive Ridley Turtle"}},
        {"Snapping Turtle", Kind::PondTurtle, kPond,
         {"Softshell Turtle", "Box Turtle", "Loggerhead Turtle", "Sulcata Tortoise"}},
        {"Puss Moth Caterpillar", Kind::Caterpillar, kLeaf,
         {"Swallowtail Caterpillar", "Silkworm", "Hawk Moth Caterpillar", "Monarch Caterpillar"}},
        {"Sulcata Tortoise", Kind::Tortoise, kLand,
         {"Giant Tortoise", "Leopard Tortoise", "Pancake Tortoise", "Snapping Turtle"}},
        {"Softshell Turtle", Kind::PondTurtle, kPond,
         {"Pancake Tortoise", "Snapping Turtle", "Painted Turtle", "Loggerhead Turtle"}},
        // After four, and (with all the others) from six on.
        {"Olive Ridley Turtle", Kind::SeaTurtle, kSea,
         {"Green Sea Turtle", "Loggerhead Turtle", "Hawksbill Turtle", "Leatherback Turtle"}},
        {"Map Turtle", Kind::PondTurtle, kPond,
         {"Painted Turtle", "Red-eared Slider", "Spotted Turtle", "Box Turtle"}},
        {"Cabbage White Caterpillar", Kind::Caterpillar, kLeaf,
         {"Hawk Moth Caterpillar", "Silkworm", "Swallowtail Caterpillar", "Puss Moth Caterpillar"}},
        {"Hawk Moth Caterpillar", Kind::Caterpillar, kLeaf,
         {"Cabbage White Caterpillar", "Puss Moth Caterpillar", "Swallowtail Caterpillar",
          "Monarch Caterpillar"}},
    };
    // clang-format on
    return all;
}

// Letters and digits are kept in lower case, and a run of anything else becomes one underscore:
// "Red-eared Slider" gives "red_eared_slider". Separators at the front are dropped, but one at the
// end leaves a trailing underscore, so "Silkworm " would give "silkworm_". Names that differ only
// in case or punctuation share a key, and an empty name gives an empty key.
std::string artName(const std::string& name) {
    std::string out;
    for (char c : name) {
        // The cast is needed because the character functions are undefined for negative values,
        // which a plain char can hold for bytes outside ASCII.
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    return out;
}

}  // namespace turtle
