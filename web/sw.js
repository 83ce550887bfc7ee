// The offline store: on install it keeps the page, the code, the data and the icons in one cache
// named after their contents, and serves them from there, so the game starts with no network after
// its first visit. tools/web-site writes the two lines below for each build; a new build changes
// them, the browser installs the new worker, and it drops the old cache once it takes over.
const VERSION = "dev";
const FILES = ["./", "index.html", "snailbrain.js", "snailbrain.wasm", "snailbrain.data", "manifest.webmanifest", "icons/icon.svg", "icons/icon-192.png", "icons/icon-512.png"];

const CACHE = "snailbrain-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      // "reload": past the browser's HTTP cache, so the files are this build's.
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("snailbrain-") && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page is the same whatever its query (?seed=N): it is kept once, as "./".
    const kept = request.mode === "navigate"
      ? (await cache.match("./")) || (await cache.match(request, { ignoreSearch: true }))
      : await cache.match(request);
    if (kept) return kept;
    const fetched = await fetch(request);
    if (fetched.ok && fetched.type === "basic") cache.put(request, fetched.clone());
    return fetched;
  })());
});
