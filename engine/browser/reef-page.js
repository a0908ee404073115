// The page side of the engine in a browser (linked in front of the game's code). It keeps
// the data folder in IndexedDB, with a journal in localStorage for the moment the page goes
// away; fetches the files the game can start without (Module.reefLaterFiles) after it has
// started, and calls Module.reefLaterFilesArrived once they are in; and tells the game when
// the page is hidden, covered (Module.reefSetCovered) or shown.
(function () {
  // The folder the game keeps its files in; the browser entry point passes the same path as
  // the data folder.
  var dataFolder = '/persistent';
  var journalKey = 'reef-journal:' + dataFolder;
  var writes = 0;  // files the game replaced
  var kept = 0;    // of those, how many IndexedDB holds
  var copying = false;
  var copyAgain = false;
  // Files changed since this moment (ms) may be missing from IndexedDB: the start of the last
  // copy that took every write made before it.
  var keptSince = 0;
  var journalledAt = 0;  // when the journal in localStorage was written; 0: there is none

  function warn(what, error) { console.warn('reef: ' + what, error); }

  // What the game wrote and what of it IndexedDB holds, for the page's own tests.
  Module.reefStorage = function () { return { writes: writes, kept: kept, journalled: journalledAt !== 0 }; };

  // A copy of the data folder into IndexedDB; copies run one at a time, and writes made
  // during one are taken by the next.
  function copyToStorage() {
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    var covered = writes;
    var startedAt = Date.now();
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        warn('could not save to the browser storage', error);
      } else {
        kept = covered;
        if (kept === writes) keptSince = startedAt;
        // IndexedDB now holds all the journal held: it may go.
        if (journalledAt && journalledAt <= startedAt) forgetJournal();
      }
      if (copyAgain) {
        copyAgain = false;
        copyToStorage();
      }
    });
  }

  // Called after every file the game replaces.
  Module.reefPersist = function () {
    writes++;
    copyToStorage();
  };

  // Every file under folder, as paths.
  function filesUnder(folder) {
    var found = [];
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      var mode = FS.stat(path).mode;
      if (FS.isDir(mode)) found = found.concat(filesUnder(path));
      else if (FS.isFile(mode)) found.push(path);
    });
    return found;
  }

  function bytesToText(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  }

  function textToBytes(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // IndexedDB cannot finish a copy while the page goes away, but localStorage is written at
  // once: the files IndexedDB may lack go into a journal there, and the next start takes
  // from it what is newer than what IndexedDB holds.
  function writeJournal() {
    if (writes === kept) return;
    var files = {};
    try {
      filesUnder(dataFolder).forEach(function (path) {
        var mtime = FS.stat(path).mtime.getTime();
        if (mtime >= keptSince) files[path] = { mtime: mtime, bytes: bytesToText(FS.readFile(path)) };
      });
      journalledAt = Date.now();
      localStorage.setItem(journalKey, JSON.stringify({ files: files }));
    } catch (error) {
      warn('could not write the journal', error);
    }
  }

  function forgetJournal() {
    journalledAt = 0;
    try {
      localStorage.removeItem(journalKey);
    } catch (error) { /* storage switched off: nothing was kept either */ }
  }

  // At the start, after IndexedDB was read: each journalled file wins when it is newer.
  // Anything taken goes to IndexedDB at once; the journal goes once it is there.
  function replayJournal() {
    var journal;
    try {
      journal = JSON.parse(localStorage.getItem(journalKey) || 'null');
    } catch (error) {
      warn('the journal cannot be read', error);
    }
    if (!journal || !journal.files) return;
    var taken = 0;
    Object.keys(journal.files).forEach(function (path) {
      if (path.indexOf(dataFolder + '/') !== 0) return;
      var file = journal.files[path];
      var known = FS.analyzePath(path);
      if (known.exists && FS.stat(path).mtime.getTime() >= file.mtime) return;
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, textToBytes(file.bytes));
      FS.utime(path, file.mtime, file.mtime);
      taken++;
    });
    journalledAt = 1;  // the next whole copy makes it redundant
    if (taken) Module.reefPersist();
    else forgetJournal();
  }

  // The game starts once the saved files are read back (or found missing, as in a private
  // window without storage: then it plays without keeping anything).
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('reef-storage');
    FS.syncfs(true, function (error) {
      if (error) warn('the browser storage cannot be read', error);
      replayJournal();
      removeRunDependency('reef-storage');
    });
  });

  // The files the game can start without ({ data, index }: one file of them all and a list
  // of where each lies in it), fetched once it has started; the game hears how far along
  // they are and when they are in its file system. A failed fetch is tried again.
  function fetchLaterFiles(later, attempt) {
    var arrived = function (share) { Module._reef_resources_arrived(share); };
    fetch(later.index).then(function (answer) {
      if (!answer.ok) throw new Error(later.index + ': ' + answer.status);
      return answer.json();
    }).then(function (index) {
      return fetch(later.data).then(function (answer) {
        if (!answer.ok || !answer.body) throw new Error(later.data + ': ' + answer.status);
        var reader = answer.body.getReader();
        var whole = new Uint8Array(index.size);
        var got = 0;
        function read() {
          return reader.read().then(function (part) {
            if (part.done) return whole;
            whole.set(part.value, got);
            got += part.value.length;
            arrived(0.99 * got / index.size);
            return read();
          });
        }
        return read();
      }).then(function (whole) {
        index.files.forEach(function (file) {
          FS.mkdirTree(file.path.substring(0, file.path.lastIndexOf('/')));
          FS.writeFile(file.path, whole.subarray(file.start, file.end));
        });
        arrived(1);
        if (Module.reefLaterFilesArrived) Module.reefLaterFilesArrived();
      });
    }).catch(function (error) {
      warn('the game\'s files did not all arrive; trying again', error);
      setTimeout(function () { fetchLaterFiles(later, attempt + 1); }, Math.min(1000 * (attempt + 1), 5000));
    });
  }
  Module.postRun = [].concat(Module.postRun || [], function () {
    if (Module.reefLaterFiles) fetchLaterFiles(Module.reefLaterFiles, 0);
  });

  // The game draws at this many pixels per CSS pixel: the screen's own up to 2, lower once
  // the browser host finds frames slow (Module.reefSetDrawingScale). SDL reads it as the
  // device pixel ratio, and draws the canvas anew at it on a resize.
  var screenRatio = window.devicePixelRatio || 1;
  var drawingScale = Math.min(2, screenRatio);
  Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: function () { return drawingScale; } });
  Module.reefScreenRatio = function () { return screenRatio; };
  var drawingScaleSteps = [];  // { scale, atMs } since the page opened, for the page's tests
  Module.reefDrawingScaleSteps = function () { return drawingScaleSteps; };
  Module.reefSetDrawingScale = function (scale) {
    drawingScale = scale;
    drawingScaleSteps.push({ scale: scale, atMs: Math.round(performance.now()) });
    window.dispatchEvent(new Event('resize'));
  };

  // The game is told the page is out of sight when it is hidden or covered (by a hint the
  // page shows in front of it): it pauses and saves, and goes on once it is seen again.
  var covered = false;
  function tellGame() {
    if (!Module.calledRun) return;
    if (!document.hidden && !covered) Module._reef_page_shown();
    else Module._reef_page_hidden();
  }
  Module.reefSetCovered = function (isCovered) {
    covered = isCovered;
    tellGame();
  };
  // Leaving: the game saves as it is hidden, and what IndexedDB has not taken yet is
  // journalled before the page goes.
  function leaving() {
    if (Module.calledRun) Module._reef_page_hidden();
    writeJournal();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) leaving();
    else tellGame();
  });
  window.addEventListener('pagehide', leaving);
  window.addEventListener('beforeunload', leaving);
  window.addEventListener('pageshow', function (event) { if (event.persisted) tellGame(); });
})();
