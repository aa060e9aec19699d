// The browser build in headless Chromium: the title, touch play, progress across a browser restart,
// the bot in the page, a browser that refuses storage, and the canvas on a phone's screen. Run by
// ./web.sh test; each test serves build/web on a free port and uses a browser profile of its own.
'use strict';
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test, before, after } = require('node:test');
const web = require('./browser');

const Output = process.env.HARVEST_WEB_TEST_OUTPUT || path.resolve(__dirname, '../../build/web-test');
let served;
before(async () => {
  fs.mkdirSync(Output, { recursive: true });
  served = await web.servePage();
});
after(() => served.server.close());

function profile(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `harvest-web-${name}-`));
}

// A drawn farm is mostly greens and earthy colours in many shades; a canvas that never drew is one
// colour (black, or the page's background).
function assertShowsTheFarm(colours) {
  assert.ok(colours.black < colours.total * 0.05, `black canvas: ${JSON.stringify(colours)}`);
  assert.ok(colours.green > colours.total * 0.2, `too little green: ${JSON.stringify(colours)}`);
  assert.ok(colours.warm > colours.total * 0.02, `no crops or soil: ${JSON.stringify(colours)}`);
  assert.ok(colours.distinct > 100, `a flat picture: ${JSON.stringify(colours)}`);
}

const tapToStart = () => web.Viewport.height * 0.8;

