// The browser game, played in Debian's Chromium by touch, as a phone's player would.
//
//   node browser-test.mjs --site build-web --renders build-wasm --henna build/henna [--only TEXT]
//
// (HENNA_WEB_SITE and HENNA_WEB_RENDERS in the environment stand for --site and --renders.)
//
// Serves the built site on 127.0.0.1 (a free port), then:
//  - every picture made smaller for the browser still looks like its full render;
//  - the consent dialog in a 540 x 960 page looks like the desktop's --screenshots picture;
//  - on a phone-sized page with touch: consent, the daily reward, the first spa scene played
//    by dragging its tools, then a reload: the coins, the consent and the reward are kept, and
//    the save the browser wrote loads in the desktop game;
//  - the exit button is not shown; an outbound link opens a tab; the back gesture closes the
//    top dialog; a tap presses once (no mouse event made of it presses again); turning the
//    phone keeps the canvas filled; a second tab does not start;
//  - a Hindi browser gets the game and the page's notices in Hindi on a first visit, and a
//    language chosen in the settings outweighs it at the next;
//  - without IndexedDB the game plays on in memory and says so on the menu (in Spanish, for a
//    Spanish browser);
//  - Wedding Guard with two fingers at once: one holds a move button, the other throws;
//  - after the first visit the game starts with no network; a new build replaces the cached
//    one, so the visit after the one that finds it plays it, offline too.
// The clock and the seed are pinned (?seed=1&pinclock=1); every wait is for a state the page
// reports, with a generous deadline. Prints "N passed, N failed" last.
import { spawnSync, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {
  LONG, expect, startServer, openGame, state, waitState, framesPass, dump, pointScale, buttonCalling,
  objectAt, waitButton, Fingers, waitObject, tapButton, playTaskScene,
} from './driver.mjs';

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, arg, i, all) => {
    if (arg.startsWith('--')) pairs.push([arg.slice(2), all[i + 1]]);
    return pairs;
  }, [])
);
const site = path.resolve(process.env.HENNA_WEB_SITE || args.site || 'build-web');
// The browser build's folder: the full-size renders and the pictures made from them.
const renders = path.resolve(process.env.HENNA_WEB_RENDERS || args.renders || 'build-wasm');
const henna = args.henna ? path.resolve(args.henna) : null;
if (!fs.existsSync(path.join(site, 'henna.wasm'))) {
  console.log(`browser test: no browser game in ${site} (make web builds it)`);
  // Skipped when run by hand without one; `make test` builds it and insists.
  process.exit(process.env.HENNA_REQUIRE_BROWSER_TEST === '1' ? 1 : 77);
}
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'henna-browser-'));

// --only TEXT runs the checks whose names hold TEXT (while working on one; the phone's checks
// follow on from one another).
const only = args.only || null;
const results = [];
async function check(name, body) {
  if (only && !name.includes(only)) return;
  const started = Date.now();
  try {
    await body();
    results.push([name, true]);
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push([name, false]);
    console.log(`FAIL ${name}: ${e && e.stack ? e.stack : e}`);
  }
}

// A phone's page, at a phone's density (kept modest: Chromium draws in software here).
const PHONE = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// ---- pictures -----------------------------------------------------------------------------------
// Compares two PNGs (as base64) in the page: the share of pixels that differ by more than
// `tolerance` in a channel, and the PSNR over colour premultiplied by alpha.
async function comparePictures(page, a, b) {
  return page.evaluate(
    async (a64, b64) => {
      async function pixels(b64) {
        const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }), {
          premultiplyAlpha: 'none',
          colorSpaceConversion: 'none',
        });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        return { w: bitmap.width, h: bitmap.height, d: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
      }
      const p = await pixels(a64);
      const q = await pixels(b64);
      if (p.w !== q.w || p.h !== q.h) return { sizes: [p.w, p.h, q.w, q.h] };
      let sq = 0;
      let differing = 0;
      for (let i = 0; i < p.d.length; i += 4) {
        const pa = p.d[i + 3] / 255;
        const qa = q.d[i + 3] / 255;
        let worst = 0;
        for (let c = 0; c < 3; ++c) {
          const e = p.d[i + c] * pa - q.d[i + c] * qa;
          sq += e * e;
          worst = Math.max(worst, Math.abs(e));
        }
        const ea = p.d[i + 3] - q.d[i + 3];
        sq += ea * ea;
        if (Math.max(worst, Math.abs(ea)) > 48) differing++;
      }
      const mse = sq / ((p.d.length / 4) * 4);
      return { psnr: mse === 0 ? 99 : 10 * Math.log10((255 * 255) / mse), differing: differing / (p.d.length / 4) };
    },
    a.toString('base64'),
    b.toString('base64')
  );
}

