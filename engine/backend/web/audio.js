// The Web Audio half of the web audio engine: sounds decoded once from the packaged files,
// effects as one-shot (or looping) sources, one music track that pauses where it stands.
var EngineAudio = {
  context: null,
  ended: false,        // after end() the engine stays callable and silent
  buffers: new Map(),  // path -> Promise of an AudioBuffer (null when it cannot be decoded)
  effects: new Map(),  // id -> playing source
  music: null,         // {path, loop, volume, source, gain, startedAt, offset, paused}

  audioContext: function() {
    if (!EngineAudio.context && !EngineAudio.ended) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      EngineAudio.context = new Context();
    }
    return EngineAudio.context;
  },

  // Browsers start a page's audio suspended until the player touches it.
  unlock: function() {
    var context = EngineAudio.audioContext();
    if (context && context.state === 'suspended') context.resume();
  },

  buffer: function(path) {
    var pending = EngineAudio.buffers.get(path);
    if (pending) return pending;
    var context = EngineAudio.audioContext();
    pending = new Promise(function(resolve) {
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        resolve(null);
        return;
      }
      if (!context) {
        resolve(null);
        return;
      }
      // decodeAudioData takes the buffer over: hand it a copy of the file's bytes.
      context.decodeAudioData(bytes.slice().buffer, resolve, function() {
        err('sound ' + path + ' cannot be decoded');
        resolve(null);
      });
    });
    EngineAudio.buffers.set(path, pending);
    return pending;
  },

  playEffect: function(id, path, loop, pitch, pan, gain) {
    EngineAudio.buffer(path).then(function(buffer) {
      // Stopped before its sound was decoded: it never starts.
      if (!buffer || !EngineAudio.effects.has(id)) return;
      var context = EngineAudio.context;
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.playbackRate.value = pitch;
      var volume = context.createGain();
      volume.gain.value = gain;
      var node = source.connect(volume);
      if (pan !== 0 && context.createStereoPanner) {
        var panner = context.createStereoPanner();
        panner.pan.value = pan;
        node = node.connect(panner);
      }
      node.connect(context.destination);
      source.onended = function() {
        if (EngineAudio.effects.get(id) === source) EngineAudio.effects.delete(id);
      };
      EngineAudio.effects.set(id, source);
      source.start();
    });
    EngineAudio.effects.set(id, null);
  },

  stopEffect: function(id) {
    var source = EngineAudio.effects.get(id);
    EngineAudio.effects.delete(id);
    if (source) source.stop();
  },

  stopMusic: function() {
    var music = EngineAudio.music;
    EngineAudio.music = null;
    if (music && music.source) music.source.stop();
  },

  playMusic: function(path, loop) {
    EngineAudio.stopMusic();
    var music = {path: path, loop: !!loop, volume: 1, source: null, gain: null, startedAt: 0,
                 offset: 0, paused: false};
    EngineAudio.music = music;
    EngineAudio.buffer(path).then(function(buffer) {
      if (!buffer || EngineAudio.music !== music) return;
      music.buffer = buffer;
      if (!music.paused) EngineAudio.startMusic(music);
    });
  },

  startMusic: function(music) {
    var context = EngineAudio.context;
    var source = context.createBufferSource();
    source.buffer = music.buffer;
    source.loop = music.loop;
    music.gain = context.createGain();
    music.gain.gain.value = music.volume;
    source.connect(music.gain).connect(context.destination);
    source.start(0, music.offset);
    music.source = source;
    music.startedAt = context.currentTime - music.offset;
  },

  pauseMusic: function() {
    var music = EngineAudio.music;
    if (!music || music.paused) return;
    music.paused = true;
    if (!music.source) return;
    var played = EngineAudio.context.currentTime - music.startedAt;
    var length = music.buffer.duration;
    music.offset = music.loop ? played % length : Math.min(played, length);
    music.source.stop();
    music.source = null;
  },

  resumeMusic: function() {
    var music = EngineAudio.music;
    if (!music || !music.paused) return;
    music.paused = false;
    if (music.buffer) EngineAudio.startMusic(music);
  },

  setMusicVolume: function(volume) {
    var music = EngineAudio.music;
    if (!music) return;
    music.volume = volume;
    if (music.gain) music.gain.gain.value = volume;
  },

  end: function() {
    EngineAudio.stopMusic();
    EngineAudio.effects.forEach(function(source) {
      if (source) source.stop();
    });
    EngineAudio.effects.clear();
    if (EngineAudio.context) EngineAudio.context.close();
    EngineAudio.context = null;
    EngineAudio.ended = true;
    EngineAudio.buffers.clear();
  },
};
