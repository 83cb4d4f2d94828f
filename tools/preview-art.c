/* Rasterises SVG art exactly the way the app does (SDL2_image's sized SVG loader) and saves PNGs.
 *
 *   preview-art [-w WIDTH] OUTDIR FILE.svg...
 *
 * Each FILE.svg becomes OUTDIR/<name>.png. With -w the picture is scaled to that width, keeping its aspect
 * ratio; without it, it is drawn at its own size. Exits non-zero if any file fails to load, so a picture
 * the loader cannot read is caught before the app meets it.
 *
 * Build: gcc -O2 -o preview-art preview-art.c $(pkg-config --cflags --libs sdl2 SDL2_image)
 */
#include <SDL.h>
#include <SDL_image.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *base_name(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static int render(const char *path, const char *outdir, int width)
{
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw) {
        fprintf(stderr, "%s: %s\n", path, SDL_GetError());
        return 1;
    }
    /* A height of 0 lets the loader keep the aspect ratio. */
    SDL_Surface *surface = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!surface) {
        fprintf(stderr, "%s: %s\n", path, IMG_GetError());
        return 1;
    }

    char out[4096];
    const char *name = base_name(path);
    size_t stem = strlen(name);
    if (stem > 4 && strcmp(name + stem - 4, ".svg") == 0) {
        stem -= 4;
    }
    snprintf(out, sizeof out, "%s/%.*s.png", outdir, (int)stem, name);
    int failed = IMG_SavePNG(surface, out) != 0;
    if (failed) {
        fprintf(stderr, "%s: %s\n", out, IMG_GetError());
    } else {
        printf("%s %dx%d\n", out, surface->w, surface->h);
    }
    SDL_FreeSurface(surface);
    return failed;
}

int main(int argc, char **argv)
{
    int width = 0;
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "-w") == 0) {
        width = atoi(argv[2]);
        first = 3;
    }
    if (argc - first < 2) {
        fprintf(stderr, "usage: %s [-w WIDTH] OUTDIR FILE.svg...\n", argv[0]);
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
        return 1;
    }
    int failures = 0;
    for (int i = first + 1; i < argc; ++i) {
        failures += render(argv[i], argv[first], width);
    }
    IMG_Quit();
    return failures ? 1 : 0;
}
