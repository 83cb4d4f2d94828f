#pragma once
// When SDL's video starts on X11 it opens the X input method, which reads the locale's table of compose
// sequences: half a megabyte of text parsed at every launch, about 5 ms. The X library keeps the table it
// parsed in a cache folder when it is given one (XCOMPOSECACHE, or ~/.compose-cache when that exists) and
// maps the cache next time instead. Unless the user has chosen a folder, the app offers one in its own cache
// folder. The X library uses it only for a user other than root; what a key press types does not change.

namespace eng::window {

// Sets XCOMPOSECACHE for SDL's video to find, when it should; call before the video starts.
void offerComposeCache();

}  // namespace eng::window
