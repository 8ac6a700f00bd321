// The page around the game: the loading bar, the address as the command line, the game's files
// (of the pictures painted at two sizes, the set the screen draws), the page's language and
// words (the game's), the word that the game is open in another tab, the browser's install offer
// for the settings' Install entry, the service worker that keeps the game offline and the notice
// of a new version, and the test hooks.
(function() {
  var status = document.getElementById('status');
  var fill = document.getElementById('fill');
  var loading = document.getElementById('loading');
  var update = document.getElementById('update');

  // The game's language and the page's words in it: kept from the last visit for the loading
  // screen, which shows before the game can say them.
  var WORDS = 'klondike-page-words';
  var elsewhereWords = {
    inUse: 'The game is open in another tab',
    takenOver: 'The game is now open in another tab; this one no longer saves',
    playHere: 'Play here',
  };
  function useWords(words) {
    document.documentElement.lang = words.lang;
    status.textContent = words.loading + '…';
    document.getElementById('update-text').textContent = words.newVersion;
    document.getElementById('update-reload').textContent = words.reload;
    if (words.inUse) elsewhereWords = words;
  }
  function gameWords() {
    var json = Module.UTF8ToString(Module._klondikePageWords());
    try {
      localStorage.setItem(WORDS, json);
    } catch (e) {
      // Storage refused (a private window): the next loading screen is in English.
    }
    useWords(JSON.parse(json));
  }
  try {
    var kept = localStorage.getItem(WORDS);
    if (kept) useWords(JSON.parse(kept));
  } catch (e) {
    // Nothing kept, or storage refused: the page's own English.
  }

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
      gameWords();
      tellInstallOffer();
      // The language may have changed in the settings since.
      window.addEventListener('pagehide', gameWords);
    },
    onAbort: function(what) {
      status.textContent = 'The game stopped: ' + what;
      loading.classList.remove('gone');
    },
    // Another tab holds the saves: this one waits, or takes the game over.
    onSavesInUse: function(takeOver) {
      showElsewhere(elsewhereWords.inUse, elsewhereWords.playHere, takeOver);
    },
    // This tab's saves went to another tab: it writes nothing more, and playing here again
    // starts over from what that tab kept.
    onSavesTakenOver: function() {
      showElsewhere(elsewhereWords.takenOver, elsewhereWords.playHere,
                    function() { location.reload(); });
    },
    // The settings' Install entry was pressed (a touch's or a key's own handler: the browser
    // shows its install question only then). The offer is used up; the browser may make another.
    takeInstallOffer: function() {
      var offer = installOffer;
      installOffer = null;
      if (offer) offer.prompt();
    },
  };

  // A browser that can install the page as an app says so once it likes the page, maybe before
  // the game runs: kept until the player takes it from the settings instead of the browser's
  // own bar, withdrawn once the game is installed.
  var installOffer = null;
  function tellInstallOffer() {
    if (!window.klondikeFirstFrameAt) return;  // the first frame tells the game
    Module._engineInstallOffered(installOffer ? 1 : 0);
  }
  window.addEventListener('beforeinstallprompt', function(event) {
    event.preventDefault();
    installOffer = event;
    tellInstallOffer();
  });
  window.addEventListener('appinstalled', function() {
    installOffer = null;
    tellInstallOffer();
  });

  function showElsewhere(text, button, action) {
    var panel = document.getElementById('elsewhere');
    document.getElementById('elsewhere-text').textContent = text;
    var press = document.getElementById('elsewhere-button');
    press.textContent = button;
    press.onclick = function() {
      panel.classList.add('gone');
      action();
    };
    panel.classList.remove('gone');
  }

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
    return EngineSaves.settled();
  };
  window.klondikeFrameTimes = function() {
    return EngineHost.frameTimes.slice();
  };

  // The design (720 x 1280, or on its side in a landscape frame) fitted into the screen's
  // pixels: shown more than 1.1 times its size, the game draws from the twice-sized art, and
  // the page fetches those pictures in that set only; a smaller screen fetches the design-sized
  // set. The other files serve both.
  function showsTwiceSizedArt() {
    var ratio = window.devicePixelRatio || 1;
    var w = window.innerWidth * ratio, h = window.innerHeight * ratio;
    return Math.min(Math.max(w, h) / 1280, Math.min(w, h) / 720) > 1.1;
  }
  function artFilesOf(set) {
    return ['klondike-' + set + '-data.js', 'klondike-' + set + '.data'];
  }
  // Offline, a screen that wants the set the offline copy lacks draws the one it keeps (the
  // game draws either at any size) rather than come up with no pictures.
  function artWeCanHave(wanted) {
    var other = wanted === '2x' ? '1x' : '2x';
    if (!('caches' in window) || !navigator.serviceWorker || !navigator.serviceWorker.controller) {
      return Promise.resolve(wanted);
    }
    return Promise.all([caches.match(artFilesOf(wanted)[1]), caches.match(artFilesOf(other)[1])])
      .then(function(hits) {
        if (hits[0] || !hits[1]) return wanted;
        return fetch(artFilesOf(wanted)[0]).then(function(response) {
          return response.ok ? wanted : other;
        }, function() { return other; });
      }, function() { return wanted; });
  }
  var wantedArt = showsTwiceSizedArt() ? '2x' : '1x';
  var artFiles = artFilesOf(wantedArt);
  artWeCanHave(wantedArt).then(function(art) {
    artFiles = artFilesOf(art);
    ['klondike-data.js', artFiles[0], 'klondike.js'].forEach(function(src) {
      var script = document.createElement('script');
      script.src = src;
      script.async = false;  // in this order, the packages' downloads joined before the game starts
      document.body.appendChild(script);
    });
  });

  // A new build's worker waits until the player takes it: the notice's button lets it take
  // over, and the page loads again in the new version (what the player did is kept, as across
  // any reload). Without it the new build would arrive only at the launch after next.
  function offerUpdate(registration) {
    var waiting = registration.waiting;
    if (!waiting || !navigator.serviceWorker.controller) return;
    if (Module._klondikePageWords) gameWords();
    update.hidden = false;
    document.getElementById('update-reload').onclick = function() {
      update.hidden = true;
      taken = true;
      waiting.postMessage('take-over');
    };
  }
  // The first worker also takes over an open page: only a taken update reloads it.
  var taken = false;
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (!taken) return;
      taken = false;
      location.reload();
    });
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').then(function(registration) {
        offerUpdate(registration);
        // The first visit fetched its art before any worker answered: the worker keeps that
        // set too, for the next launch offline.
        navigator.serviceWorker.ready.then(function(ready) {
          ready.active.postMessage({keep: artFiles});
        });
        // A copy that cannot be stored (the browser's storage full) leaves its worker unused;
        // the game plays on from the network.
        var watched = null;
        var watch = function(worker) {
          if (!worker || worker === watched) return;
          watched = worker;
          worker.addEventListener('statechange', function() {
            if (worker.state === 'installed') offerUpdate(registration);
            if (worker.state === 'redundant') {
              console.warn('klondike: no offline copy: the site could not be stored');
            }
          });
        };
        watch(registration.installing);
        registration.addEventListener('updatefound', function() {
          watch(registration.installing);
        });
        // A page left open for days looks for a new build whenever it shows again.
        document.addEventListener('visibilitychange', function() {
          if (document.visibilityState === 'visible') registration.update();
        });
      }).catch(function(error) {
        console.warn('klondike: no offline copy (' + error + ')');
      });
    });
  }
})();