function listPngs(dir, prefix = '') {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const rel = prefix + entry.name;
    if (entry.isDirectory()) out.push(...listPngs(path.join(dir, entry.name), rel + '/'));
    else if (entry.name.endsWith('.png')) out.push(rel);
  }
  return out;
}

// ---- languages ----------------------------------------------------------------------------------
// The page's notices, as its script writes them.
const SECOND_TAB = 'Henna is already open in another tab. Close it there, then reload this page.';
const NO_STORAGE = 'Progress will not be kept: this browser does not let the game store it.';

// The browser's languages (navigator.languages) for this page, as a browser set to them sends.
async function speaks(page, acceptLanguage) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage });
}
async function translated(page, code, english) {
  return page.evaluate((c, e) => (window.henna.pageTexts[c] || {})[e] || e, code, english);
}
// The first visit's daily reward, claimed by touch: its announcement, then the window closed.
async function claimDailyReward(page, fingers) {
  const claim = await waitObject(page, '/Canvas/DailyRewardWindow/Panel/Claim');
  await fingers.tap(claim.center);
  await waitState(page, (s) => s.coins === 50, 'the first day\'s 50 coins');
  await fingers.tap((await waitObject(page, '/Canvas/DailyRewardWindow/RewardPanel/Panel/Ok')).center);
  const close = objectAt(await dump(page), '/Canvas/DailyRewardWindow/Panel/CloseWindow');
  if (close && close.activeInHierarchy) await fingers.tap(close.center);
}

function textOf(scene, objectPath) {
  const o = objectAt(scene, objectPath);
  const text = o && o.components.find((c) => c.type === 'Text');
  return text ? text.text : '';
}

// ---- the run ------------------------------------------------------------------------------------
const { server, url } = await startServer(site);
const query = '?seed=1&pinclock=1';
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  args: (process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []).concat(['--mute-audio']),
});

