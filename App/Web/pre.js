// The page's side of the game, run before the wasm starts: the command line from the address, the
// store's folder kept in IndexedDB, the page's lifecycle, sound started by the first touch, and the
// hook that returns the state dump.

// ?autoplay=1 lets the bot play, &playon=1 lets it play on through its wins, &seed=N picks the seed.
Module['arguments'] = (function () {
  var query = new URLSearchParams(location.search);
  var args = [];
  if (query.get('autoplay') === '1') args.push('--autoplay');
  if (query.get('playon') === '1') args.push('--play-on');
  var seed = query.get('seed');
  if (seed !== null && /^[0-9]{1,10}$/.test(seed)) args.push('--seed', seed);
  return args;
})();

Module.harvestNotice = Module.harvestNotice || function (text) { console.warn(text); };

// The store lives in the emscripten user's XDG data folder, the game's default save path.
var HARVEST_STORE_DIR = '/home/web_user/.local/share/harvest';
var HARVEST_NO_STORAGE = 'This browser does not keep your progress (private mode or no space): ' +
    'you can play, but this game is not saved.';
var HARVEST_COPY_FAILED = 'This browser did not keep your latest progress (no space?): ' +
    'play goes on, and the next save tries again.';
Module.harvestStorage = 'loading'; // then 'ready' or 'refused'
Module.harvestSavesWritten = 0; // saves the game wrote to its store file
Module.harvestSavesKept = 0;    // of those, how many IndexedDB holds

(function () {
  var storageNoticeShown = false;
  function refuse(error, text) {
    console.warn('harvest: progress storage refused:', error);
    if (!storageNoticeShown) Module.harvestNotice(text);
    storageNoticeShown = true;
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdirTree(HARVEST_STORE_DIR);
    var loaded = false;
    function done(error) {
      if (loaded) return;
      loaded = true;
      // A store that could not be read is never copied back: it would replace what the browser holds.
      Module.harvestStorage = error ? 'refused' : 'ready';
      if (error) refuse(error, HARVEST_NO_STORAGE);
      if (available) removeRunDependency('harvest-store');
    }
    var available = false;
    try {
      available = !!window.indexedDB;
    } catch (error) {}
    // Without IndexedDB the store stays in memory: emscripten's IDBFS would stop the page instead.
    if (!available) return done('this browser offers no IndexedDB');
    addRunDependency('harvest-store');
    try {
      FS.mount(IDBFS, {}, HARVEST_STORE_DIR);
      FS.syncfs(true, done);
    } catch (error) {
      done(error);
    }
  });

  // Copies the store's folder to IndexedDB after the game's save number `saves`; one copy at a time,
  // with one more after it when a save came in meanwhile. A failed copy leaves what IndexedDB held,
  // and the next save tries again.
  var copying = false, again = false;
  Module.harvestSyncStore = function (saves) {
    if (saves !== undefined) Module.harvestSavesWritten = saves;
    if (Module.harvestStorage !== 'ready') return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    var covered = Module.harvestSavesWritten;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) refuse(error, HARVEST_COPY_FAILED);
      else Module.harvestSavesKept = covered;
      if (again) {
        again = false;
        Module.harvestSyncStore();
      }
    });
  };

  function pageHidden(hidden) {
    if (Module.calledRun && Module['_harvest_page_hidden']) Module['_harvest_page_hidden'](hidden ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { pageHidden(document.hidden); });
  window.addEventListener('pagehide', function () { pageHidden(true); });
  window.addEventListener('pageshow', function (event) { if (event.persisted) pageHidden(false); });
})();

// SDL asks for this when it opens its audio context. Browsers start audio only inside a touch, click or
// key press. Sound is on from that first press (a sound of the same frame waits the moment the context
// takes to run); before it, sounds are dropped rather than held (see SoundGate.h).
function autoResumeAudioContext(context) {
  Module.harvestAudioContext = context;
  var follow = function () { Module.harvestSoundOn = context.state === 'running'; };
  context.addEventListener('statechange', follow);
  follow();
  var events = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'];
  var resume = function () {
    if (context.state === 'running') {
      events.forEach(function (name) { document.removeEventListener(name, resume, true); });
      return;
    }
    Module.harvestSoundOn = true;
    context.resume().then(follow, follow);
  };
  events.forEach(function (name) { document.addEventListener(name, resume, true); });
}

// The state dump as an object, the same JSON as --dump-state.
Module.harvestState = function () {
  return JSON.parse(UTF8ToString(Module['_harvest_state_json']()));
};
