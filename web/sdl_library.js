// SDL's sound calls two functions of emcc's own library, which emcc's SDL port would pull in; linking SDL
// from its archive, the program asks for them through this one.
mergeInto(LibraryManager.library, {
    mg_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
    mg_sdl_needs: function () {},
});
