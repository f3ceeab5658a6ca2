// JavaScript of the page that the game's code links by name.
mergeInto(LibraryManager.library, {
  // SDL's audio calls these from its own JavaScript, where the linker cannot see them.
  darksums_sdl_audio_support__deps: ['$autoResumeAudioContext', '$dynCall'],
  darksums_sdl_audio_support: function() {},
});
