// The service worker: keeps the game's files so that after the first visit it starts and
// plays with no network. Each build gets its own cache, named by the build's digest (filled
// in when the build copies this file); a new build's worker fetches the new files, takes over
// and deletes the old cache, so the next visit plays the new build.
'use strict';

var BUILD = '@HENNA_BUILD@';
var CACHE = 'henna-' + BUILD;
var FILES = [
  './',
  'index.html',
  'henna.js',
  'henna.wasm',
  'henna.data',
  'manifest.webmanifest',
  'icons/henna-192.png',
  'icons/henna-512.png',
];

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches
      .open(CACHE)
      .then(function (cache) {
        // Asked again of the server, which answers "not modified" for what the page has just
        // downloaded (the page registers this worker only once the game runs), so the first
        // visit downloads each file once; an older build's copy is never taken.
        return cache.addAll(
          FILES.map(function (file) {
            return new Request(file, { cache: 'no-cache' });
          })
        );
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (names) {
        return Promise.all(
          names
            .filter(function (name) {
              return name.indexOf('henna-') === 0 && name !== CACHE;
            })
            .map(function (name) {
              return caches.delete(name);
            })
        );
      })
      .then(function () {
        return self.clients.claim();
      })
  );
});

// The game's own files from the cache; the page's address with any query (?seed=...) is the
// page itself. Anything else goes to the network as usual.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  var key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(key, { ignoreSearch: request.mode === 'navigate' }).then(function (hit) {
        return hit || fetch(request);
      });
    })
  );
});
