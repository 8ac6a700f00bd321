// The page around the game: the loading bar, the address as the command line, the game's files
// (the twice-sized art only for a screen that shows it), the service worker that keeps the game
// offline, and the test hooks.
(function() {
  var status = document.getElementById('status');
  var fill = document.getElementById('fill');
  var loading = document.getElementById('loading');

  // ?seed=5&now=2025-01-02%2010:00:00 become --seed 5 --now "2025-01-02 10:00:00".
  var args = [];
  new URLSearchParams(location.search).forEach(function(value, key) {
    if (key === 'seed' || key === 'now') args.push('--' + key, value);
  });

  window.Module = {
    canvas: document.getElementById('klondike'),
    arguments: args,
    // Emscripten reports the download as "Downloading data... (done/total)".
    setStatus: function(text) {
      var got = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text);
      if (got) fill.style.width = (100 * got[1] / got[3]) + '%';
    },
    onFirstFrame: function() {
      window.klondikeFirstFrameAt = performance.now();
      loading.classList.add('gone');
    },
    onAbort: function(what) {
      status.textContent = 'The game stopped: ' + what;
      loading.classList.remove('gone');
    },
  };

  // Hooks for the browser tests: the headless runner's dump, where `press NAME` would tap,
  // whether every save is in IndexedDB, and the script time of the latest frames.
  window.klondikeDump = function() {
    return Module.UTF8ToString(Module._klondikeDump());
  };
  window.klondikeWidgetCentre = function(name) {
    var length = Module.lengthBytesUTF8(name) + 1;
    var buffer = Module._malloc(length);
    Module.stringToUTF8(name, buffer, length);
    var answer = JSON.parse(Module.UTF8ToString(Module._klondikeWidgetCentre(buffer)));
    Module._free(buffer);
    return answer;
  };
  window.klondikeSavesSettled = function() {
    return KlSaves.settled();
  };
  window.klondikeFrameTimes = function() {
    return KlHost.frameTimes.slice();
  };

  // The design (720 x 1280, or on its side in a landscape frame) fitted into the screen's
  // pixels: shown more than 1.1 times its size, the game draws from the twice-sized art, which
  // is then fetched with the rest; a smaller screen never fetches it.
  function showsTwiceSizedArt() {
    var ratio = window.devicePixelRatio || 1;
    var w = window.innerWidth * ratio, h = window.innerHeight * ratio;
    return Math.min(Math.max(w, h) / 1280, Math.min(w, h) / 720) > 1.1;
  }
  var scripts = ['klondike-data.js'];
  if (showsTwiceSizedArt()) scripts.push('klondike-2x-data.js');
  scripts.push('klondike.js');
  scripts.forEach(function(src) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;  // in this order, the packages' downloads joined before the game starts
    document.body.appendChild(script);
  });

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function(error) {
        console.warn('klondike: no offline copy (' + error + ')');
      });
    });
  }
})();
