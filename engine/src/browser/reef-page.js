// The page side of the engine in a browser (linked in front of the game's code). It keeps
// the data folder in IndexedDB and tells the game when the page is hidden or shown.
(function () {
  // The folder the game keeps its files in; the browser entry point passes the same path as
  // the data folder.
  var dataFolder = '/persistent';
  var copying = false;
  var copyAgain = false;

  // Completed copies of the data folder into IndexedDB, and whether every write so far has
  // reached it; for the page's own tests.
  Module.reefStorageCopies = 0;
  Module.reefStorageSettled = function () { return !copying && !copyAgain; };

  // Called after every file the game replaces. Copies run one at a time; writes made
  // during a copy are taken by the next one.
  Module.reefPersist = function () {
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('Gillcrest: could not save to the browser storage', error);
      else Module.reefStorageCopies++;
      if (copyAgain) {
        copyAgain = false;
        Module.reefPersist();
      }
    });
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
