/* x11_tap TITLE X Y [DELAY_MS]: waits for the top-level window called TITLE, then taps (moves the pointer,
 * presses and releases the left button) at X, Y in that window's own pixels, through the X test extension,
 * exactly as a person's click arrives. Exits 1 when the window does not appear within ten seconds.
 *
 * The extension's two calls are declared here, so only its library (libXtst.so.6) is needed, not its
 * development headers. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern int XTestFakeMotionEvent(Display *dpy, int screen, int x, int y, unsigned long delay);
extern int XTestFakeButtonEvent(Display *dpy, unsigned int button, Bool is_press, unsigned long delay);

static Window find(Display *dpy, Window w, const char *title)
{
    char *name = NULL;
    if (XFetchName(dpy, w, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        if (same) {
            return w;
        }
    }
    Window root, parent, *kids = NULL;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(dpy, w, &root, &parent, &kids, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) {
            found = find(dpy, kids[i], title);
        }
        if (kids) {
            XFree(kids);
        }
    }
    return found;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: x11_tap TITLE X Y [DELAY_MS]\n");
        return 2;
    }
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "x11_tap: cannot open the display\n");
        return 1;
    }
    Window root = DefaultRootWindow(dpy), w = 0;
    for (int tries = 0; tries < 200 && !w; ++tries) {
        w = find(dpy, root, argv[1]);
        if (!w) {
            usleep(50 * 1000);
        }
    }
    if (!w) {
        fprintf(stderr, "x11_tap: no window called '%s'\n", argv[1]);
        return 1;
    }
    if (argc > 4) {
        usleep((useconds_t)atoi(argv[4]) * 1000);
    }
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(dpy, w, root, atoi(argv[2]), atoi(argv[3]), &rx, &ry, &child);
    XTestFakeMotionEvent(dpy, -1, rx, ry, 0);
    XSync(dpy, False);
    usleep(50 * 1000);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    usleep(80 * 1000);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return 0;
}