try {
  await check('every picture made smaller for the browser looks like its full render', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url + 'manifest.webmanifest');
    let worst = { psnr: 99 };
    const names = listPngs(path.join(renders, 'art'));
    expect(names.length > 0, `no pictures in ${renders}/art`);
    for (const name of names) {
      const full = fs.readFileSync(path.join(renders, 'art', name));
      const small = fs.readFileSync(path.join(renders, 'art-web', name));
      const d = await comparePictures(page, full, small);
      expect(!d.sizes, `${name}: sizes differ ${d.sizes}`);
      if (d.psnr < worst.psnr) worst = { ...d, name };
    }
    console.log(`  worst picture: ${worst.name}, PSNR ${worst.psnr.toFixed(1)} dB`);
    expect(worst.psnr >= 30, `${worst.name} differs from its render: PSNR ${worst.psnr.toFixed(1)} dB`);
    await context.close();
  });

  await check('the consent dialog looks as on the desktop', async () => {
    expect(henna, '--henna (the desktop game) is needed for its picture');
    const shots = path.join(work, 'shots');
    execFileSync(henna, ['--headless', '--seconds', '4.5', '--data-dir', path.join(work, 'desktop'), '--screenshots', shots], {
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    const context = await browser.createBrowserContext();
    const page = await openGame(context, url + query, { width: 540, height: 960, deviceScaleFactor: 1 });
    const sizes = await page.evaluate(() =>
      performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
        .reduce((sum, e) => sum + (e.transferSize || 0), 0));
    console.log(`  first visit: ${(sizes / 1e6).toFixed(2)} MB over the network, the consent dialog drawn ` +
      `${Math.round(await page.evaluate(() => window.henna.startedAfterMs))} ms after the page began to load`);
    await waitState(page, (s) => s.scene === 'Consent' && s.seconds >= 3.6, 'the consent dialog to settle');
    const canvas = await page.$('#canvas');
    const shot = await canvas.screenshot({ type: 'png' });
    fs.writeFileSync(path.join(work, 'browser-consent.png'), shot);
    const d = await comparePictures(page, fs.readFileSync(path.join(shots, 'Consent.png')), shot);
    console.log(`  consent: ${(d.differing * 100).toFixed(2)} % of pixels differ, PSNR ${d.psnr.toFixed(1)} dB`);
    expect(!d.sizes, `sizes differ ${d.sizes}`);
    expect(d.differing < 0.04 && d.psnr > 22, `the browser's consent dialog differs (pictures in ${work})`);
    await context.close();
  });

  await check('a Hindi browser gets Hindi on a first visit, its notices too, until Spanish is chosen', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await speaks(page, 'hi-IN,hi;q=0.9,en;q=0.8');
    await page.setViewport(PHONE);
    await page.goto(url + query);
    await waitState(page, (s) => s.started, 'the game to start');
    expect((await page.evaluate(() => window.henna.language)) === 'hi', 'the game does not speak Hindi');
    const body = textOf(await dump(page), '/Canvas/Dialog/Body');
    expect(/[\u0900-\u097F]/.test(body), `the consent question reads "${body}"`);
    const label = await page.evaluate(() => document.getElementById('loading').getAttribute('aria-label'));
    expect(label === (await translated(page, 'hi', 'Loading Henna')) && label !== 'Loading Henna',
      `the loading screen is called "${label}"`);
    // A second tab never starts the game, yet speaks the language this browser's game spoke.
    const second = await context.newPage();
    await second.goto(url + query);
    await second.waitForFunction(() => window.henna && window.henna.secondTab === true, { timeout: LONG });
    const notice = await second.evaluate(() => document.getElementById('notice').textContent);
    expect(notice === (await translated(second, 'hi', SECOND_TAB)), `the second tab says "${notice}"`);
    await second.close();
    // Spanish chosen in the settings outweighs the browser's Hindi at the next visit.
    await page.bringToFront();
    const fingers = new Fingers(page, await pointScale(page));
    await tapButton(page, fingers, 'Yes');
    await waitState(page, (s) => s.scene === 'MyMainMenu', 'the main menu');
    await claimDailyReward(page, fingers);
    await fingers.tap((await waitObject(page, '/Canvas/MenuPanel/Settings')).center);
    await fingers.tap((await waitObject(page, '/Canvas/SettingsPanel/Panel/Language')).center);
    await fingers.tap((await waitObject(page, '/Canvas/LanguagePanel/Panel/es')).center);
    await page.waitForFunction(() => window.henna.language === 'es', { timeout: LONG });
    // Written to the data folder, then (the frame after it) on its way to IndexedDB.
    await page.waitForFunction(
      () => /"Language": "es"/.test(FS.readFile('/data/prefs.json', { encoding: 'utf8' })),
      { timeout: LONG, polling: 100 }
    );
    await framesPass(page, 3);
    await page.waitForFunction(() => !window.henna.syncing, { timeout: LONG });
    await page.reload();
    await waitState(page, (s) => s.started, 'the game to start again');
    expect((await page.evaluate(() => window.henna.language)) === 'es', 'the choice in the settings was not kept');
    await context.close();
  });

  await check('without storage the game plays on in memory and says so once, on the menu', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // As in a private window that gives a page no IndexedDB; a Latin American Spanish browser
    // has the game's Spanish.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    });
    await speaks(page, 'es-419,es;q=0.9');
    await page.setViewport(PHONE);
    await page.goto(url + query);
    await waitState(page, (s) => s.started, 'the game to start without storage');
    const fingers = new Fingers(page, await pointScale(page));
    await tapButton(page, fingers, 'Yes');
    await waitState(page, (s) => s.scene === 'MyMainMenu', 'the main menu');
    const spanish = await translated(page, 'es', NO_STORAGE);
    expect(spanish !== NO_STORAGE, 'the storage notice has no Spanish');
    await page.waitForFunction((text) => document.getElementById('notice').textContent === text, { timeout: LONG }, spanish);
    expect(!(await page.evaluate(() => window.henna.storageKept)), 'storage counted as kept');
    await context.close();
  });

  const phone = await browser.createBrowserContext();
  let page = await openGame(phone, url + query, PHONE);
  const fingers = new Fingers(page, await pointScale(page));

  await check('the canvas fills a phone screen at its pixel density', async () => {
    const size = await page.evaluate(() => [canvas.width, canvas.height, innerWidth, innerHeight, devicePixelRatio]);
    expect(Math.abs(size[0] - size[2] * size[4]) <= 1 && Math.abs(size[1] - size[3] * size[4]) <= 1,
      `canvas ${size[0]} x ${size[1]} for a page of ${size[2]} x ${size[3]} at ${size[4]}x`);
  });

  await check('consent and the daily reward by touch', async () => {
    await tapButton(page, fingers, 'Yes');
    await waitState(page, (s) => s.scene === 'MyMainMenu', 'the main menu');
    await claimDailyReward(page, fingers);
  });

  await check('the menu shows no exit button but our other games\' icons, and a link opens a tab', async () => {
    const scene = await dump(page);
    const exit = scene.objects.find((o) => o.path.endsWith('/ExitButton'));
    expect(exit && !exit.activeInHierarchy, 'the exit button is shown');
    // The banner shows one game after another, each with its icon, from a few seconds in.
    const bannerIcon = async () => {
      const icon = objectAt(await dump(page), '/Canvas/MenuPanel/PromoBanner/Banner/Icon');
      const image = icon && icon.activeInHierarchy && icon.components.find((c) => c.type === 'Image');
      return image && image.sprite && image.alpha > 0.5;
    };
    const deadline = Date.now() + LONG;
    while (!(await bannerIcon())) {
      expect(Date.now() < deadline, 'the banner never showed a game\'s icon');
      await framesPass(page, 10);
    }
    const tabs = new Promise((resolve) => browser.once('targetcreated', resolve));
    await fingers.tap((await waitButton(page, 'MoreFunBtn')).center, false);
    const tab = await Promise.race([
      tabs,
      new Promise((_, reject) => setTimeout(() => reject(new Error('no tab opened')), 30000)),
    ]);
    const opened = await page.evaluate(() => window.henna.opened);
    expect(opened.length === 1 && /^https:\/\//.test(opened[0]), `opened ${JSON.stringify(opened)}`);
    // Back to the game: a page in the background gets no frames.
    const other = await tab.page();
    if (other) await other.close();
    await page.bringToFront();
    await framesPass(page, 5);
  });

  await check('the back gesture closes the top dialog', async () => {
    await fingers.tap((await waitObject(page, '/Canvas/MenuPanel/Settings')).center);
    await waitObject(page, '/Canvas/SettingsPanel');
    await page.goBack();
    const deadline = Date.now() + LONG;
    for (;;) {
      const panel = objectAt(await dump(page), '/Canvas/SettingsPanel');
      if (!panel.activeInHierarchy) break;
      expect(Date.now() < deadline, 'the settings stayed open after going back');
      await framesPass(page, 5);
    }
    expect((await state(page)).scene === 'MyMainMenu', 'going back left the menu');
    expect(page.url().startsWith(url), `going back left the page for ${page.url()}`);
  });

  await check('a tap is one press: no mouse event the browser makes of a touch presses again', async () => {
    await page.evaluate(() => {
      window.mouseEventsSeen = 0;
      for (const type of ['mousedown', 'mouseup', 'click'])
        document.addEventListener(type, () => window.mouseEventsSeen++, true);
    });
    await fingers.tap((await waitObject(page, '/Canvas/MenuPanel/Settings')).center);
    await waitObject(page, '/Canvas/SettingsPanel/Panel/Vibration');
    const on = async () => objectAt(await dump(page), '/Canvas/SettingsPanel/Panel/Vibration/On').activeInHierarchy;
    const before = await on();
    for (const expected of [!before, before]) {
      await fingers.tap((await waitObject(page, '/Canvas/SettingsPanel/Panel/Vibration')).center);
      // A second press would come with the mouse events, right after the touch's end.
      await framesPass(page, 10);
      expect((await on()) === expected, `one tap on the vibration switch left it ${expected ? 'off' : 'on'}`);
    }
    expect((await page.evaluate(() => window.mouseEventsSeen)) === 0, 'the page saw mouse events from taps');
    await fingers.tap((await waitObject(page, '/Canvas/SettingsPanel/Panel/Close')).center);
    const deadline = Date.now() + LONG;
    while (objectAt(await dump(page), '/Canvas/SettingsPanel').activeInHierarchy) {
      expect(Date.now() < deadline, 'the settings did not close');
      await framesPass(page, 5);
    }
  });

  await check('turning the phone keeps the canvas filled and sharp', async () => {
    await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width });
    const deadline = Date.now() + LONG;
    for (;;) {
      const screen = (await dump(page)).screen;
      const size = await page.evaluate(() => [canvas.width, canvas.height]);
      if (screen.width === size[0] && screen.height === size[1] && size[0] > size[1]) break;
      expect(Date.now() < deadline, `the game did not follow the turn: ${JSON.stringify([screen, size])}`);
      await framesPass(page, 5);
    }
    await page.setViewport(PHONE);
    await framesPass(page, 10);
    fingers.scale = await pointScale(page);
  });

  await check('a second tab says the game is open elsewhere and does not start', async () => {
    const second = await phone.newPage();
    await second.setViewport(PHONE);
    await second.goto(url + query);
    await second.waitForFunction(() => window.henna && window.henna.secondTab === true, { timeout: LONG });
    const text = await second.evaluate(() => document.getElementById('notice').textContent);
    expect(/another tab/.test(text), `the second tab says "${text}"`);
    expect(!(await second.evaluate(() => window.henna.state.started)), 'the second tab started a game');
    await second.close();
    await page.bringToFront();
    await framesPass(page, 3);
  });

  await check('the first spa scene played by touch drags, the screen kept awake', async () => {
    await tapButton(page, fingers, 'PlayBtn');
    await waitState(page, (s) => s.scene === 'GirlSpa', 'the spa');
    // The screen stays on while the player works (Chromium grants the lock without asking).
    await page.waitForFunction(() => window.henna.screenKeptAwake === true, { timeout: LONG });
    await playTaskScene(page, fingers);
    // The scene's bonus is counted in; it is saved as it arrives.
    await waitState(page, (s) => s.coins > 50, 'the spa\'s coins');
    const coins = (await state(page)).coins;
    await framesPass(page, 90);
    expect((await state(page)).coins >= coins, 'coins went down');
  });

  let coinsBefore = 0;
  await check('a reload keeps the coins, the consent and the reward', async () => {
    await page.waitForFunction(() => !window.henna.syncing, { timeout: LONG });
    coinsBefore = (await state(page)).coins;
    const save = await page.evaluate(() => FS.readFile('/data/SavedGame.json', { encoding: 'utf8' }));
    fs.writeFileSync(path.join(work, 'SavedGame.json'), save);
    await page.reload();
    await waitState(page, (s) => s.started, 'the game to start again');
    // No consent dialog this time: the splash, then the menu, with nothing to claim.
    await waitState(page, (s) => s.scene === 'MyMainMenu', 'the menu without consent');
    await waitState(page, (s) => s.seconds > 1.0, 'the menu to settle');
    expect((await state(page)).coins === coinsBefore, `coins ${(await state(page)).coins}, were ${coinsBefore}`);
    const window = objectAt(await dump(page), '/Canvas/DailyRewardWindow');
    expect(!window || !window.activeInHierarchy, 'the daily reward window opened again');
  });

  await check('the browser\'s save loads in the desktop game', async () => {
    expect(henna, '--henna (the desktop game) is needed');
    const data = path.join(work, 'from-browser');
    fs.mkdirSync(data, { recursive: true });
    fs.copyFileSync(path.join(work, 'SavedGame.json'), path.join(data, 'SavedGame.json'));
    const run = spawnSync(henna, ['--headless', '--scene', 'MyMainMenu', '--seconds', '1', '--data-dir', data], {
      encoding: 'utf8',
    });
    expect(run.status === 0, `the desktop game stopped with ${run.status}: ${run.stderr}`);
    expect(/Game Load Successful/.test(run.stderr), `the desktop did not load it: ${run.stderr}`);
    expect(!fs.existsSync(path.join(data, 'SavedGame.json.corrupt')), 'the desktop kept the browser\'s save aside');
  });

  await check('Wedding Guard with two fingers: one holds a move button, the other throws', async () => {
    await tapButton(page, fingers, 'PlayLevelsBtn');
    await waitState(page, (s) => s.scene === 'MyPlayerSelection', 'player selection');
    await tapButton(page, fingers, 'PlayLevel');
    await waitState(page, (s) => s.scene === 'MyLevelSelection', 'level selection');
    await fingers.tap((await waitObject(page, '/Canvas/NormalPanel/Level1')).center);
    await tapButton(page, fingers, 'PlayLevel');
    await waitState(page, (s) => s.scene === 'MyGamePlay', 'the level');
    // Start shows once the instruction has been read out; the level begins when it is gone.
    const deadline = Date.now() + LONG;
    for (;;) {
      const panel = objectAt(await dump(page), '/Canvas/InstructionPanel');
      if (!panel || !panel.activeInHierarchy) break;
      expect(Date.now() < deadline, 'the instruction never made way for the level');
      const start = buttonCalling(await dump(page), 'StartPlaying');
      if (start) await fingers.tap(start.center);
      await framesPass(page, 10);
    }
    const scene = await dump(page);
    const guard = scene.objects.find((o) => o.path.startsWith('/Canvas/Field/Players/') && o.activeInHierarchy);
    expect(guard, 'no guard shown');
    const guardX = async () => objectAt(await dump(page), guard.path).center[0];
    const petals = async () =>
      (await dump(page)).objects.filter((o) => o.path.startsWith('/Canvas/Field/Petals/') && o.activeInHierarchy).length;
    const field = objectAt(scene, '/Canvas/Field');
    const walk = async (button, until, what) => {
      const end = Date.now() + LONG;
      while (!until(await guardX())) {
        expect(Date.now() < end, what);
        await framesPass(page, 1);
      }
    };
    // From the left hedge, so the walk right lasts while the second finger taps.
    const minX = field.rect.x + field.rect.width * (50 / 540);
    const left = await waitObject(page, '/Canvas/Controls/MoveLeft');
    await fingers.press(1, left.center);
    await walk(left, (x) => x <= minX + 2, 'the guard did not walk to the left hedge');
    await fingers.release(1);
    // The first thumb holds the move button; the second taps the garden while it does.
    const right = await waitObject(page, '/Canvas/Controls/MoveRight');
    const startX = await guardX();
    await fingers.press(1, right.center);
    await walk(right, (x) => x > startX, 'the guard did not walk while the button was held');
    const before = await petals();
    await fingers.press(2, [field.center[0], field.rect.y + field.rect.height * 0.35]);
    await fingers.release(2);
    const thrownAt = await guardX();
    const end = Date.now() + LONG;
    while ((await petals()) <= before) {
      expect(Date.now() < end, 'the second finger threw no petal');
      await framesPass(page, 1);
    }
    // Still held by the first thumb: the guard walks on (or stands at the hedge it reached).
    const maxX = field.rect.x + field.rect.width * (490 / 540);
    await walk(right, (x) => x > thrownAt || x >= maxX - 2, 'the guard stopped when the second finger lifted');
    await fingers.release(1);
  });

  await check('after the first visit the game starts with no network', async () => {
    await page.waitForFunction(() => window.henna.offlineReady === true, { timeout: LONG });
    await page.setOfflineMode(true);
    await page.reload();
    await waitState(page, (s) => s.started && s.frame > 30, 'the game to start offline');
    await page.setOfflineMode(false);
  });

  await phone.close();

  await check('a new build replaces the cached one: the next visit plays it, offline too', async () => {
    // A copy of the site to publish a "new build" into: its page marked, its worker restamped,
    // the worker last, as a publish does.
    const copy = path.join(work, 'site');
    fs.cpSync(site, copy, { recursive: true });
    const second = await startServer(copy);
    const context = await browser.createBrowserContext();
    try {
      const page = await openGame(context, second.url + query, PHONE);
      await page.waitForFunction(() => window.henna.offlineReady === true, { timeout: LONG });
      const index = fs.readFileSync(path.join(copy, 'index.html'), 'utf8');
      fs.writeFileSync(path.join(copy, 'index.html'), index.replace('<head>', '<head>\n<meta name="henna-build" content="next">'));
      const worker = fs.readFileSync(path.join(copy, 'sw.js'), 'utf8');
      const stamp = /var BUILD = '([^']+)'/.exec(worker);
      expect(stamp, 'the service worker names no build');
      const next = stamp[1].split('').reverse().join('');
      fs.writeFileSync(path.join(copy, 'sw.js'), worker.replace(stamp[0], `var BUILD = '${next}'`));
      // The visit that finds the new build plays the cached one while the worker takes the new
      // files; once it has taken over, the old build's cache is gone.
      await page.reload();
      await waitState(page, (s) => s.started, 'the game to start again');
      await page.waitForFunction(
        async (cache) => {
          const names = (await caches.keys()).filter((n) => n.startsWith('henna-'));
          return names.length === 1 && names[0] === cache;
        },
        { timeout: LONG, polling: 200 },
        'henna-' + next
      );
      await page.setOfflineMode(true);
      await page.reload();
      await waitState(page, (s) => s.started && s.frame > 30, 'the new build to start offline');
      const marked = await page.evaluate(() => !!document.querySelector('meta[name="henna-build"]'));
      expect(marked, 'the visit after the new build was found still played the old one');
      await page.setOfflineMode(false);
    } finally {
      await context.close();
      second.server.kill();
    }
  });
} finally {
  await browser.close();
  server.kill();
}

const failed = results.filter(([, ok]) => !ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
if (failed === 0) fs.rmSync(work, { recursive: true, force: true });
process.exit(failed === 0 ? 0 : 1);
