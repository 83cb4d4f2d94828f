#pragma once
// The house look every game shares: the palette, the text style, and where the kit's pictures live.

#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/border.h"

namespace eng::kit {

// The twelve colours of the art, for what the code draws itself.
inline constexpr Color kSky = Color::rgb(0x5BC0F8);
inline constexpr Color kGrass = Color::rgb(0x6CCB4A);
inline constexpr Color kSun = Color::rgb(0xFFD43B);
inline constexpr Color kOrange = Color::rgb(0xFF9F2E);
inline constexpr Color kCoral = Color::rgb(0xFF6058);
inline constexpr Color kBerry = Color::rgb(0xF45BA6);
inline constexpr Color kPurple = Color::rgb(0x8D6BE8);
inline constexpr Color kTeal = Color::rgb(0x20C2B0);
inline constexpr Color kCream = Color::rgb(0xFFF4DC);
inline constexpr Color kBrown = Color::rgb(0xA8683F);
inline constexpr Color kNavy = Color::rgb(0x1E2A4A);  // the ink of every text on a light plate
inline constexpr Color kWhite = Color::rgb(0xFFFFFF);

// The dimming behind a panel.
inline constexpr Color kShade{0, 0, 0, 0.45f};

// The house text: bold navy in the one font of the app; the size in reference pixels.
struct TextStyle {
    float size = 48;
    Color color = kNavy;
    bool bold = true;
};

// A picture of the kit, `platform/kit/art/<name>.svg`: "button_round", "button_play", "button_panel",
// "panel", "title_banner".
std::string art(const std::string& name);
// How far in the corners of the kit's plates ("panel", "button_panel") reach, so that an image of one is
// drawn in nine parts at any size (ui::Image::border); none for any other picture. The kit's builders give it
// to the plates they make.
ui::Border plateBorder(std::string_view picture);
// The white glyph `platform/kit/art/icon_<name>.svg` for a round button: "back", "home", "pause", "quit",
// "restart", "resume", "settings", "sound_off", "sound_on", "web".
std::string icon(const std::string& name);

}  // namespace eng::kit
