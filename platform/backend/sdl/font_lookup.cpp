#include "platform/backend/sdl/font_lookup.h"

#ifdef __EMSCRIPTEN__

#include "platform/core/assets.h"

namespace eng::window {

// A page has no font configuration to ask: the hub's data carries the fonts, at this place in its files.
FontFiles findAppFonts() {
    return {assetPath("fonts/Andika-Regular.ttf").string(), assetPath("fonts/Andika-Bold.ttf").string(),
            "Andika"};
}

}  // namespace eng::window

#else

#include <fontconfig/fontconfig.h>

#include <cctype>

namespace eng::window {

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The file of `family` at `weight`, or empty when the best match is another family (the font configuration
// always answers with something, so the family has to be checked).
std::string match(FcConfig* config, const char* family, int weight, bool exactWeight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (found) {
        FcChar8* gotFamily = nullptr;
        FcChar8* gotFile = nullptr;
        int gotWeight = 0;
        bool familyOk = FcPatternGetString(found, FC_FAMILY, 0, &gotFamily) == FcResultMatch &&
                        lower(reinterpret_cast<const char*>(gotFamily)) == lower(family);
        bool weightOk =
            !exactWeight ||
            (FcPatternGetInteger(found, FC_WEIGHT, 0, &gotWeight) == FcResultMatch && gotWeight >= weight);
        if (familyOk && weightOk && FcPatternGetString(found, FC_FILE, 0, &gotFile) == FcResultMatch)
            file = reinterpret_cast<const char*>(gotFile);
        FcPatternDestroy(found);
    }
    return file;
}

}  // namespace

FontFiles findAppFonts() {
    FontFiles out;
    if (!FcInit()) return out;
    FcConfig* config = FcConfigGetCurrent();
    for (const char* family : {"Andika", "DejaVu Sans"}) {
        out.regular = match(config, family, FC_WEIGHT_REGULAR, false);
        if (out.regular.empty()) continue;
        out.bold = match(config, family, FC_WEIGHT_BOLD, true);
        out.family = family;
        break;
    }
    // Only file names are kept, and nothing else in the app asks the font configuration anything.
    FcFini();
    return out;
}

}  // namespace eng::window

#endif
