// The page's side of the game, run before the game's own code: where it draws, where its lines
// go, and what the first touch unlocks.
Module.canvas = document.getElementById('canvas');

// The log's lines keep their level in the console; what the game prints (the bot's line) is a
// plain console line.
Module.print = function(text) {
  console.log(text);
};
Module.printErr = function(text) {
  if (text.startsWith('[error]')) console.error(text);
  else if (text.startsWith('[warning]')) console.warn(text);
  else console.log(text);
};

// Browsers keep audio locked and refuse full screen until a gesture: the first touch, click or
// key starts both where the browser allows.
(function() {
  const gestures = ['touchend', 'click', 'keydown'];
  function firstGesture() {
    gestures.forEach(function(type) {
      document.removeEventListener(type, firstGesture, true);
    });
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    const page = document.documentElement;
    if (page.requestFullscreen && !document.fullscreenElement)
      page.requestFullscreen({navigationUI: 'hide'}).catch(function() {});
  }
  gestures.forEach(function(type) {
    document.addEventListener(type, firstGesture, true);
  });
})();
