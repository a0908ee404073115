// Keeps a copy of this build of the game, so that it plays offline once it has been loaded.
// The build writes its version and files in (web/finish-build.mjs): a new build is a new
// worker, which fetches the new files and then drops the old copy.
const kVersion = '__VERSION__';
const kFiles = [/*FILES*/];
const kPrefix = 'game-files-';
const kCache = kPrefix + kVersion;

self.addEventListener('install', (event) => {
  // no-cache: the copy is checked against the server, never taken stale from the browser.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The build's own files come from the copy; anything else, or a file it lacks, from the server.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((copy) => copy || fetch(request)));
});
