// The page side of the engine in a browser (linked in front of the game's code). It keeps
// the data folder in IndexedDB and tells the game when the page is hidden or shown.
(function () {
  // The folder the game keeps its files in; the browser entry point passes the same path as
  // the data folder.
  var dataFolder = '/persistent';
  var writes = 0;  // files the game replaced
  var kept = 0;    // of those, how many IndexedDB holds
  var copying = false;
  var copyAgain = false;

  // What the game wrote and what of it IndexedDB holds, for the page's own tests.
  Module.reefStorage = function () { return { writes: writes, kept: kept }; };

  // A copy of the data folder into IndexedDB; copies run one at a time, and writes made
  // during one are taken by the next.
  function copyToStorage() {
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    var covered = writes;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('Gillcrest: could not save to the browser storage', error);
      else kept = covered;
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

  // The game starts once the saved files are read back (or found missing, as in a private
  // window without storage: then it plays without keeping anything).
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('reef-storage');
    FS.syncfs(true, function (error) {
      if (error) console.warn('Gillcrest: the browser storage cannot be read', error);
      removeRunDependency('reef-storage');
    });
  });

  function tellGame(shown) {
    if (!Module.calledRun) return;
    if (shown) Module._reef_page_shown();
    else Module._reef_page_hidden();
  }
  document.addEventListener('visibilitychange', function () { tellGame(!document.hidden); });
  window.addEventListener('pagehide', function () { tellGame(false); });
  window.addEventListener('pageshow', function (event) { if (event.persisted) tellGame(true); });
})();