test('the page shows the title, a tap starts play and a drag moves the farmer', { timeout: 120000 }, async (t) => {
  const { context, page } = await web.launch(profile('touch'));
  try {
    // Headless Chromium lets any page start its audio; a phone's browser holds it until the first
    // touch. Every audio context of this page starts held, as on a phone.
    await page.addInitScript(() => {
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(options) {
          super(options);
          this.suspend();
        }
      };
    });
    let transfer = 0;
    page.on('requestfinished', async (request) => {
      const sizes = await request.sizes().catch(() => null);
      if (sizes) transfer += sizes.responseBodySize + sizes.responseHeadersSize;
    });
    await web.openGame(page, served.url);
    const title = await web.state(page);
    assert.strictEqual(title.gameRunning, false);
    assert.strictEqual(title.panel, 'MainMenu');
    assert.strictEqual(await page.title(), 'Harvest');
    assertShowsTheFarm(await web.pictureColours(page));
    await page.screenshot({ path: path.join(Output, 'title.png') });
    // Sound waits for the first touch.
    await page.waitForFunction(() => Module.harvestAudioContext && Module.harvestAudioContext.state === 'suspended');
    const soundBefore = await page.evaluate(() => !!Module.harvestSoundOn);

    const fingers = await web.touchSession(page);
    await fingers.tapUntil(web.Viewport.width / 2, tapToStart(), (s) => s.gameRunning && !s.paused);
    await page.waitForFunction(() => Module.harvestAudioContext.state === 'running', null, { timeout: 5000 })
      .catch(() => {});
    const soundAfter = await page.evaluate(() => Module.harvestAudioContext.state === 'running' && Module.harvestSoundOn);

    const start = (await web.state(page)).player.position;
    await fingers.drag(web.Viewport.width / 2, web.Viewport.height / 2, 0, -80, 3);
    const end = (await web.state(page)).player.position;
    const moved = Math.hypot(end[0] - start[0], end[2] - start[2]);
    assert.ok(moved > 2, `the farmer moved only ${moved.toFixed(2)} units`);
    await page.screenshot({ path: path.join(Output, 'played.png') });

    const firstFrame = await page.evaluate(() => Module.harvestFirstFrameAt);
    const figures = { transferBytes: transfer, firstFrameMs: Math.round(firstFrame), soundBefore, soundAfter };
    fs.writeFileSync(path.join(Output, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    t.diagnostic(`page transfer ${(transfer / 1048576).toFixed(2)} MB gzipped, first frame after ${figures.firstFrameMs} ms`);
    assert.strictEqual(soundBefore, false, 'sound ran before any touch');
    assert.strictEqual(soundAfter, true, 'the first touch did not start the sound');
  } finally {
    await context.close();
  }
});

test('progress earned in the page survives a browser restart', { timeout: 150000 }, async () => {
  const folder = profile('reload');
  let earned;
  {
    const { context, page } = await web.launch(folder);
    try {
      await web.openGame(page, served.url + '?autoplay=1&seed=2');
      await web.waitForState(page, (s) => s.crops.cut >= 3, 90000);
      // A hidden page draws no frames: the frames stop at a moment with no produce in flight, then
      // the page is hidden, which pauses the game; the pause saves, and the save goes to IndexedDB.
      let stopped;
      for (;;) {
        stopped = await page.evaluate(() => {
          Module.pauseMainLoop();
          return Module.harvestState();
        });
        if (stopped.crops.dropsInFlight === 0) break;
        await page.evaluate(() => Module.resumeMainLoop());
        await page.waitForTimeout(300);
      }
      await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { value: true, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await page.waitForFunction(() => Module.harvestSavesWritten > 0 &&
                                       Module.harvestSavesKept === Module.harvestSavesWritten, null, { timeout: 10000 });
      earned = stopped.resources;
    } finally {
      await context.close();
    }
  }
  const produce = earned.Wheat + earned.Tomato + earned.Eggplant + earned.Corn + earned.Gold;
  assert.ok(produce > 0, `nothing was earned: ${JSON.stringify(earned)}`);
  const { context, page } = await web.launch(folder);
  try {
    await web.openGame(page, served.url);
    assert.deepStrictEqual((await web.state(page)).resources, earned);
  } finally {
    await context.close();
  }
});

test('the bot plays a minute in the page: crops cut, gold earned', { timeout: 150000 }, async () => {
  const { context, page } = await web.launch(profile('autoplay'));
  try {
    await web.openGame(page, served.url + '?autoplay=1&seed=3');
    await page.waitForTimeout(60000);
    const played = await web.state(page);
    await page.screenshot({ path: path.join(Output, 'autoplay.png') });
    assert.ok(played.gameRunning, 'the bot never started play');
    // "cut" counts the crops waiting to grow back at this moment; what was collected counts every cut.
    const collected = Object.values(played.crops.collected).reduce((sum, count) => sum + count, 0);
    assert.ok(played.crops.cut > 0 || collected > 0, `no crops cut: ${JSON.stringify(played.crops)}`);
    assert.ok(played.resources.Gold > 0, `no gold earned: ${JSON.stringify(played.resources)}`);
    assertShowsTheFarm(await web.pictureColours(page));
  } finally {
    await context.close();
  }
});

test('a browser that refuses storage keeps the game playing and says so once', { timeout: 90000 }, async () => {
  const { context, page } = await web.launch(profile('private'));
  try {
    // As in a private window that denies IndexedDB.
    await page.addInitScript(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    });
    await web.openGame(page, served.url);
    const notice = page.locator('#notice');
    assert.match(await notice.textContent(), /does not keep your progress/);
    assert.ok(await notice.isVisible());
    const fingers = await web.touchSession(page);
    await fingers.tapUntil(web.Viewport.width / 2, tapToStart(), (s) => s.gameRunning);
    assert.strictEqual(await page.evaluate(() => Module.harvestStorage), 'refused');
    assert.strictEqual(await page.locator('.message:visible').count(), 1);
  } finally {
    await context.close();
  }
});

test('the canvas fills a phone screen at its pixel ratio and follows a rotation', { timeout: 90000 }, async () => {
  const { context, page } = await web.launch(profile('screen'), { deviceScaleFactor: 2 });
  try {
    await web.openGame(page, served.url);
    const canvasSize = () => page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight,
               scrollable: document.scrollingElement.scrollHeight > innerHeight };
    });
    const portrait = await canvasSize();
    assert.deepStrictEqual(portrait, { width: 720, height: 1280, cssWidth: 360, cssHeight: 640, scrollable: false });
    // Turned sideways, the game stays a portrait column as high as the screen, drawn at full resolution.
    await page.setViewportSize({ width: 640, height: 360 });
    await page.waitForFunction(() => document.getElementById('canvas').height === 720, null, { timeout: 10000 });
    const landscape = await canvasSize();
    assert.strictEqual(landscape.cssHeight, 360);
    assert.ok(landscape.cssWidth <= 270 && landscape.width === landscape.cssWidth * 2, JSON.stringify(landscape));
    await web.waitForState(page, (s) => s.frame > 0);
  } finally {
    await context.close();
  }
});
