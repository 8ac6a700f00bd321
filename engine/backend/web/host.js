// The page half of the web host: pointer, key, text and visibility events handed to the C++
// side, the canvas kept at its box's size in device pixels, frames on requestAnimationFrame
// only when the C++ side asks, the back gesture through the page's history, and sound
// unlocked by the first touch or key anywhere on the page.
var EngineHost = {
  canvas: null,
  frameRequest: 0,
  timer: 0,
  pointer: null,      // the one pointer being followed; others are ignored
  keyName: 0,         // a buffer on the C++ heap for the name of a key
  textField: null,
  frameTimes: [],     // script milliseconds of the latest frames, for measurements
  framesRun: 0,
  framesDrawn: 0,     // of those, the frames that painted something

  requestFrame: function() {
    if (EngineHost.timer) {
      clearTimeout(EngineHost.timer);
      EngineHost.timer = 0;
    }
    if (!EngineHost.frameRequest) EngineHost.frameRequest = requestAnimationFrame(EngineHost.frame);
  },

  wakeAfter: function(ms) {
    if (EngineHost.timer) clearTimeout(EngineHost.timer);
    EngineHost.timer = setTimeout(function() {
      EngineHost.timer = 0;
      EngineHost.requestFrame();
    }, ms);
  },

  cancelFrames: function() {
    if (EngineHost.timer) clearTimeout(EngineHost.timer);
    if (EngineHost.frameRequest) cancelAnimationFrame(EngineHost.frameRequest);
    EngineHost.timer = 0;
    EngineHost.frameRequest = 0;
  },

  frame: function(now) {
    EngineHost.frameRequest = 0;
    EngineHost.framesRun++;
    var start = performance.now();
    Module['_engineFrame'](now);
    var times = EngineHost.frameTimes;
    times.push(performance.now() - start);
    if (times.length > 600) times.shift();
  },

  resize: function() {
    var canvas = EngineHost.canvas;
    var box = canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(box.width * ratio));
    var height = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    Module['_engineResize'](width, height, box.width, box.height);
  },

  // Canvas pixels under the pointer.
  sendPointer: function(phase, event) {
    var canvas = EngineHost.canvas;
    var box = canvas.getBoundingClientRect();
    var x = (event.clientX - box.left) * canvas.width / box.width;
    var y = (event.clientY - box.top) * canvas.height / box.height;
    Module['_enginePointer'](phase, x, y);
    event.preventDefault();
  },

  attachPointer: function(canvas) {
    canvas.addEventListener('pointerdown', function(event) {
      if (EngineHost.pointer !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
      EngineHost.pointer = event.pointerId;
      canvas.setPointerCapture(event.pointerId);
      EngineHost.sendPointer(0, event);
    });
    canvas.addEventListener('pointermove', function(event) {
      if (event.pointerId === EngineHost.pointer) EngineHost.sendPointer(1, event);
    });
    var finish = function(phase) {
      return function(event) {
        if (event.pointerId !== EngineHost.pointer) return;
        EngineHost.pointer = null;
        EngineHost.sendPointer(phase, event);
        EngineHost.followTextFocus();
      };
    };
    canvas.addEventListener('pointerup', finish(2));
    canvas.addEventListener('pointercancel', finish(3));
    canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
  },

  // A hidden input holds the keyboard (the phone's on-screen one too) while a text field of the
  // game has the focus; what is typed goes to the game, the input itself stays empty.
  attachText: function() {
    var field = document.createElement('input');
    field.type = 'text';
    field.autocomplete = 'off';
    field.setAttribute('aria-hidden', 'true');
    field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;' +
                          'border:0;padding:0;font-size:16px';
    document.body.appendChild(field);
    field.addEventListener('beforeinput', function(event) {
      if (event.inputType === 'insertText' && event.data) {
        EngineHost.sendText(event.data);
      } else if (event.inputType === 'deleteContentBackward') {
        EngineHost.sendText('\b');
      }
      event.preventDefault();
    });
    EngineHost.textField = field;
  },

  sendText: function(text) {
    var length = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(length);
    stringToUTF8(text, buffer, length);
    Module['_engineText'](buffer);
    _free(buffer);
  },

  followTextFocus: function() {
    var field = EngineHost.textField;
    if (Module['_engineWantsText']()) {
      if (document.activeElement !== field) field.focus({preventScroll: true});
    } else if (document.activeElement === field) {
      field.blur();
    }
  },

  // Every key goes to the game, which says whether it took it: what it did not take (F5,
  // Ctrl+R, F11) the browser does. Cmd on a Mac is Ctrl.
  attachKeys: function() {
    var key = function(down) {
      return function(event) {
        if (!event.key || lengthBytesUTF8(event.key) > 31) return;
        stringToUTF8(event.key, EngineHost.keyName, 32);
        var taken = Module['_engineKey'](EngineHost.keyName, down, event.ctrlKey || event.metaKey,
                                           event.shiftKey, event.repeat);
        if (taken) event.preventDefault();
      };
    };
    EngineHost.keyName = _malloc(32);
    window.addEventListener('keydown', key(1));
    window.addEventListener('keyup', key(0));
  },

  // The first touch, click or key anywhere (the black margin too) lets the sound play. Browsers
  // count the release of a touch as the player's gesture, the press of a mouse button or a key.
  attachAudioUnlock: function() {
    ['pointerdown', 'pointerup', 'touchend', 'keydown'].forEach(function(kind) {
      window.addEventListener(kind, EngineAudio.unlock, true);
    });
  },

  // One entry of our own on the history: the phone's back gesture pops it, it is put back at
  // once, and the game hears its back key. The page is left only when the player says yes to
  // the quit box: then back past our entry for real, or closed when nothing is behind it.
  attachHistory: function() {
    if (!(history.state && history.state.engine)) history.pushState({engine: 1}, '');
    window.addEventListener('popstate', function() {
      history.pushState({engine: 1}, '');
      Module['_engineBackGesture']();
    });
  },

  leave: function() {
    if (history.length > 2) {
      history.go(-2);
    } else {
      window.close();
    }
  },

  attach: function() {
    var canvas = Module['canvas'];
    EngineHost.canvas = canvas;
    EngineHost.attachPointer(canvas);
    EngineHost.attachText();
    EngineHost.attachKeys();
    EngineHost.attachAudioUnlock();
    EngineHost.attachHistory();
    document.addEventListener('visibilitychange', function() {
      Module['_engineVisible'](document.visibilityState === 'visible' ? 1 : 0);
    });
    // Closed, reloaded or left: the last chance to keep what the player did.
    window.addEventListener('pagehide', function() { Module['_enginePageHidden'](); });
    new ResizeObserver(EngineHost.resize).observe(canvas);
    EngineHost.resize();
  },
};
