// Opens the browser build in Debian's headless Chromium through playwright-core, and the few page
// actions the tests share: wait for the game, read its state, touch and drag, look at the picture.
'use strict';
const { chromium } = require('playwright-core');
const path = require('path');
const { serve } = require('./serve');

const Viewport = { width: 360, height: 640 };

/// Chromium from PATH or HARVEST_CHROMIUM.
function chromiumPath() {
  if (process.env.HARVEST_CHROMIUM) return process.env.HARVEST_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    try {
      require('fs').accessSync(candidate, require('fs').constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('chromium not found on PATH (set HARVEST_CHROMIUM)');
}

/// Serves the page folder on a free loopback port; resolves to {server, url}.
async function servePage() {
  const folder = process.env.HARVEST_WEB_DIR || path.resolve(__dirname, '../../build/web');
  const server = await serve(folder, 0, '127.0.0.1');
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

/// A phone-sized browser whose storage lives in `profile` (kept across launches for reload tests).
async function launch(profile, options = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    // The sandbox cannot start as root; everyone else keeps it.
    chromiumSandbox: !(process.getuid && process.getuid() === 0),
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
           // As on a phone: sound may start only with a touch, a click or a key.
           '--autoplay-policy=user-gesture-required'],
    viewport: Viewport,
    deviceScaleFactor: options.deviceScaleFactor || 1,
    hasTouch: true,
    isMobile: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  page.harvestLog = [];
  page.on('console', (message) => page.harvestLog.push(message.text()));
  page.on('pageerror', (error) => page.harvestLog.push('page error: ' + error.message));
  return { context, page };
}

/// Loads the page and waits until the game runs its frames.
async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun && Module.harvestState().frame > 2,
                             null, { timeout: 30000 });
}

function state(page) {
  return page.evaluate(() => Module.harvestState());
}

/// Waits until `predicate(state)` holds, reading the state every 200 ms.
async function waitForState(page, predicate, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const current = await state(page);
    if (predicate(current)) return current;
    if (Date.now() > end) throw new Error('state never matched; last: ' + JSON.stringify(current).slice(0, 400));
    await page.waitForTimeout(200);
  }
}

/// Finger events through the DevTools protocol, as a phone's touch screen sends them.
async function touchSession(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    /// Taps at (x, y) until `predicate(state)` holds, as a player taps again when the first tap
    /// came before the screen took presses (a screen ignores them for a moment after it opens).
    tapUntil: async (x, y, predicate, timeout = 20000) => {
      const end = Date.now() + timeout;
      for (;;) {
        await send('touchStart', [{ x, y }]);
        await send('touchEnd', []);
        try {
          return await waitForState(page, predicate, 1500);
        } catch (error) {
          if (Date.now() > end) throw error;
        }
      }
    },
    /// Holds a finger at (x, y) and drags it by (dx, dy) over `seconds`, then lifts it.
    drag: async (x, y, dx, dy, seconds) => {
      await send('touchStart', [{ x, y }]);
      const steps = Math.max(1, Math.round(seconds * 20));
      for (let i = 1; i <= steps; ++i) {
        await send('touchMove', [{ x: x + (dx * Math.min(1, i / 5)), y: y + (dy * Math.min(1, i / 5)) }]);
        await page.waitForTimeout((seconds * 1000) / steps);
      }
      await send('touchEnd', []);
    },
  };
}

/// Counts the picture's pixels by colour family: the farm's greens, its earthy browns and yellows,
/// and black. A canvas that never drew is all black (or all one colour).
async function pictureColours(page) {
  const png = await page.locator('#canvas').screenshot();
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const counts = { green: 0, warm: 0, black: 0, total: image.width * image.height };
    const distinct = new Set();
    for (let i = 0; i < data.length; i += 4) {
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      if (r + g + b < 30) counts.black++;
      if (g > r + 10 && g > b + 10) counts.green++;
      if (r > b + 30 && g > b + 10) counts.warm++;
      distinct.add((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
    }
    counts.distinct = distinct.size;
    return counts;
  }, png.toString('base64'));
}

module.exports = { Viewport, servePage, launch, openGame, state, waitForState, touchSession, pictureColours };
