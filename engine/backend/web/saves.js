// The writable folder of the web build: an IndexedDB-backed folder of the virtual file system,
// read in before the game starts and written back after every finished write, so a reload or a
// closed tab keeps the saves. One tab at a time holds them (a Web Lock): another tab waits, and
// may take them over, and the tab that had them then writes nothing more. Where the browser
// keeps nothing (site data blocked, IndexedDB failing or absent) the game still starts and plays
// from memory, and the reason stays in `problem` for the game to tell.
var EngineSaves = {
  dir: '/save',  // the C++ side's kSaveDir
  name: 'engine-saves',  // of the lock and of the channel the tabs talk on
  syncing: false,
  again: false,
  problem: '',     // why nothing is kept; '' while the saves are kept
  stopped: false,  // another tab has the saves now: this one writes nothing more
  channel: null,
  persistAsked: false,

  // Before the game starts: hold the saves, then read them back.
  start: function() {
    addRunDependency('saves');
    EngineSaves.hold(EngineSaves.mount);
  },

  // Runs `then` once this tab holds the saves. While another tab holds them the page is told
  // (Module.onSavesInUse) with a way to take them over; a tab that closes lets them go by itself.
  hold: function(then) {
    if (!navigator.locks) {
      // An old browser, or a page not served securely: nothing to hold the saves with.
      err('saves: no Web Locks in this browser; another tab could write over these saves');
      then();
      return;
    }
    var held = false;
    var waiting = new AbortController();
    // Each request that is granted holds the lock until the page ends, or until another tab
    // steals it: that request then fails, and this tab stops.
    var ask = function(options, refused) {
      var mine = false;
      navigator.locks.request(EngineSaves.name, options, function(lock) {
        if (!lock) return refused();
        if (held) return;
        held = mine = true;
        waiting.abort();
        EngineSaves.listen();
        then();
        return new Promise(function() {});
      }).catch(function(error) {
        if (mine) {
          EngineSaves.stop();  // stolen by the tab that took the game over
        } else if (!held && !options.signal) {
          // Refused outright, as where site data is blocked: there is nothing to share then.
          err('saves: no lock on them (' + error + ')');
          held = true;
          then();
        }
      });
    };
    ask({ifAvailable: true}, function() {
      ask({signal: waiting.signal});
      Module['onSavesInUse'](function() {
        EngineSaves.askToLetGo(function() { ask({steal: true}); });
      });
    });
  },

  // Asks the tab that holds the saves to finish its writes and let go; one asleep in the
  // background does not answer, and is taken from after a moment.
  askToLetGo: function(then) {
    if (typeof BroadcastChannel === 'undefined') return then();
    var channel = new BroadcastChannel(EngineSaves.name);
    var done = false;
    var go = function() {
      if (done) return;
      done = true;
      channel.close();
      then();
    };
    channel.onmessage = function(event) {
      if (event.data === 'let-go') go();
    };
    channel.postMessage('take-over');
    setTimeout(go, 2000);
  },

  // The holder's side of the taking over.
  listen: function() {
    if (typeof BroadcastChannel === 'undefined') return;
    EngineSaves.channel = new BroadcastChannel(EngineSaves.name);
    EngineSaves.channel.onmessage = function(event) {
      if (event.data !== 'take-over') return;
      EngineSaves.stop();
      var answer = function() {
        if (EngineSaves.settled()) {
          EngineSaves.channel.postMessage('let-go');
        } else {
          setTimeout(answer, 50);
        }
      };
      answer();
    };
  },

  // Another tab has the saves: what was asked before is still written, nothing after it.
  stop: function() {
    if (EngineSaves.stopped) return;
    EngineSaves.stopped = true;
    err('saves: the game is open in another tab; this one keeps nothing more');
    if (Module['onSavesTakenOver']) Module['onSavesTakenOver']();
  },

  mount: function() {
    FS.mkdir(EngineSaves.dir);
    EngineSaves.probe(function(problem) {
      if (problem) {
        EngineSaves.fail(problem);
        removeRunDependency('saves');
        return;
      }
      FS.mount(IDBFS, {}, EngineSaves.dir);
      EngineSaves.syncfs(true, function(error) {
        if (error) EngineSaves.fail('cannot read them back from IndexedDB (' + error + ')');
        removeRunDependency('saves');
      });
    });
  },

  // Whether this page may keep anything in IndexedDB, asked by opening a database of its own:
  // the file system's own use of it stops the page when IndexedDB is absent, and hangs it when
  // opening fails. Answers '' or why not.
  probe: function(answer) {
    var answered = false;
    var once = function(problem) {
      if (answered) return;
      answered = true;
      answer(problem);
    };
    var request;
    try {
      if (!window.indexedDB) return once('this browser has no IndexedDB');
      request = window.indexedDB.open('engine-saves-probe');
    } catch (error) {
      return once('IndexedDB refused (' + error + ')');
    }
    request.onsuccess = function() {
      request.result.close();
      once('');
    };
    request.onerror = function(event) {
      event.preventDefault();
      once('IndexedDB refused (' + (request.error ? request.error.message : 'no reason') + ')');
    };
    setTimeout(function() { once('IndexedDB does not answer'); }, 5000);
  },

  fail: function(problem) {
    if (EngineSaves.problem) return;
    EngineSaves.problem = problem;
    err('saves: ' + problem + '; the game plays on without keeping anything');
    // A game already running hears of it at once, in a frame of its own (an idle table runs
    // none); one not started yet asks at its start.
    if (runtimeInitialized) {
      Module['_engineSavesNotKept']();
      EngineHost.requestFrame();
    }
  },

  // One write-back at a time; writes that land meanwhile are covered by one more after it.
  persist: function() {
    if (EngineSaves.stopped || EngineSaves.problem) return;
    if (EngineSaves.syncing) {
      EngineSaves.again = true;
      return;
    }
    EngineSaves.sync();
  },

  sync: function() {
    EngineSaves.syncing = true;
    EngineSaves.syncfs(false, function(error) {
      EngineSaves.syncing = false;
      if (error) {
        EngineSaves.again = false;
        EngineSaves.fail('cannot keep them in IndexedDB (' + error + ')');
        return;
      }
      EngineSaves.askToPersist();
      if (EngineSaves.again) {
        EngineSaves.again = false;
        EngineSaves.sync();
      }
    });
  },

  // The file system's sync, which never answers when IndexedDB drops its transaction (as when
  // the browser's storage is full): no answer in a while counts as that failure.
  syncfs: function(populate, then) {
    var answered = false;
    var once = function(error) {
      if (answered) return;
      answered = true;
      clearTimeout(timer);
      then(error);
    };
    var timer = setTimeout(function() {
      once('no answer from IndexedDB; is the storage full?');
    }, 10000);
    FS.syncfs(populate, once);
  },

  // Once saves are kept, the browser is asked once not to clear them when space runs short.
  askToPersist: function() {
    if (EngineSaves.persistAsked || !navigator.storage || !navigator.storage.persist) return;
    EngineSaves.persistAsked = true;
    navigator.storage.persist().then(function(granted) {
      if (!granted) err('saves: the browser may clear them when space runs short');
    }, function() {});
  },

  // Whether everything written so far is in IndexedDB (or nothing ever will be).
  settled: function() {
    return !EngineSaves.syncing && !EngineSaves.again;
  },

  // Whether the saves are kept at all.
  kept: function() {
    return !EngineSaves.problem;
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(EngineSaves.start);
