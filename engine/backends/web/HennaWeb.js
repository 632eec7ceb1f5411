// HennaWeb.js: what the game asks of the page, as functions the C++ side calls
// (engine/backends/web/WebPage.h declares them). Linked with --js-library.
//
// The page (app/web/page/index.html) owns the loading bar and the notices; these functions
// only reach it through Module.henna, which webPre.js sets up before the program starts.

mergeInto(LibraryManager.library, {
  // Opens an address in a new tab. Browsers allow that only while the player's tap is still
  // fresh; when the browser refuses anyway, the address waits for the player's next tap.
  henna_web_open_url: function (url) {
    Module.henna.openUrl(UTF8ToString(url));
  },

  // Offers the picture at `path` in the in-memory file system to the player: shared where the
  // browser can share files (phones), else downloaded as `name`. Returns how, for the game's
  // toast: 1 the share sheet was opened, 2 downloaded, 0 not offered.
  henna_web_offer_file: function (path, name, mime) {
    var file = UTF8ToString(path);
    var bytes;
    try {
      bytes = FS.readFile(file);
    } catch (e) {
      console.error('henna: the picture ' + file + ' cannot be read to offer it: ' + e);
      return 0;
    }
    return Module.henna.offerFile(bytes, UTF8ToString(name), UTF8ToString(mime)) === 'share' ? 1 : 2;
  },

  // Writes the data folder's changes to IndexedDB, in one transaction. A sync asked for while
  // one runs follows it, so the last change always arrives.
  henna_web_sync_data: function () {
    Module.henna.syncData();
  },

  // True when the data folder is kept in IndexedDB (false: private mode, storage refused).
  henna_web_storage_kept: function () {
    return Module.henna.storageKept ? 1 : 0;
  },

  // Keeps the screen awake (Wake Lock API where there is one) or lets it sleep again.
  henna_web_keep_awake: function (on) {
    Module.henna.keepAwake(!!on);
  },

  // What the page shows and the browser test waits on: the scene, the coins, frames run,
  // seconds of frame time.
  // SDL 2.26 calls two helpers this emscripten leaves out unless something asks for them;
  // this function, called every frame, does.
  henna_web_report__deps: ['$autoResumeAudioContext', '$dynCall'],
  henna_web_report: function (scene, coins, frame, seconds) {
    Module.henna.report(UTF8ToString(scene), coins, frame, seconds);
  },

  // The browser's languages, most wanted first, joined by commas, into the game's buffer;
  // returns the bytes the whole list takes (more than `size` - 1: it was cut short).
  henna_web_languages: function (out, size) {
    var list = Module.henna.browserLanguages().join(',');
    stringToUTF8(list, out, size);
    return lengthBytesUTF8(list);
  },

  // The language the game speaks, for the page's own notices.
  henna_web_set_language: function (code) {
    Module.henna.setLanguage(UTF8ToString(code));
  },

  // Seconds since the page started loading, for the start-up figures.
  henna_web_page_seconds: function () {
    return performance.now() / 1000;
  },
});
