// The writable folder of the web build: an IndexedDB-backed folder of the virtual file system,
// read in before the game starts and written back after every finished write, so a reload or a
// closed tab keeps the saves.
var EngineSaves = {
  dir: '/save',  // the C++ side's kSaveDir
  syncing: false,
  again: false,

  mount: function() {
    FS.mkdir(EngineSaves.dir);
    FS.mount(IDBFS, {}, EngineSaves.dir);
    addRunDependency('saves');
    FS.syncfs(true, function(error) {
      if (error) err('saves: cannot read them back from IndexedDB (' + error + ')');
      removeRunDependency('saves');
    });
  },

  // One write-back at a time; writes that land meanwhile are covered by one more after it.
  persist: function() {
    if (EngineSaves.syncing) {
      EngineSaves.again = true;
      return;
    }
    EngineSaves.syncing = true;
    FS.syncfs(false, function(error) {
      EngineSaves.syncing = false;
      if (error) err('saves: cannot keep them in IndexedDB (' + error + ')');
      if (EngineSaves.again) {
        EngineSaves.again = false;
        EngineSaves.persist();
      }
    });
  },

  // Whether everything written so far is in IndexedDB.
  settled: function() {
    return !EngineSaves.syncing && !EngineSaves.again;
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(EngineSaves.mount);
