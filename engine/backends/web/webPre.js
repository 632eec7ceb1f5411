// webPre.js: the browser's side of the platform, run before the game's program starts
// (linked with --pre-js). It holds the data folder in IndexedDB, one tab at a time, turns the
// page's address into the program's options, and does what HennaWeb.js asks of the page:
// open addresses, offer pictures, keep the screen awake, report the game's state.
//
// The page (index.html) may set Module.henna.ui = {progress(fraction), ready(), notice(text)}
// to show the loading bar and notices; without it they go to the console.

(function () {
  'use strict';
  var henna = (Module.henna = Module.henna || {});
  var ui = henna.ui || {};
  function notice(text) {
    if (ui.notice) ui.notice(text);
    console.warn('henna: ' + text);
  }

  // ---- the page's own texts, in the game's language ---------------------------------------------
  // The translations come from the game's catalogues (pageTexts.js, made from po/*.po when the
  // game is built): {code: {English: translation}}. Until the game says which language it
  // speaks (a second tab never starts it), the page speaks the one this browser's game spoke
  // last, else the first of the browser's languages the game has.
  var texts = henna.pageTexts || {};
  var LANGUAGE_KEY = 'henna-language';
  henna.browserLanguages = function () {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return Array.prototype.filter.call(list, function (tag) {
      return typeof tag === 'string' && /^[A-Za-z0-9_-]{1,35}$/.test(tag);
    });
  };
  // A browser's tag to a shipped language as the game matches it: "pt-PT" has the Brazilian
  // texts, "in" is the old tag for Indonesian.
  function shippedLanguage(tag) {
    var wanted = tag.toLowerCase().replace(/_/g, '-');
    var language = wanted.split('-')[0];
    if (language === 'in') language = 'id';
    var codes = ['en'].concat(Object.keys(texts));
    var exact = codes.filter(function (code) {
      return code.toLowerCase().replace(/_/g, '-') === wanted;
    });
    if (exact.length) return exact[0];
    var same = codes.filter(function (code) {
      return code.toLowerCase().split('_')[0] === language;
    });
    return same.length ? same[0] : null;
  }
  function firstLanguage() {
    try {
      var last = localStorage.getItem(LANGUAGE_KEY);
      if (last && (last === 'en' || texts[last])) return last;
    } catch (e) {}
    var tags = henna.browserLanguages();
    for (var i = 0; i < tags.length; ++i) {
      var code = shippedLanguage(tags[i]);
      if (code) return code;
    }
    return 'en';
  }
  henna.language = firstLanguage();
  document.documentElement.lang = henna.language.replace('_', '-');
  henna.setLanguage = function (code) {
    henna.language = code;
    document.documentElement.lang = code.replace('_', '-');
    try {
      localStorage.setItem(LANGUAGE_KEY, code);
    } catch (e) {}
  };
  // The page's text in the game's language (English where there is no translation).
  function pageText(english) {
    var table = texts[henna.language];
    return (table && table[english]) || english;
  }
  // What a screen reader calls the loading screen, in the player's language.
  var loading = document.getElementById('loading');
  if (loading) {
    loading.setAttribute(
      'aria-label',
      // TRANSLATORS: The loading screen's name, read out by screen readers while the game
      // downloads. Room: about 40 characters.
      pageText('Loading Henna')
    );
  }

  // What the browser test and the page read: the game's state as the program reports it.
  henna.state = { started: false, scene: '', coins: 0, frame: 0, seconds: 0 };
  henna.storageKept = false;
  henna.syncs = 0; // syncs to IndexedDB finished
  henna.syncing = false;
  henna.opened = []; // addresses the game opened, in order
  henna.offered = []; // names of the pictures offered to the player
  henna.offeredHow = []; // how each went: 'shared', 'not shared' (the player said no), 'downloaded'
  henna.screenKeptAwake = false; // a screen wake lock is held

  // ---- options from the page's address --------------------------------------------------------
  // ?seed=N and ?pinclock=1 (the browser test's repeatable runs), ?log=info|warning|error,
  // ?lang=CODE (a language for this visit, as --lang on the desktop).
  // Anything else is ignored, and a value that does not fit is dropped with a warning.
  var params = new URLSearchParams(location.search);
  var args = [];
  var seed = params.get('seed');
  if (seed !== null) {
    if (/^[0-9]{1,18}$/.test(seed)) args.push('--seed', seed);
    else console.warn('henna: ignoring seed=' + seed.slice(0, 40) + ' (not a whole number)');
  }
  if (params.get('pinclock') === '1') args.push('--pin-clock');
  var log = params.get('log');
  if (log !== null) {
    if (/^(info|warning|error)$/.test(log)) args.push('--log-level', log);
    else console.warn('henna: ignoring log=' + log.slice(0, 40));
  }
  var lang = params.get('lang');
  if (lang !== null) {
    if (/^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})?$/.test(lang)) args.push('--lang', lang);
    else console.warn('henna: ignoring lang=' + lang.slice(0, 40));
  }
  Module.arguments = args;

  // ---- the data folder ------------------------------------------------------------------------
  var DATA = '/data';
  var syncAgain = false;

  // Whether IndexedDB opens at all: private windows may have none, or refuse to open it. Asked
  // before the folder is mounted, since emscripten's IndexedDB folder stops the whole program
  // when it finds none.
  function probeIndexedDB(answer) {
    var req;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) return answer(false);
      req = indexedDB.open('henna-probe');
    } catch (e) {
      return answer(false);
    }
    req.onsuccess = function () {
      req.result.close();
      answer(true);
    };
    req.onerror = function (e) {
      if (e && e.preventDefault) e.preventDefault();
      answer(false);
    };
  }

  function openDataFolder(done) {
    FS.mkdir(DATA);
    probeIndexedDB(function (usable) {
      if (!usable) {
        console.warn('henna: this browser gives the page no IndexedDB; progress stays in memory');
        done();
        return;
      }
      mountDataFolder(done);
    });
  }

  function mountDataFolder(done) {
    try {
      FS.mount(IDBFS, {}, DATA);
    } catch (e) {
      console.warn('henna: the data folder cannot be mounted (' + e + '); progress stays in memory');
      done();
      return;
    }
    FS.syncfs(true, function (err) {
      if (err) {
        // Private windows and storage turned off: play on in memory.
        try {
          FS.unmount(DATA);
          FS.mkdir(DATA);
        } catch (e) {}
        console.warn('henna: IndexedDB cannot be used (' + err + '); progress stays in memory');
      } else {
        henna.storageKept = true;
      }
      done();
    });
    if (navigator.storage && navigator.storage.persist) {
      // Asked so the browser does not clear the saves when space runs low. A refusal is normal
      // for a site that is not installed: the saves are still kept, only not guaranteed.
      navigator.storage.persist().then(
        function (granted) {
          henna.storagePersistent = granted;
          if (!granted) console.info('henna: storage is kept but not marked persistent');
        },
        function () {}
      );
    }
  }

  henna.syncData = function () {
    if (!henna.storageKept) return;
    if (henna.syncing) {
      syncAgain = true;
      return;
    }
    henna.syncing = true;
    FS.syncfs(false, function (err) {
      henna.syncing = false;
      if (err) console.error('henna: the data folder could not be written to IndexedDB: ' + err);
      henna.syncs++;
      if (syncAgain) {
        syncAgain = false;
        henna.syncData();
      }
    });
  };
  // Whatever is still unwritten goes before the page is hidden or closed.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') henna.syncData();
  });
  window.addEventListener('pagehide', function () {
    henna.syncData();
  });

  // One tab at a time: two games writing one save would lose one's progress. The lock is held
  // for the life of the page; a second tab waits and says why.
  function holdDataLock(granted) {
    if (!navigator.locks || !navigator.locks.request) {
      granted();
      return;
    }
    navigator.locks.request('henna-data-folder', { ifAvailable: true }, function (lock) {
      if (!lock) {
        notice(
          // TRANSLATORS: The page's notice in a second browser tab, which does not start the
          // game. Room: about 120 characters.
          pageText('Henna is already open in another tab. Close it there, then reload this page.')
        );
        henna.secondTab = true;
        return undefined;
      }
      granted();
      return new Promise(function () {}); // held until the page goes away
    });
  }

  // Read while the program and its data are still downloading (preInit runs as soon as the
  // file system exists; preRun would wait for both downloads first): the game starts only once
  // the folder is in.
  Module.preInit = Module.preInit || [];
  Module.preInit.push(function () {
    addRunDependency('henna-data-folder');
    holdDataLock(function () {
      openDataFolder(function () {
        removeRunDependency('henna-data-folder');
      });
    });
  });

  // ---- the loading bar ------------------------------------------------------------------------
  Module.setStatus = function (text) {
    // emscripten reports "Downloading data... (done/total)" while the packed data arrives.
    var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && ui.progress) ui.progress(Number(m[1]) / Math.max(1, Number(m[2])));
  };

  // ---- addresses, pictures, the screen --------------------------------------------------------
  var waitingUrl = null;
  function openNow(url) {
    if (/^mailto:/i.test(url)) {
      // A mail address opens the mail program; no tab is left behind.
      var a = document.createElement('a');
      a.href = url;
      a.rel = 'noopener';
      document.body.appendChild(a);
      a.click();
      a.remove();
      return true;
    }
    var tab = null;
    try {
      tab = window.open(url, '_blank');
    } catch (e) {}
    if (!tab) return false;
    try {
      tab.opener = null;
    } catch (e) {}
    return true;
  }
  henna.openUrl = function (url) {
    henna.opened.push(url);
    if (!openNow(url)) waitingUrl = url;
  };
  function openWaiting() {
    if (waitingUrl === null) return;
    var url = waitingUrl;
    waitingUrl = null;
    openNow(url);
  }
  document.addEventListener('touchend', openWaiting, true);
  document.addEventListener('mouseup', openWaiting, true);

  function download(blob, name) {
    henna.offeredHow.push('downloaded');
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () {
      URL.revokeObjectURL(a.href);
    }, 60000);
  }
  // Returns 'share' when the share sheet opens, 'download' when the file is downloaded; a share
  // that fails for another reason than the player's closing the sheet downloads it after all.
  henna.offerFile = function (bytes, name, mime) {
    henna.offered.push(name);
    var blob = new Blob([bytes], { type: mime });
    var file = null;
    try {
      file = new File([blob], name, { type: mime });
    } catch (e) {}
    if (file && navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: 'Henna' }).then(
        function () {
          henna.offeredHow.push('shared');
        },
        function (e) {
          // The player closing the share sheet has decided; anything else downloads it.
          if (e && e.name === 'AbortError') henna.offeredHow.push('not shared');
          else download(blob, name);
        }
      );
      return 'share';
    }
    download(blob, name);
    return 'download';
  };

  var wantAwake = false;
  var wakeLock = null;
  var askingWake = false;
  function updateWakeLock() {
    if (!navigator.wakeLock) return;
    if (wantAwake && !wakeLock && !askingWake && document.visibilityState === 'visible') {
      askingWake = true;
      navigator.wakeLock.request('screen').then(
        function (lock) {
          askingWake = false;
          wakeLock = lock;
          henna.screenKeptAwake = true;
          lock.addEventListener('release', function () {
            wakeLock = null;
            henna.screenKeptAwake = false;
          });
          if (!wantAwake) updateWakeLock();
        },
        function () {
          askingWake = false;
        }
      );
    } else if (!wantAwake && wakeLock) {
      wakeLock.release();
      wakeLock = null;
      henna.screenKeptAwake = false;
    }
  }
  henna.keepAwake = function (on) {
    if (on === wantAwake) return;
    wantAwake = on;
    updateWakeLock();
  };
  // The browser lets go of the lock while the page is hidden; take it again on return.
  document.addEventListener('visibilitychange', updateWakeLock);

  // ---- the game's state -----------------------------------------------------------------------
  var storageNoticeShown = false;
  henna.report = function (scene, coins, frame, seconds) {
    var first = !henna.state.started;
    henna.state = { started: true, scene: scene, coins: coins, frame: frame, seconds: seconds };
    if (first) {
      // The first frame is on the screen: how long the player waited, from the page's start.
      henna.startedAfterMs = performance.now();
      if (ui.ready) ui.ready();
    }
    if (!henna.storageKept && !storageNoticeShown && scene === 'MyMainMenu') {
      storageNoticeShown = true;
      notice(
        // TRANSLATORS: The page's notice on the main menu where the browser keeps nothing
        // (some private windows). Room: about 120 characters.
        pageText('Progress will not be kept: this browser does not let the game store it.')
      );
    }
  };

  // ---- touch and the back gesture ------------------------------------------------------------
  // Sound may start only after a tap; SDL resumes its audio on the first one, and so do we in
  // case its listener was not yet in place.
  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });

  // The phone's back gesture goes through the page's history: one entry of our own is kept on
  // top, and going back from it presses the game's back key instead of leaving the page.
  var armed = false;
  function armBack() {
    if (armed) return;
    history.pushState({ henna: true }, '');
    armed = true;
  }
  window.addEventListener('popstate', function () {
    if (!armed) return;
    armed = false;
    if (henna.state.started && Module._henna_web_back) Module._henna_web_back();
    armBack();
  });
  // Browsers skip history entries made without a tap, so the entry is made again at one.
  ['touchend', 'mouseup'].forEach(function (type) {
    document.addEventListener(type, armBack, true);
  });
})();
