// Keeps the hosted page for use offline: every file of it is stored when the page is first
// opened, and served from there before the network is asked. The build names the store after
// the files' contents, so that a new release replaces the old one as a whole.
'use strict';

const store = '@STORE@';
const files = ['./', @FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(store)
                      .then(function (cache) {
                        return cache.addAll(files);
                      })
                      .then(function () {
                        return self.skipWaiting();
                      }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
                      .then(function (names) {
                        return Promise.all(names
                                               .filter(function (name) {
                                                 return name.startsWith('pondrel-') && name !== store;
                                               })
                                               .map(function (name) {
                                                 return caches.delete(name);
                                               }));
                      })
                      .then(function () {
                        return self.clients.claim();
                      }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(store).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
